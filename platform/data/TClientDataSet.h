#pragma once
// A dataset held only in memory: define FieldDefs (or persistent fields) and CreateDataSet, or
// load an XML data packet. SaveToFile / SaveToString write the rows in the current order as a
// data packet; a packet read back gives the same fields, types and values.
#include "data/TDataSet.h"

class QIODevice;

class TClientDataSet : public TDataSet {
    VELMOR_CLASS(TClientDataSet, TDataSet)
    explicit TClientDataSet(TComponent* owner);
    ~TClientDataSet() override;

    // Opens empty with the FieldDefs (or, when there are none, the persistent data fields).
    void CreateDataSet();
    // Drops every row and stays open.
    void EmptyDataSet();

    // Sort order: ';'-separated field names, ascending; empty for insertion order.
    const QString& IndexFieldNames() const { return SortFields(); }
    void SetIndexFieldNames(const QString& names) { SetSortFields(names); }

    // Packet input replaces the dataset's definitions and rows and leaves it open on the first
    // record; a malformed packet raises EDatabaseError and leaves the dataset as it was.
    void LoadFromFile(const QString& fileName);
    void LoadFromString(const QString& xml);
    void LoadFromStream(QIODevice& device);
    // A pending edit is posted first.
    void SaveToFile(const QString& fileName);   // written whole or not at all
    QString SaveToString();
    void SaveToStream(QIODevice& device);

protected:
    // Without a packet or CreateDataSet there is nothing to open: EDatabaseError
    // "<name>: Missing data provider or data packet".
    void InternalOpen(TFieldDefs& defs, RecordStore& rows) override;

private:
    void openWith(TFieldDefs&& defs, RecordStore&& rows);
    QByteArray packet();

    enum class Source { None, Packet };
    Source m_source = Source::None;
    TFieldDefs m_pendingDefs;
    RecordStore m_pendingRows;
};
