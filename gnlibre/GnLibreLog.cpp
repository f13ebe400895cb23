// TDtmGnLibre: the error log in GN_DLOGE (direct or cached) or in the client list.
#include "gnlibre/UGnLibre.h"

#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/SqlDialect.h"
#include "data/TADQuery.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatFloat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Lines stored in a new row or in the client list are cut to the column's size.
constexpr int kLineSize = 1024;
// The cache writes itself once this many rows are pending.
constexpr int kCacheBatch = 50;

// With cut false the text keeps its full length, even in a new row; GrabarLogQ2 relies on this for
// its messages.
QString left(const QString& text, bool cut)
{
    return cut ? text.left(kLineSize) : text;
}

} // namespace

SQuery* TDtmGnLibre::query(const QString& name) const { return component<SQuery>(name); }
SDatabase* TDtmGnLibre::DBGnLibre() const { return component<SDatabase>(QStringLiteral("DBGnLibre")); }
TADQuery* TDtmGnLibre::QryInsGnDlogeCache() const { return component<TADQuery>(QStringLiteral("QryInsGnDlogeCache")); }
TClientDataSet* TDtmGnLibre::CdsRptErrores() const { return component<TClientDataSet>(QStringLiteral("CdsRptErrores")); }
TClientDataSet* TDtmGnLibre::CdsRptErrorAux() const { return component<TClientDataSet>(QStringLiteral("CdsRptErrorAux")); }

// Strips driver prefixes wherever they occur, not just at the start, and in upper or lower case.
// The schema prefix goes too, so a message naming dbo.GN_DLOGE ends up naming GN_DLOGE.
QString TDtmGnLibre::LimpiarMensaje(const QString& pStMensaje)
{
    static const char* const prefixes[] = {"[Phys]", "[ODBC]", "[Microsoft]", "[SQL Server Native Client 10.0]",
                                           "[SQL Server Native Client 11.0]", "[SQL Server Native Client 12.0]",
                                           "[SQL Server]", "dbo.", "[Firedac]"};
    QString text = pStMensaje;
    for (const char* prefix : prefixes)
        text.remove(QLatin1String(prefix), Qt::CaseInsensitive);
    return text;
}

// Numeric codes are printed without decimals or separators, so 1205.0 reads 1205; other codes keep
// their own text.
QString TDtmGnLibre::codeText(const Variant& code)
{
    if (EsNumero(code))
        return FormatFloat(QStringLiteral("0"), code.ToExtended());
    return VarToStr(code);
}

// Every SQuery of the module, and with withCache the cached log query too.
void TDtmGnLibre::pointQueriesAt(SDatabase* database, bool withCache)
{
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* q = dynamic_cast<SQuery*>(c)) {
            q->SetDatabase(database);
        } else if (auto* cache = dynamic_cast<TADQuery*>(c); cache && withCache) {
            // The pending rows belong to the connection they were logged under, so they are dealt
            // with before the switch. Pointing the cache at the connection it already has leaves
            // them alone.
            if (cache->Connection() != database)
                flushCacheBeforeLeaving();
            cache->SetConnection(database);
        }
    }
}

QString TDtmGnLibre::programFromExecutable() const
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name.remove(QStringLiteral(".exe"), Qt::CaseInsensitive);
    return name;
}

// CreateDataSet is needed only while the list is closed; emptying it afterwards makes a list left
// open by an earlier session start blank as well.
void TDtmGnLibre::openClientList()
{
    TClientDataSet* list = CdsRptErrores();
    if (!list->Active())
        list->CreateDataSet();
    list->EmptyDataSet();
}

