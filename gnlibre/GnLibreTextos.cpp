// Text, file and dataset routines of TDtmGnLibre.
#include "gnlibre/UGnLibre.h"

#include "data/SQuery.h"
#include "data/TColumn.h"
#include "data/TDBGrid.h"
#include "data/TDBGridColumns.h"
#include "remote/SClientDataSet.h"
#include "rtl/Exception.h"
#include "rtl/FileHandles.h"
#include "rtl/FormatFloat.h"
#include "rtl/SysUtils.h"
#include "rtl/WindowsPath.h"
#include "vcl/TApplication.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <random>

// Fits strings to a length, splits phrases, edits SQL text, finds file names and locates columns
// and datasets. CorregirLongitud cuts or pads with one-letter codes: to length 3, "12345" gives
// "123" with 'D' and "345" with 'I', and "7" padded with '0' gives "007" with 'D' and "700" with
// 'I'. VerOrden checks its sort list before touching the query, and both GenerarSecuenciaArchivo
// searches end in noFreeName when names run out. They return a name only and create no file, so
// the caller has to open it.
QString TDtmGnLibre::CorregirLongitud(qint16 pSmLongitud, const QString& pStCadena, QChar pChTruncamiento,
                                      QChar pChRelleno, QChar pChJustificacion)
{
    const int n = pSmLongitud;
    const int length = int(pStCadena.size());
    if (n == length)
        return pStCadena;
    if (n < length) {
        // QString::left and right return the whole string for a negative count, so this case needs
        // its own empty result.
        if (n < 0)
            return QString();
        if (pChTruncamiento == QLatin1Char('D'))
            return pStCadena.left(n);
        if (pChTruncamiento == QLatin1Char('I'))
            return pStCadena.right(n);
        // An unknown code gives an empty string, not the uncut text; the same holds for padding
        // below.
        return QString();
    }
    const QString fill(n - length, pChRelleno);
    if (pChJustificacion == QLatin1Char('D'))
        return fill + pStCadena;
    if (pChJustificacion == QLatin1Char('I'))
        return pStCadena + fill;
    return QString();
}

TArrayPalabras TDtmGnLibre::SepararPalabras(const QString& pStFrase)
{
    TArrayPalabras words;
    QString word;
    const auto flush = [&] {
        // Runs of blanks leave empty words, which are dropped. Words that are kept are not
        // trimmed, so a tab inside or beside one stays.
        if (!Trim(word).isEmpty())
            words.append(word);
        word.clear();
    };
    for (QChar c : pStFrase) {
        if (c == QLatin1Char(' '))
            flush();
        else
            word.append(c);
    }
    // The last word has no blank after it to trigger the flush.
    flush();
    return words;
}

QString TDtmGnLibre::SentenciaWhere(SClientDataSet* pQry)
{
    const QString text = pQry->CommandText();
    // The upper-case copy serves only the search; the result is cut from the original text by the
    // same positions, so its letter case survives.
    const QString upper = UpperCase(text);
    const int w = Pos(QStringLiteral("WHERE"), upper);
    if (w == 0)
        return QString();
    // Positions count from 1 and e is the last character included. In "SELECT A FROM T WHERE A=1
    // ORDER BY A", w is 17 and e is 26, which gives "WHERE A=1 " with its trailing blank.
    int e = int(text.size());
    if (const int g = Pos(QStringLiteral("GROUP BY"), upper); g > 0)
        e = g - 1;
    if (const int o = Pos(QStringLiteral("ORDER BY"), upper); o > 0)
        e = o - 1;
    // A clause found ahead of the WHERE puts the end before the start and yields an empty result.
    if (e < w)
        return QString();
    return Copy(text, w, e - w + 1);
}

