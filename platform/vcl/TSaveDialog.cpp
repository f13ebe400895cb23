/*
 * Keeps the dialog settings as properties and builds a fresh QFileDialog from them on each
 * Execute. The filter string is checked when set and translated to Qt's form by NameFilters.
 * FileName and FilterIndex serve both as input and as result: they are updated only after a
 * confirmed choice, so a cancelled dialog leaves them alone.
 */
#include "vcl/TSaveDialog.h"

#include "rtl/Exception.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
// The numbers are bit positions and must match the shifts in TOpenOption: ofFileMustExist is 12
// here and 1u << 12 there. The positions are not consecutive, so each is given explicitly.
const TEnumInfo kOptions{QStringLiteral("TOpenOptions"),
                         {{QStringLiteral("ofReadOnly"), 0}, {QStringLiteral("ofOverwritePrompt"), 1},
                          {QStringLiteral("ofHideReadOnly"), 2}, {QStringLiteral("ofNoChangeDir"), 3},
                          {QStringLiteral("ofShowHelp"), 4}, {QStringLiteral("ofNoValidate"), 5},
                          {QStringLiteral("ofAllowMultiSelect"), 6}, {QStringLiteral("ofExtensionDifferent"), 7},
                          {QStringLiteral("ofPathMustExist"), 11}, {QStringLiteral("ofFileMustExist"), 12},
                          {QStringLiteral("ofEnableSizing"), 18}}};
}

VELMOR_REGISTER_CLASS(TSaveDialog, c)
{
    c.Property("FileName", &TSaveDialog::FileName, &TSaveDialog::SetFileName);
    c.Property("DefaultExt", &TSaveDialog::DefaultExt, &TSaveDialog::SetDefaultExt);
    c.Property("Filter", &TSaveDialog::Filter, &TSaveDialog::SetFilter);
    c.Property("FilterIndex", &TSaveDialog::FilterIndex, &TSaveDialog::SetFilterIndex);
    c.Property("InitialDir", &TSaveDialog::InitialDir, &TSaveDialog::SetInitialDir);
    c.Property("Title", &TSaveDialog::Title, &TSaveDialog::SetTitle);
    c.Set("Options", &TSaveDialog::Options, &TSaveDialog::SetOptions, kOptions);
}

void TSaveDialog::SetDefaultExt(const QString& v)
{
    // Written with or without the dot; kept without.
    m_defaultExt = v.startsWith(QLatin1Char('.')) ? v.mid(1) : v;
}

void TSaveDialog::SetFilter(const QString& v)
{
    // A filter of two pairs splits into four parts. An odd count means a description without its
    // pattern, and is refused before the old filter is replaced.
    if (!v.isEmpty() && v.split(QLatin1Char('|')).size() % 2 != 0)
        throw EInvalidOperation(QStringLiteral("Filter '%1' needs pairs of description|pattern").arg(v));
    m_filter = v;
}

QStringList TSaveDialog::NameFilters() const
{
    QStringList out;
    if (m_filter.isEmpty())
        return out;
    const QStringList parts = m_filter.split(QLatin1Char('|'));
    // Qt separates patterns with spaces, not semicolons. "Images (bmp)|*.bmp;*.png" becomes
    // "Images (*.bmp *.png)": the text from the first parenthesis on gives way to the real
    // patterns.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = parts[i];
        // A description that shows its pattern already keeps it; Qt reads the last "( … )".
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (%1)").arg(patterns);
        else
            description = description.section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (%1)").arg(patterns);
        out << description;
    }
    return out;
}

bool TSaveDialog::Execute()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative one, so it is switched on when ofOverwritePrompt is absent.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_options & ofOverwritePrompt));
    if (!m_title.isEmpty())
        dialog.setWindowTitle(m_title);
    const QStringList filters = NameFilters();
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex 1 is filters[0]. An index outside the list is ignored and the dialog keeps
        // its own initial filter.
        if (m_filterIndex >= 1 && m_filterIndex <= filters.size())
            dialog.selectNameFilter(filters[m_filterIndex - 1]);
    }
    if (!m_defaultExt.isEmpty())
        dialog.setDefaultSuffix(m_defaultExt);
    // Set before the file name, because selecting a file with an absolute path moves the dialog to
    // that file's folder, which then wins over InitialDir.
    if (!m_initialDir.isEmpty())
        dialog.setDirectory(m_initialDir);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName);
    if (!RunDialog(&dialog))
        return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return false;
    QString name = files.first();
    // With DefaultExt "txt", "report" becomes "report.txt" and "report.csv" stays. The suffix is
    // what follows the last dot, so "v1.2" counts as having one.
    if (!m_defaultExt.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + m_defaultExt;
    m_fileName = name;
    // indexOf counts from 0 and gives -1 when nothing matches, so the second filter yields 2, and
    // no match yields 0, which is raised to 1.
    m_filterIndex = std::max(1, int(filters.indexOf(dialog.selectedNameFilter())) + 1);
    return true;
}