// Sets up a log session in direct mode: stores the key fields that grabarLog writes, points the
// queries at the caller's database and builds the UPDATE and INSERT texts for that engine. It has
// to run before GrabarLog, and again when the database changes, since the texts depend on the
// dialect.
void TDtmGnLibre::InicLog(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID, SDatabase* pDataBase,
                          const QString& pStCodUsua, TDateTime pDtFecProc, const QString&, qint32 pInThreadID)
{
    gBoCacheLogErrores = false;
    // A user code already present wins over the argument, so a second session on the same module
    // keeps the first user unless the field has been blanked.
    if (gStCodUsua.trimmed().isEmpty())
        gStCodUsua = pStCodUsua;
    gStCodProg = pStNomProg;
    gSmCodigoEmpresa = pSmCodigoEmpresa;
    gBoIndErro = false;
    openClientList();
    // This must come before the lookup in the program master and before the INSERT is built,
    // because both use the database set here.
    pointQueriesAt(pDataBase, true);
    if (gStCodProg.trimmed().isEmpty())
        gStCodProg = programFromExecutable();

    SQuery* progr = query(QStringLiteral("QryGnProgr"));
    try {
        if (gStCodProg.trimmed().isEmpty())
            throw Exception(QStringLiteral("Error al iniciar Log de Errores: El código de programa no ha sido "
                                           "encontrado en el maestro de programas."));
        // Closed first because an earlier session may have left the query open with another
        // program's row.
        progr->Close();
        progr->ParamByName(QStringLiteral("PSTCODPROG")).SetAsString(gStCodProg);
        progr->Open();
        // A program the master does not know logs with an empty code.
        gStCodProg = progr->IsEmpty() ? QString() : progr->FieldByName(QStringLiteral("COD_PROG"))->AsString().trimmed();
        gDtFecProc = pDtFecProc;
        gInRmtLogP = pInSessionID;
        gInRmtThrd = pInThreadID;

        const SqlDialect& dialect = pDataBase->Dialect();
        SQuery* upd = query(QStringLiteral("QryUpdGnDloge"));
        upd->Close();
        upd->SQL().Clear();
        upd->SQL().Add(QStringLiteral(" UPDATE GN_DLOGE SET "));
        // The dialect supplies the expression that adds the new line to the text already in the
        // column, so later messages of a session extend one row instead of replacing it.
        upd->SQL().Add(QStringLiteral(" TXT_ERRO = ") + dialect.AppendLineSql(QStringLiteral("TXT_ERRO"), QStringLiteral(":PST_TXT_ERRO"))
                       + QLatin1Char(' '));
        // Company, session, user, program and thread together identify the row. grabarLog fills
        // the same five values for its count, which decides between INSERT and this UPDATE.
        upd->SQL().Add(QStringLiteral(" WHERE COD_EMPR = :PSM_COD_EMPR "));
        upd->SQL().Add(QStringLiteral("   AND RMT_LOGP = :PIN_RMT_LOGP "));
        upd->SQL().Add(QStringLiteral("   AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA) "));
        upd->SQL().Add(QStringLiteral("   AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG) "));
        upd->SQL().Add(QStringLiteral("   AND RMT_THRD = :PIN_RMT_THRD "));

        // An engine without identity columns gets the row number from the log.
        SQuery* ins = query(QStringLiteral("QryGnDlogeIns"));
        // grabarLog repeats this test before it fills PIN_RMT_ERRO. The two must agree, because
        // the parameter exists only when the text was built with it.
        const bool sendsNumber = !ins->Database()->Dialect().NumbersIdentity();
        ins->Close();
        ins->SQL().Clear();
        ins->SQL().Add(QStringLiteral(" INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, "));
        ins->SQL().Add(QStringLiteral("                       COD_EMPR, RMT_LOGP, COD_USUA, "));
        ins->SQL().Add(QStringLiteral("                       COD_PROG, FEC_PROC, "));
        ins->SQL().Add(QStringLiteral("                       RMT_THRD, TXT_ERRO  "));
        if (sendsNumber)
            ins->SQL().Add(QStringLiteral(", RMT_ERRO "));
        ins->SQL().Add(QStringLiteral(") "));
        ins->SQL().Add(QStringLiteral(" VALUES (:PST_ACT_USUA, :PDT_ACT_HORA, :PST_ACT_ESTA, "));
        ins->SQL().Add(QStringLiteral("         :PSM_COD_EMPR, :PIN_RMT_LOGP, :PST_COD_USUA, "));
        ins->SQL().Add(QStringLiteral("         :PST_COD_PROG, :PDT_FEC_PROC, "));
        ins->SQL().Add(QStringLiteral("         :PIN_RMT_THRD, :PST_TXT_ERRO  "));
        if (sendsNumber)
            ins->SQL().Add(QStringLiteral(", :PIN_RMT_ERRO "));
        ins->SQL().Add(QStringLiteral(") "));
    } catch (...) {
        // The lookup query is closed on the failing path too, and the original error goes on to
        // the caller.
        progr->Close();
        throw;
    }
    progr->Close();
}