namespace {

// A sort list goes into the statement as text, so only column names (plain, qualified or
// quoted) and column numbers, each with an optional ASC or DESC, are let through.
bool isSortList(const QString& list)
{
    static const QRegularExpression name(QStringLiteral(
        R"((?:[A-Za-z_][A-Za-z0-9_$#]*|"[^"]+")(?:\.(?:[A-Za-z_][A-Za-z0-9_$#]*|"[^"]+"))*)"));
    static const QRegularExpression item(QStringLiteral(R"(^\s*(?:%1|[0-9]+)(?:\s+(?:ASC|DESC))?\s*$)")
                                             .arg(name.pattern()),
                                         QRegularExpression::CaseInsensitiveOption);
    // Every part must match on its own: "NOM, 2 DESC" passes, while a trailing comma leaves an
    // empty part and fails. A quoted name containing a comma is split here and refused too.
    for (const QString& part : list.split(QLatin1Char(','))) {
        if (!item.match(part).hasMatch())
            return false;
    }
    return true;
}

} // namespace

void TDtmGnLibre::VerOrden(SQuery* pQuery, const QString& pStFiltro)
{
    const bool ordered = !Trim(pStFiltro).isEmpty();
    // Checked before Close, so a refused list leaves the query open and its SQL unchanged.
    if (ordered && !isSortList(pStFiltro))
        throw Exception(QStringLiteral("El orden \"%1\" no es una lista de columnas válida").arg(pStFiltro));
    pQuery->Close();
    TStringList& sql = pQuery->SQL();
    const QString text = sql.Text();
    // Everything from the first ORDER BY on is removed, so repeated calls replace the order
    // instead of adding to it. An empty list just removes it.
    if (const int o = Pos(QStringLiteral("ORDER BY"), UpperCase(text)); o > 0) {
        const QString select = Copy(text, 1, o - 1);
        sql.Clear();
        sql.Add(select);
    }
    if (ordered)
        sql.Add(QStringLiteral(" ORDER BY ") + pStFiltro);
    pQuery->Open();
}

namespace {

[[noreturn]] void noFreeName(const QString& fileName)
{
    throw EInOutError(QStringLiteral("No hay un nombre de archivo disponible para %1").arg(fileName));
}

} // namespace

QString TDtmGnLibre::GenerarSecuenciaArchivo(const QString& pStFileName, bool pBoUseExist)
{
    const QString folder = ExtractFilePath(pStFileName);
    const QString extension = ExtractFileExt(pStFileName);
    QString base = ExtractFileName(pStFileName);
    // The extension includes its dot, so "log.txt" leaves "log" and the first candidate is
    // "log_001.txt".
    base.chop(extension.size());
    const auto candidate = [&](qint16 counter) {
        return QStringLiteral("%1%2_%3%4").arg(folder, base, QString::asprintf("%.3d", int(counter)), extension);
    };
    qint16 counter = 1;
    QString name = candidate(counter);
    if (!FileExists(name))
        return name;
    for (;;) {
        // With pBoUseExist an existing file is accepted as soon as nobody holds it; otherwise only
        // a name that does not exist will do.
        if (pBoUseExist && !ArchivoenUso(name))
            return name;
        // Tested before the increment, which would overflow the 16-bit counter after 32767.
        if (counter == std::numeric_limits<qint16>::max())
            noFreeName(pStFileName);
        name = candidate(++counter);
        if (!FileExists(name))
            return name;
    }
}

void TDtmGnLibre::GenerarSecuenciaArchivo(const QString& pStFileName, const QString& pStFileExt, QString& pStArchivoError)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    // Each suffix is drawn once, so a folder where all hundred are taken ends the search.
    std::vector<int> untried(100);
    for (int i = 0; i < 100; ++i)
        untried[i] = i;
    std::shuffle(untried.begin(), untried.end(), random);
    // The extension comes without its dot. pStArchivoError is set only when a name is found;
    // otherwise the exception leaves it as it was.
    for (int number : untried) {
        const QString name = pStFileName + FormatFloat(QStringLiteral("00#"), number) + QLatin1Char('.') + pStFileExt;
        if (!FileExists(name)) {
            pStArchivoError = name;
            return;
        }
        // Reused only when nobody else holds it, so a log another program has open is never
        // written over.
        const THandle handle = FileOpen(name, fmOpenWrite | fmShareExclusive);
        if (handle != INVALID_HANDLE_VALUE) {
            // The handle only proves that the file can be opened, and the hold ends here, before
            // the caller opens it.
            FileClose(handle);
            pStArchivoError = name;
            return;
        }
    }
    noFreeName(pStFileName + QStringLiteral("*.") + pStFileExt);
}

bool TDtmGnLibre::ArchivoenUso(const QString& pStFileName)
{
    if (!FileExists(pStFileName))
        return false;
    const THandle handle = FileOpen(pStFileName, fmOpenReadWrite | fmShareExclusive);
    // Any failed open counts as in use, including a file that may not be written to.
    if (handle == INVALID_HANDLE_VALUE)
        return true;
    FileClose(handle);
    return false;
}

qint32 TDtmGnLibre::NumeroColumna(TDBGrid* Grilla, const QString& NomCampo)
{
    // Past the last column the collection's index error ends the walk.
    TDBGridColumns* columns = Grilla->Columns();
    // The index counts from zero, and the first column whose field name matches exactly, letter
    // case included, wins.
    qint32 index = 0;
    while (columns->Items(index)->FieldName() != NomCampo)
        ++index;
    return index;
}

TDataSet* TDtmGnLibre::BuscarDataset(TDataSet* pDataset)
{
    TComponent* owner = pDataset->Owner();
    // Only an owner with an underscore in its name is looked up again through the application;
    // other datasets are returned as they are. Callers must expect null when the owner or the
    // dataset is not found by name.
    if (!owner || !owner->Name().contains(QLatin1Char('_')))
        return pDataset;
    TComponent* twin = Application()->FindComponent(owner->Name());
    if (!twin)
        return nullptr;
    TComponent* found = twin->FindComponent(pDataset->Name());
    if (!found)
        return nullptr;
    auto* dataset = dynamic_cast<TDataSet*>(found);
    if (!dataset)
        throw EInvalidCast(QStringLiteral("Invalid class typecast"));
    return dataset;
}
