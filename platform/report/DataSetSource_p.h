/*
 * Lets a report run over a TDataSet by forwarding calls to it; no cursor is kept here, so a report
 * moves the data set's own current record. BeginRun and EndRun bracket such a run, disabling the
 * controls meanwhile and going back to the starting record afterwards.
 */
#pragma once
// The report engines' view of a TDataSet.
#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/ReportDataSource.h"
#include "rtl/Exception.h"

namespace report_detail {

class DataSetSource : public IReportDataSource {
public:
    explicit DataSetSource(TDataSet& dataSet) : m_dataSet(dataSet) {}

    bool Active() const override { return m_dataSet.Active(); }
    void Open() override { m_dataSet.Open(); }
    void Close() override { m_dataSet.Close(); }
    void First() override { m_dataSet.First(); }
    void Next() override { m_dataSet.Next(); }
    void Prior() override { m_dataSet.Prior(); }
    bool Eof() const override { return m_dataSet.Eof(); }
    int RecordCount() const override { return m_dataSet.RecordCount(); }
    bool IsEmpty() const override { return m_dataSet.IsEmpty(); }
    QStringList FieldNames() const override
    {
        QStringList names;
        for (int i = 0; i < m_dataSet.FieldCount(); ++i)
            names << m_dataSet.Fields()[i]->FieldName();
        return names;
    }
    bool HasField(const QString& name) const override { return m_dataSet.FindField(name) != nullptr; }
    Variant FieldValue(const QString& name) const override { return m_dataSet.FieldByName(name)->Value(); }

    // Needs one matching EndRun before it is called again: m_position holds a single bookmark, and
    // a second call would overwrite it before it is freed.
    void BeginRun() override
    {
        m_dataSet.DisableControls();
        m_position = m_dataSet.GetBookmark();
    }
    void EndRun() noexcept override
    {
        try {
            if (m_dataSet.Active() && m_dataSet.BookmarkValid(m_position))
                m_dataSet.GotoBookmark(m_position);
        } catch (const Exception&) {
            // The record went away during the run: there is no place to go back to.
        }
        // Outside the try, so the bookmark is released and the controls are enabled again even
        // when going back raised an Exception.
        m_dataSet.FreeBookmark(m_position);
        m_dataSet.EnableControls();
    }

private:
    TDataSet& m_dataSet;
    TBookmark m_position;
};

} // namespace report_detail