void TDtmGnLibre::InicLogCache(const QString& pStNomProg, qint16 pSmCodigoEmpresa, qint32 pInSessionID,
                               SDatabase* pDataBase, const QString& pStCodUsua, TDateTime pDtFecProc,
                               const QString& pStSqlQbe, qint32 pInThreadID)
{
    // Comes first because it points the cache at the database whose dialect is read below, and
    // because it clears gBoCacheLogErrores, which is set again only once the cache is ready.
    InicLog(pStNomProg, pSmCodigoEmpresa, pInSessionID, pDataBase, pStCodUsua, pDtFecProc, pStSqlQbe, pInThreadID);
    // Where the engine does not number the rows the log sends the number itself; a later
    // session on another engine gets the server's numbering back.
    TADQuery* cache = QryInsGnDlogeCache();
    const bool serverNumbers = cache->Connection()->Dialect().NumbersIdentity();
    if (cache->ServerAutoInc() != serverNumbers) {
        // The cache is closed before its numbering mode changes, and only when the mode really
        // differs; grabarLog opens it again at the next line.
        cache->Close();
        cache->SetServerAutoInc(serverNumbers);
    }
    gBoCacheLogErrores = true;
    loadPendingRows();
}

// Restarts the log for the client list alone. The session fields and the queries' database stay as
// they were, so this form does not prepare GrabarLog for a new session.
void TDtmGnLibre::InicLog()
{
    gBoCacheLogErrores = false;
    gBoIndErro = false;
    openClientList();
}

void TDtmGnLibre::GrabarLog(const Variant& pVaCodigo, const QString& pStMenErro)
{
    const QString message = LimpiarMensaje(pStMenErro);
    // Set before the write, so the session counts as having errors even if storing the line fails.
    gBoIndErro = true;
    // The cut applies to the whole line, with the code and its bold tags counting towards the 1024
    // characters.
    grabarLog(QStringLiteral("<b>") + codeText(pVaCodigo) + QStringLiteral("</b>  ") + message, true);
}

void TDtmGnLibre::GrabarLogQ2(const QString& pStMenErro)
{
    const QString message = LimpiarMensaje(pStMenErro);
    gBoIndErro = true;
    grabarLog(message, false);
}

