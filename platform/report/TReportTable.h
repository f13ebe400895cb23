#pragma once
// A small in-memory table offered to the report engines: named columns, rows of variants.
// Used where a report reads data that does not come from a TDataSet (benchmarks, tests,
// generated lists).
#include "report/ReportDataSource.h"

#include <vector>

class TReportTable : public IReportDataSource {
public:
    explicit TReportTable(QStringList columns);

    void AppendRow(std::vector<Variant> values);
    void Clear();

    bool Active() const override { return m_active; }
    void Open() override;
    void Close() override { m_active = false; }
    void First() override;
    void Next() override;
    void Prior() override;
    bool Eof() const override { return m_eof; }
    int RecordCount() const override { return int(m_rows.size()); }
    bool IsEmpty() const override { return m_rows.empty(); }
    QStringList FieldNames() const override { return m_columns; }
    bool HasField(const QString& name) const override { return column(name) >= 0; }
    Variant FieldValue(const QString& name) const override;

private:
    int column(const QString& name) const;

    QStringList m_columns;
    std::vector<std::vector<Variant>> m_rows;
    int m_current = 0;
    bool m_eof = true;
    bool m_active = true;
};
