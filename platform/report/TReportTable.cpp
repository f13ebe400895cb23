/*
 * Moves a cursor over rows held in memory; end of data is a flag apart from the cursor. AppendRow
 * leaves that flag alone, so call Open() or First() after filling an empty table.
 */
#include "report/TReportTable.h"

#include "rtl/Exception.h"

TReportTable::TReportTable(QStringList columns) : m_columns(std::move(columns)) {}

void TReportTable::AppendRow(std::vector<Variant> values)
{
    if (int(values.size()) != m_columns.size())
        throw EDatabaseError(QStringLiteral("Row of %1 values for %2 columns")
                                 .arg(values.size()).arg(m_columns.size()));
    m_rows.push_back(std::move(values));
}

void TReportTable::Clear()
{
    m_rows.clear();
    m_current = 0;
    m_eof = true;
}

void TReportTable::Open()
{
    m_active = true;
    First();
}

void TReportTable::First()
{
    m_current = 0;
    m_eof = m_rows.empty();
}

void TReportTable::Next()
{
    // With 3 rows, the third Next() from the first row raises the flag and leaves m_current at 2.
    if (m_current + 1 < int(m_rows.size()))
        ++m_current;
    else
        m_eof = true;
}

void TReportTable::Prior()
{
    if (m_current > 0)
        --m_current;
    m_eof = m_rows.empty();
}

int TReportTable::column(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].size() == name.size() && m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Variant TReportTable::FieldValue(const QString& name) const
{
    // Looked up first, so an unknown name raises even on a closed or empty table.
    const int c = column(name);
    if (c < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    if (!m_active || m_rows.empty())
        return Variant::Null();
    return m_rows[size_t(m_current)][size_t(c)];
}