// Stores one line in GN_DLOGE by one of two paths. In cached mode each line becomes its own
// pending row; in direct mode the first line of a session inserts a row and the later ones are
// appended to it.
void TDtmGnLibre::grabarLog(const QString& line, bool cut)
{
    // A missing database is the sign that no session was started, since pointQueriesAt gives every
    // SQuery of the module its database.
    SDatabase* logDb = query(QStringLiteral("QryInsGnDloge"))->Database();
    if (!logDb)
        throw Exception(QStringLiteral("Error GrabarLog: no se ha iniciado el Log de Errores"));
    const SqlDialect& dialect = logDb->Dialect();
    // SQL Server: row counts on for the log's statements, off again afterwards whatever happens.
    const auto countsOff = [&] {
        // An empty text means the engine has no such setting, and then nothing is sent.
        if (const QString off = dialect.RowCountsOffSql(); !off.isEmpty())
            logDb->ExecSQL(off);
    };
    try {
        if (gBoCacheLogErrores) {
            TADQuery* cache = QryInsGnDlogeCache();
            // Opened at the first line that needs it, which also covers a cache that InicLogCache
            // closed to change its numbering.
            if (!cache->Active())
                cache->Open();
            cache->Append();
            cache->FieldByName(QStringLiteral("ACT_USUA"))->SetAsString(gStCodUsua);
            cache->FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(Now());
            cache->FieldByName(QStringLiteral("ACT_ESTA"))->SetAsString(QStringLiteral("A"));
            cache->FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(gSmCodigoEmpresa);
            cache->FieldByName(QStringLiteral("RMT_LOGP"))->SetAsInteger(gInRmtLogP);
            cache->FieldByName(QStringLiteral("COD_USUA"))->SetAsString(gStCodUsua);
            cache->FieldByName(QStringLiteral("COD_PROG"))->SetAsString(gStCodProg);
            cache->FieldByName(QStringLiteral("FEC_PROC"))->SetAsDateTime(gDtFecProc);
            if (!cache->Connection()->Dialect().NumbersIdentity())
                cache->FieldByName(QStringLiteral("RMT_ERRO"))->SetAsInteger(0);
            cache->FieldByName(QStringLiteral("RMT_THRD"))->SetAsInteger(gInRmtThrd);
            cache->FieldByName(QStringLiteral("TXT_ERRO"))->SetAsString(left(line, cut));
            cache->Post();
            // The 50th pending change triggers a write; up to 49 rows can remain in memory, so a
            // session's last lines need a call to AplicarLogCache.
            if (cache->ChangeCount() >= kCacheBatch)
                AplicarLogCache();
        } else {
            if (const QString on = dialect.RowCountsOnSql(); !on.isEmpty())
                logDb->ExecSQL(on);
            try {
                SQuery* count = query(QStringLiteral("QryGnDlogeCount"));
                count->Close();
                count->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(gSmCodigoEmpresa);
                count->ParamByName(QStringLiteral("PIN_RMT_LOGP")).SetAsInteger(gInRmtLogP);
                // User and program are trimmed and upper-cased here and in the UPDATE, whose
                // condition does the same to the columns. The INSERT stores them as given, and the
                // row is still found.
                count->ParamByName(QStringLiteral("PST_COD_USUA")).SetAsString(gStCodUsua.trimmed().toUpper());
                count->ParamByName(QStringLiteral("PST_COD_PROG")).SetAsString(gStCodProg.trimmed().toUpper());
                count->ParamByName(QStringLiteral("PIN_RMT_THRD")).SetAsInteger(gInRmtThrd);
                count->Open();
                // A recording connection answers with no columns: no row yet.
                const int conteo = count->FieldCount() == 0 || count->IsEmpty()
                                       ? 0
                                       : count->FieldByName(QStringLiteral("CONTEO"))->AsInteger();
                count->Close();
                // No row for this key yet, so this line creates it; from the next line on, the
                // count leads to the UPDATE branch.
                if (conteo <= 0) {
                    SQuery* ins = query(QStringLiteral("QryGnDlogeIns"));
                    ins->ParamByName(QStringLiteral("PST_ACT_USUA")).SetAsString(gStCodUsua);
                    ins->ParamByName(QStringLiteral("PDT_ACT_HORA")).SetAsDateTime(Now());
                    ins->ParamByName(QStringLiteral("PST_ACT_ESTA")).SetAsString(QStringLiteral("A"));
                    ins->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsInteger(gSmCodigoEmpresa);
                    ins->ParamByName(QStringLiteral("PIN_RMT_LOGP")).SetAsInteger(gInRmtLogP);
                    ins->ParamByName(QStringLiteral("PST_COD_USUA")).SetAsString(gStCodUsua);
                    ins->ParamByName(QStringLiteral("PST_COD_PROG")).SetAsString(gStCodProg);
                    ins->ParamByName(QStringLiteral("PDT_FEC_PROC")).SetAsDateTime(gDtFecProc);
                    if (!ins->Database()->Dialect().NumbersIdentity())
                        ins->ParamByName(QStringLiteral("PIN_RMT_ERRO")).SetAsInteger(0);
                    ins->ParamByName(QStringLiteral("PIN_RMT_THRD")).SetAsInteger(gInRmtThrd);
                    ins->ParamByName(QStringLiteral("PST_TXT_ERRO")).SetAsString(left(line, cut));
                    ins->ExecSQL();
                } else {
                    SQuery* upd = query(QStringLiteral("QryUpdGnDloge"));
                    // The line is appended uncut; the size limit is applied only where a new row
                    // is created.
                    upd->ParamByName(QStringLiteral("PST_TXT_ERRO")).SetAsString(line);
                    upd->ParamByName(QStringLiteral("PSM_COD_EMPR")).SetAsSmallInt(gSmCodigoEmpresa);
                    upd->ParamByName(QStringLiteral("PIN_RMT_LOGP")).SetAsInteger(gInRmtLogP);
                    upd->ParamByName(QStringLiteral("PST_COD_USUA")).SetAsString(gStCodUsua.trimmed().toUpper());
                    upd->ParamByName(QStringLiteral("PST_COD_PROG")).SetAsString(gStCodProg.trimmed().toUpper());
                    upd->ParamByName(QStringLiteral("PIN_RMT_THRD")).SetAsInteger(gInRmtThrd);
                    upd->ExecSQL();
                }
            } catch (Exception& e) {
                // Changes the message of the caught object and rethrows that same object, so
                // callers can still catch the specific exception type. Errors from the cached path
                // leave without this prefix.
                e.SetMessage(QStringLiteral("Error GrabarLog: ") + e.Message());
                throw;
            }
        }
    } catch (...) {
        // The error on its way out is the one the caller needs; a failing SET NOCOUNT ON
        // after it adds nothing.
        try {
            countsOff();
        } catch (const Exception&) {
        }
        throw;
    }
    // On the successful path a failure to switch the counts off is not swallowed and reaches the
    // caller.
    countsOff();
}

// Adds one row per line and needs the list to be open, which either form of InicLog takes care of.
// No database is involved.
void TDtmGnLibre::appendToClientList(const QString& line)
{
    TClientDataSet* list = CdsRptErrores();
    list->Append();
    list->FieldByName(QStringLiteral("TXT_ERRO"))->SetAsString(line.left(kLineSize));
    list->Post();
}

