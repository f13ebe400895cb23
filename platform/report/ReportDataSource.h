#pragma once
// What the report engines need of a dataset: a cursor over records and field values by name.
// TfrxDBDataset and TQuickRep read every dataset through this interface.
#include "rtl/Variant.h"

#include <QString>
#include <QStringList>

class IReportDataSource {
public:
    virtual ~IReportDataSource() = default;

    virtual bool Active() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    // Back one record; the engines use it to print a group footer on the closing group's record.
    virtual void Prior() = 0;
    // After Next on the last record Eof is true and the last record stays current.
    virtual bool Eof() const = 0;
    virtual int RecordCount() const = 0;
    // No record at all (an open source).
    virtual bool IsEmpty() const = 0;
    virtual QStringList FieldNames() const = 0;
    // Case-insensitive, as the platform's field look-up.
    virtual bool HasField(const QString& name) const = 0;
    // Raises EDatabaseError for a field the dataset lacks.
    virtual Variant FieldValue(const QString& name) const = 0;

    // A run holds the data still for whatever shows it: BeginRun (on an open source) keeps
    // its controls from repainting record by record and remembers the current record; EndRun
    // puts the cursor back there and lets the controls repaint, whatever the run's outcome.
    virtual void BeginRun() {}
    virtual void EndRun() noexcept {}
};
