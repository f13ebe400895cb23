/*
 * Gives templates one way to read fields, whether the data comes from a TDataSet or from another
 * source. A TDataSet is wrapped in an owned adapter, and Source returns that adapter or else the
 * external source. Offers and Value first translate the template's name through the alias lines in
 * fieldOf, then ask the source. The alias list is read afresh on each call, so changing it takes
 * effect at once.
 */
#include "report/TfrxDBDataset.h"

#include "data/TDataSet.h"
#include "report/DataSetSource_p.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxDBDataset, c)
{
    c.Property("UserName", &TfrxDBDataset::UserName, &TfrxDBDataset::SetUserName);
    c.Property("DataSet", &TfrxDBDataset::DataSet, &TfrxDBDataset::SetDataSet);
    c.Property("CloseDataSource", &TfrxDBDataset::CloseDataSource, &TfrxDBDataset::SetCloseDataSource);
    c.Property("BCDToCurrency", &TfrxDBDataset::BCDToCurrency, &TfrxDBDataset::SetBCDToCurrency);
    c.Property("FieldAliases", &TfrxDBDataset::FieldAliases, &TfrxDBDataset::SetFieldAliases);
}

TfrxDBDataset::TfrxDBDataset(TComponent* owner) : TComponent(owner) {}

TfrxDBDataset::~TfrxDBDataset() = default;

void TfrxDBDataset::SetDataSet(TDataSet* dataSet)
{
    if (m_dataSet)
        RemoveFreeNotification(m_dataSet);
    // The adapter is built over the old dataset, so it is dropped with it. Passing nullptr leaves
    // the wrapper with no data at all, as the external source is cleared too.
    m_dataSet = dataSet;
    m_adapter.reset();
    m_source = nullptr;
    if (dataSet) {
        FreeNotification(dataSet);
        m_adapter = std::make_unique<report_detail::DataSetSource>(*dataSet);
    }
}

void TfrxDBDataset::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // The adapter refers to the dataset being freed and must go too; Source then returns nullptr,
    // since no external source is kept beside a dataset.
    if (operation == TOperation::opRemove && component == m_dataSet) {
        m_dataSet = nullptr;
        m_adapter.reset();
    }
}

void TfrxDBDataset::SetSource(IReportDataSource* source)
{
    // This must come first, because SetDataSet also clears m_source and would wipe a source stored
    // before it.
    SetDataSet(nullptr);
    m_source = source;
}

IReportDataSource* TfrxDBDataset::Source() const
{
    return m_adapter ? m_adapter.get() : m_source;
}

void TfrxDBDataset::SetBCDToCurrency(bool v)
{
    if (v)
        throw EComponentError(QStringLiteral("%1: BCDToCurrency is not supported").arg(Name()));
}

QStringList TfrxDBDataset::OfferedFields() const
{
    QStringList out;
    if (m_aliases.isEmpty()) {
        if (IReportDataSource* s = Source())
            out = s->FieldNames();
        return out;
    }
    // Lines with a dash in first position are left out. For example, "COD=Code", "NAME" and
    // "-OLD=Old" offer Code and NAME. The names come from the list alone, without checking that
    // the source has the fields.
    for (const QString& line : m_aliases) {
        if (line.startsWith(QLatin1Char('-')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        out << (eq < 0 ? line : line.mid(eq + 1)).trimmed();
    }
    return out;
}

// Turns a template's name into the source's field name; an empty result means the name is not
// offered. With the line "COD=Code", "code" gives COD, but "COD" itself gives nothing, as an alias
// replaces the field's own name. The first matching line wins.
QString TfrxDBDataset::fieldOf(const QString& alias) const
{
    if (m_aliases.isEmpty())
        return alias;
    for (const QString& line : m_aliases) {
        if (line.startsWith(QLatin1Char('-')))
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString field = (eq < 0 ? line : line.left(eq)).trimmed();
        const QString name = (eq < 0 ? line : line.mid(eq + 1)).trimmed();
        if (name.compare(alias, Qt::CaseInsensitive) == 0)
            return field;
    }
    return QString();
}

bool TfrxDBDataset::Offers(const QString& name) const
{
    IReportDataSource* s = Source();
    if (!s)
        return false;
    const QString field = fieldOf(name);
    return !field.isEmpty() && s->HasField(field);
}

Variant TfrxDBDataset::Value(const QString& name) const
{
    IReportDataSource* s = Source();
    if (!s)
        throw EDatabaseError(QStringLiteral("Dataset '%1' has no data").arg(m_userName));
    const QString field = fieldOf(name);
    if (field.isEmpty())
        throw EDatabaseError(QStringLiteral("Field '%1' not found in dataset '%2'").arg(name, m_userName));
    // Read on every record: the field is looked up once, and again only to tell why it failed.
    try {
        return s->FieldValue(field);
    } catch (const EDatabaseError&) {
        // A field the source lacks is reported under the name the template used, not the
        // translated one. If the field exists, the failure has another cause and the source's own
        // exception passes on unchanged.
        if (!s->HasField(field))
            throw EDatabaseError(QStringLiteral("Field '%1' not found in dataset '%2'").arg(name, m_userName));
        throw;
    }
}