void TDtmGnLibre::GrabarLogCli(const Variant& pVaCodigo, const QString& pStMenErro)
{
    const QString message = LimpiarMensaje(pStMenErro);
    gBoIndErro = true;
    // The message is trimmed before the code is put in front, so the blanks between the two
    // survive.
    appendToClientList(QStringLiteral("<b>") + codeText(pVaCodigo) + QStringLiteral("</b>  ") + message.trimmed());
}

void TDtmGnLibre::GrabarLogQ2Cli(const QString& pStMenErro)
{
    const QString message = LimpiarMensaje(pStMenErro);
    gBoIndErro = true;
    appendToClientList(message.trimmed());
}

// Writes the pending cached rows, without a limit on the number of errors, and returns at once
// when there are none. ApplyUpdates gives the number of failed rows, and only a zero lets
// CommitUpdates clear the change log.
void TDtmGnLibre::AplicarLogCache()
{
    TADQuery* cache = QryInsGnDlogeCache();
    if (!cache->UpdatesPending())
        return;
    // Rows an apply could not write stay pending for the next one.
    if (cache->ApplyUpdates(-1) == 0)
        cache->CommitUpdates();
}

// Only reports the closing time. Rows still waiting in the cache are written by AplicarLogCache,
// not here.
void TDtmGnLibre::CerrarLog(TDateTime, TDateTime& pDtHorFina)
{
    pDtHorFina = Now();
}

// Goes to the text file gTxArcErro rather than to the table or the client list, and does not mark
// the session as having errors.
void TDtmGnLibre::GrabarTitulo(const QString& pStMenErro)
{
    gTxArcErro.Writeln(pStMenErro + QLatin1Char(' '));
}

// Runs a statement through the application server. The request array holds the SQL first and the
// parameter values after it, so four values make five elements. A result of 1 is raised as an
// exception, with the caller's text in front of the server's message.
void TDtmGnLibre::ejecutarSQL(SDCOMConnection* connection, const QString& sql, const std::vector<Variant>& values,
                              const QString& failure)
{
    std::vector<Variant> request{Variant(sql)};
    request.insert(request.end(), values.begin(), values.end());
    Variant pDataIn = Variant::ArrayOf(request);
    Variant pDataOut = Variant::ArrayOf(std::vector<Variant>());
    Variant pStError = Variant(QString());
    const int result = connection->AppServer().Invoke(QStringLiteral("EjecutarSQL"), pDataIn, pDataOut, pStError);
    if (result == 1)
        throw Exception(failure + VarToStr(pStError));
}

void TDtmGnLibre::LimpiarLogErrores(SDCOMConnection* pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                    const QString& pStCodUsua, const QString& pStCodProg)
{
    // The order matches the placeholders in both statements below, company, session, user and
    // program, so a change to either text must keep it.
    const std::vector<Variant> values{Variant(pSmCodEmpr), Variant(pInSessionID), Variant(pStCodUsua.trimmed().toUpper()),
                                      Variant(pStCodProg.trimmed().toUpper())};
    ejecutarSQL(pDcomCnction,
                QStringLiteral(" DELETE FROM GN_DLOGE  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    "
                               "AND (UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND "
                               "(UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) "),
                values, QStringLiteral("Error al Borrar el Detalle del Log de Errores: "));
    // Sent only after the delete on GN_DLOGE has passed, as ejecutarSQL throws on failure. The two
    // are separate calls, so an error here comes when the detail rows have already been handled.
    ejecutarSQL(pDcomCnction,
                QStringLiteral(" DELETE FROM GN_LOGPR  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    "
                               "AND (UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND "
                               "(UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) "),
                values, QStringLiteral("Error al Borrar el Log de Errores: "));
}

void TDtmGnLibre::LimpiarRegistroProc(SDCOMConnection* pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                      const QString& pStCodUsua, const QString& pStCodProg)
{
    // The session number is matched against RMT_IPRO here, not RMT_LOGP. User and program are sent
    // as given and compared without regard to case, but neither side is trimmed as in
    // LimpiarLogErrores.
    ejecutarSQL(pDcomCnction,
                QStringLiteral(" DELETE FROM GN_RGPRO  WHERE (COD_EMPR = :PSM_COD_EMPR) AND        (RMT_IPRO = :PIN_RMT_IPRO) "
                               "AND        (UPPER (COD_USUA) = UPPER (:PST_COD_USUA)) AND        (UPPER (COD_PROG) = "
                               "UPPER (:PST_COD_PROG)) "),
                {Variant(pSmCodEmpr), Variant(pInSessionID), Variant(pStCodUsua), Variant(pStCodProg)},
                QStringLiteral("Error al Borrar el Registro del Proceso: "));
}
