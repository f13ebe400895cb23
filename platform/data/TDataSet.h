#pragma once
// A set of records held in memory with a cursor on one of them: the common ground of the client
// dataset, the SQL query and the application server's client dataset.
//
// A subclass supplies the data through one hook, InternalOpen, called by Open after BeforeOpen:
// it fills the field definitions (or leaves those already set) and the rows, one Variant per
// definition in definition order (Null for a database null): rows arrives empty, to be Reset
// to the definitions' count before rows are appended. Open then binds the persistent
// fields by name (a missing column raises EDatabaseError "<name>: Field '<FIELD>' not found")
// or makes default fields from the definitions, applies the filter and sort order, and goes to
// the first record. Edits, inserts and deletes change the in-memory rows only; a subclass that
// must send them somewhere overrides InternalPost/InternalDelete.
//
// Positions: RecNo is 1-based in the current order (filter and sort applied); bookmarks name a
// row and survive refiltering and sorting while the dataset stays open.
#include "data/DataTypes.h"
#include "data/RecordStore.h"
#include "data/TFieldDefs.h"
#include "data/TFields.h"
#include "rtl/Variant.h"
#include "vcl/TComponent.h"

#include <QString>
#include <memory>
#include <vector>

class TDataSource;
class FilterExpression;

struct TBookmark {
    int Row = -1;
    explicit operator bool() const { return Row >= 0; }
    friend bool operator==(TBookmark a, TBookmark b) { return a.Row == b.Row; }
};

class TDataSet : public TComponent {
    VELMOR_CLASS(TDataSet, TComponent)
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    // --- state
    bool Active() const { return m_state != dsInactive; }
    void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return m_state; }
    bool Modified() const { return m_modified; }

    // --- navigation (raise EDatabaseError "<name>: Cannot perform this operation on a closed dataset" when closed)
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    int RecNo() const;              // 1-based; 0 when empty; -1 while inserting a new record
    void SetRecNo(int recNo);
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0 && m_state != dsInsert; }

    // Exact match of one or several ';'-separated fields ("cod_pais;cod_dpto"); several values
    // come as a variant array. Moves to the first match in the current order and returns true,
    // or stays and returns false.
    bool Locate(const QString& keyFields, const Variant& keyValues, TLocateOptions options = 0);
    // The resultFields (one, or a variant array for several) of the first match, without
    // moving; Null when nothing matches.
    Variant Lookup(const QString& keyFields, const Variant& keyValues, const QString& resultFields);

    // --- editing
    void Append();
    void Insert();
    void Edit();     // on an empty dataset it appends
    void Post();     // raises EDatabaseError "Field '%s' must have a value" for a null required field
    void Cancel();
    void Delete();
    void CheckBrowseMode();   // posts a pending edit
    void ClearFields();

    // --- bookmarks
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);   // EDatabaseError "Record not found" when gone
    void FreeBookmark(TBookmark& bookmark) { bookmark = TBookmark(); }
    bool BookmarkValid(const TBookmark& bookmark) const;

    // --- data-aware controls
    void DisableControls() { ++m_disableCount; }
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    // --- fields
    TFieldDefs& FieldDefs() { return m_fieldDefs; }
    const TFieldDefs& FieldDefs() const { return m_fieldDefs; }
    const TFields& Fields() const { return m_fields; }
    int FieldCount() const { return m_fields.Count(); }
    TField* FindField(const QString& name) const { return m_fields.FindField(name); }
    TField* FieldByName(const QString& name) const { return m_fields.FieldByName(name); }
    Variant FieldValues(const QString& name) const;
    // "<name>: " or "" : the prefix of this dataset's error messages.
    QString ErrorPrefix() const;

    // --- filter: comparisons of fields with literals (= <> < > <= >=, IS [NOT] NULL), joined by
    // AND/OR/NOT with parentheses: "cod_pais > 0 and (nom_pais = 'CO' or nom_pais is null)".
    // A filter that does not parse raises EDatabaseError when it is switched on.
    const QString& Filter() const { return m_filterText; }
    void SetFilter(const QString& text);
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool filtered);
    TFilterOptions FilterOptions() const { return m_filterOptions; }
    void SetFilterOptions(TFilterOptions options);

    // Fills the calculated and lookup fields of the current record now. Otherwise they are
    // computed when one of them is first read after the cursor arrived on the record (or, for
    // ValueAt / DisplayTextAt, first read on that record since the last move or change).
    void CalculateFields();

    // For grids: the value or display text of a field on the record at 0-based position
    // recIndex of the current order, without moving the cursor or raising any event.
    // Calculated fields are computed for that record as needed.
    Variant ValueAt(int recIndex, TField* field);
    QString DisplayTextAt(int recIndex, TField* field);

    // --- events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeScroll, AfterScroll;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, OnNewRecord, OnCalcFields;

protected:
    // Supplies the definitions and rows; see the class comment. rows arrives empty.
    virtual void InternalOpen(TFieldDefs& defs, RecordStore& rows) = 0;
    // After the fields are unbound; the rows are dropped right after.
    virtual void InternalClose() {}
    // Before a posted record enters the rows: values (one per definition) may be changed or
    // the post refused by raising. row is the row index edited, or -1 for a new record.
    virtual void InternalPost(std::vector<Variant>& values, int row);
    // Before a row leaves the current order.
    virtual void InternalDelete(int row);

    void Loaded() override;

    // The rows of the open dataset and the row index of the current record (-1 when none).
    RecordStore& Records() { return m_rows; }
    const RecordStore& Records() const { return m_rows; }
    int CurrentRow() const;
    // The rows of the current order (filter and sort applied), first to last.
    const std::vector<int>& CurrentOrder() const { return m_useView ? m_view : m_natural; }
    // Refilters and resorts after the rows changed underneath (keeps the current row if shown).
    void Resync();
    // Tells the data sources.
    void DataEvent(TDataEvent event, TField* field = nullptr);
    [[noreturn]] void DatabaseError(const QString& message) const;
    void CheckActive() const;

    // Sort order of the current view: ';'-separated field names, ascending; empty for the
    // rows' own order. Subclasses publish it (TClientDataSet::IndexFieldNames).
    void SetSortFields(const QString& names);
    const QString& SortFields() const { return m_sortFields; }

private:
    friend class TField;
    friend class TFields;
    friend class TDataSource;

    struct CalcSlot {
        int row = -2;
        quint64 generation = 0;
        std::vector<Variant> values;
    };

    void addField(TField* field);
    void removeField(TField* field);
    void addDataSource(TDataSource* source);
    void removeDataSource(TDataSource* source);

    void doOpen();
    void doClose();
    void bindFields();
    // Undoes bindFields: default fields are freed, persistent ones lose their column.
    void unbindFields();
    void rebuildView();
    // Filters an open dataset anew, from its first row; a text that does not compile changes nothing.
    void refilter(const QString& text, bool filtered, TFilterOptions options);
    void checkBrowseOrOpen();
    void setCursor(int pos, bool fireScroll);
    void resetEdges();
    int locateIndex(const QString& keyFields, const Variant& keyValues, TLocateOptions options) const;
    bool rowMatches(int row, const std::vector<TField*>& fields, const Variant& keyValues,
                    TLocateOptions options) const;
    void invalidateCalc() { ++m_calcGeneration; }

    // Field access for TField.
    const Variant& fieldValue(const TField& field);
    void setFieldValue(TField& field, const Variant& value);
    std::vector<Variant>& calcValuesFor(int row);
    void computeCalc(int row, std::vector<Variant>& target);
    int readRow() const;
    // The stored row at recIndex of the current order; EListError outside it.
    int orderRow(int recIndex) const;

    TFieldDefs m_fieldDefs;
    TFields m_fields;
    RecordStore m_rows;
    std::vector<TDataSource*> m_sources;

    TDataSetState m_state = dsInactive;
    std::vector<int> m_natural;          // live rows in their own order
    std::vector<int> m_view;             // filtered / sorted rows, when m_useView
    bool m_useView = false;
    int m_pos = -1;                      // index into the current order
    bool m_eof = true;
    bool m_bof = true;
    int m_disableCount = 0;
    bool m_pendingChange = false;

    // editing
    std::vector<Variant> m_editValues;
    std::vector<Variant> m_editCalc;
    int m_editRow = -1;                  // row being edited; -1 when inserting
    int m_insertPos = -1;                // position in m_natural a new record goes to
    bool m_modified = false;

    // calculated fields
    int m_calcCount = 0;
    bool m_hasCalc = false;
    quint64 m_calcGeneration = 1;
    std::vector<CalcSlot> m_calcSlots;
    int m_calcRow = -1;                  // row being calculated (dsCalcFields)
    std::vector<Variant>* m_calcTarget = nullptr;
    int m_peekRow = -1;                  // row read by ValueAt / DisplayTextAt

    QString m_filterText;
    bool m_filtered = false;
    TFilterOptions m_filterOptions = 0;
    std::unique_ptr<FilterExpression> m_filter;
    QString m_sortFields;
    bool m_openPending = false;          // Active set while loading
};
