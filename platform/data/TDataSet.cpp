/*
 * Holds a dataset's records as rows in m_rows and adds a current record, editing, filter, sort,
 * search, bookmarks and calculated fields. A record is known by its row number: m_natural lists
 * the rows in natural order, m_view the filtered or sorted ones, and m_pos is an index into
 * whichever of the two m_useView selects. Descendants fill the rows in InternalOpen() and can act
 * on changes in InternalPost() and InternalDelete(). Field reads go through fieldValue(), which
 * picks stored row, edit buffer or calculated values by state and m_peekRow. DataEvent() passes
 * changes on to the data sources.
 */
#include "data/TDataSet.h"

#include "data/FilterExpression_p.h"
#include "data/TAutoIncField.h"
#include "data/TBlobField.h"
#include "data/TBooleanField.h"
#include "data/TCurrencyField.h"
#include "data/TDataSource.h"
#include "data/TDateField.h"
#include "data/TDateTimeField.h"
#include "data/TField.h"
#include "data/TFloatField.h"
#include "data/TIntegerField.h"
#include "data/TLargeintField.h"
#include "data/TMemoField.h"
#include "data/TSmallintField.h"
#include "data/TStringField.h"
#include "data/TWideStringField.h"
#include "data/TWordField.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr int kCalcSlots = 64;   // records whose calculated values are kept (a grid's page and more)

// Points the fields' reads at another row while it lives, then back at the row they read
// before, also when a read throws.
class PeekRow {
public:
    PeekRow(int& slot, int row) : m_slot(slot), m_saved(slot) { slot = row; }
    ~PeekRow() { m_slot = m_saved; }
    PeekRow(const PeekRow&) = delete;
    PeekRow& operator=(const PeekRow&) = delete;

private:
    int& m_slot;
    int m_saved;
};

// fieldValue() returns a reference, so the null it hands out must be an object that outlives the
// call.
const Variant& nullValue()
{
    static const Variant null = Variant::Null();
    return null;
}

// Blanks around names are dropped and so are parts that hold nothing else: " City ; ;Name" gives
// City and Name.
QStringList splitNames(const QString& names)
{
    QStringList out;
    for (const QString& part : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString n = part.trimmed();
        if (!n.isEmpty())
            out << n;
    }
    return out;
}

// The field is made without an owner; bindFields() marks it as a default field, and unbindFields()
// or the destructor deletes it. An unsupported type throws before anything has been allocated.
TField* newDefaultField(const TFieldDef& def)
{
    TField* f = nullptr;
    switch (def.DataType) {
    case ftString: case ftGuid: f = new TStringField(nullptr); break;
    case ftFixedChar: {
        auto* s = new TStringField(nullptr);
        s->SetFixedChar(true);
        f = s;
        break;
    }
    case ftWideString: case ftFixedWideChar: f = new TWideStringField(nullptr); break;
    case ftSmallint: case ftShortint: case ftByte: f = new TSmallintField(nullptr); break;
    case ftInteger: case ftLongWord: f = new TIntegerField(nullptr); break;
    case ftWord: f = new TWordField(nullptr); break;
    case ftAutoInc: f = new TAutoIncField(nullptr); break;
    case ftLargeint: f = new TLargeintField(nullptr); break;
    case ftFloat: case ftBCD: case ftFMTBcd: case ftExtended: case ftSingle: f = new TFloatField(nullptr); break;
    case ftCurrency: f = new TCurrencyField(nullptr); break;
    case ftBoolean: f = new TBooleanField(nullptr); break;
    case ftDate: f = new TDateField(nullptr); break;
    case ftDateTime: case ftTime: case ftTimeStamp: f = new TDateTimeField(nullptr); break;
    case ftMemo: case ftWideMemo: case ftFmtMemo: case ftOraClob: f = new TMemoField(nullptr); break;
    case ftBlob: case ftGraphic: case ftBytes: case ftVarBytes: case ftTypedBinary: case ftOraBlob:
        f = new TBlobField(nullptr);
        break;
    default:
        throw EDatabaseError(QStringLiteral("Field '%1' is of an unsupported type (%2)")
                                 .arg(def.Name, FieldTypeName(def.DataType)));
    }
    return f;
}

bool isTextField(const TField* f)
{
    const TFieldType t = f->DataType();
    return t == ftString || t == ftFixedChar || t == ftWideString || t == ftFixedWideChar ||
           t == ftMemo || t == ftWideMemo;
}

// Lets padded text from fixed-length columns equal the unpadded form: "AB  " becomes "AB", while
// leading blanks stay and count.
QString trimRightBlanks(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}

// Order of two stored values for sorting: nulls first, numbers by value, texts by code.
int compareValues(const Variant& a, const Variant& b)
{
    const bool an = a.IsEmptyOrNull(), bn = b.IsEmptyOrNull();
    // Two nulls compare as equal, which the sort needs for a consistent order.
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    // One text is enough to compare both as text, where "10" comes before "9".
    if (a.IsString() || b.IsString()) {
        return trimRightBlanks(a.ToString()).compare(trimRightBlanks(b.ToString()));
    }
    const double x = a.BaseType() == varDate ? a.ToDate() : a.ToDouble();
    const double y = b.BaseType() == varDate ? b.ToDate() : b.ToDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}
}  // namespace

TDataSet::TDataSet(TComponent* owner) : TComponent(owner), m_fields(this) {}

TDataSet::~TDataSet()
{
    Destroying();
    if (Active()) {
        // No events on the way out: their handlers may belong to objects already gone.
        DataEvent(TDataEvent::DataSetChange);
        try {
            InternalClose();
        } catch (...) {
        }
        for (TField* f : m_fields) {
            f->m_column = -1;
            f->m_calcSlot = -1;
        }
        m_state = dsInactive;
    }
    // The loop runs over a copy, because a source that lets go may call removeDataSource() and
    // change m_sources meanwhile.
    for (TDataSource* s : std::vector<TDataSource*>(m_sources))
        s->SetDataSet(nullptr);
    // Persistent fields are only unlinked, since they belong to someone else; default fields were
    // made here and are deleted. The back pointer is cleared first, so a field being destroyed no
    // longer refers to this dataset.
    for (TField* f : std::vector<TField*>(m_fields.m_fields)) {
        f->m_dataSet = nullptr;
        if (f->m_defaultField)
            delete f;
    }
    m_fields.clear();
}

QString TDataSet::ErrorPrefix() const
{
    return Name().isEmpty() ? QString() : Name() + QStringLiteral(": ");
}

void TDataSet::DatabaseError(const QString& message) const
{
    throw EDatabaseError(ErrorPrefix() + message);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// ---------------------------------------------------------------- fields

void TDataSet::addField(TField* field)
{
    field->m_dataSet = this;
    m_fields.add(field);
}

void TDataSet::removeField(TField* field)
{
    // The column and slot are cleared as well, since they index this dataset's storage and mean
    // nothing once the field has left.
    field->m_dataSet = nullptr;
    field->m_column = -1;
    field->m_calcSlot = -1;
    m_fields.remove(field);
}

void TDataSet::addDataSource(TDataSource* source) { m_sources.push_back(source); }

void TDataSet::removeDataSource(TDataSource* source)
{
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

Variant TDataSet::FieldValues(const QString& name) const
{
    return FieldByName(name)->Value();
}

void TDataSet::bindFields()
{
    // A single persistent field is enough to stop default fields from being created; the dataset
    // then offers just the fields it was given.
    const bool persistent = std::any_of(m_fields.begin(), m_fields.end(),
                                        [](const TField* f) { return !f->m_defaultField; });
    if (!persistent) {
        for (const TFieldDef& def : m_fieldDefs) {
            TField* f = newDefaultField(def);
            f->m_defaultField = true;
            f->m_fieldName = def.Name;
            // One field class serves several types, so the type of the definition is set over it:
            // a ftGuid column gets a TStringField but still reports ftGuid.
            f->m_dataType = def.DataType;
            if (def.DataType == ftFixedWideChar)
                static_cast<TStringField*>(f)->SetFixedChar(true);
            // A text definition without a size keeps the default of the field class; other types
            // take the size as given, zero included.
            if (def.DataType == ftString || def.DataType == ftFixedChar || def.DataType == ftWideString ||
                def.DataType == ftFixedWideChar || def.DataType == ftGuid)
                f->m_size = def.Size > 0 ? def.Size : f->m_size;
            else
                f->m_size = def.Size;
            f->m_required = def.Required;
            addField(f);
        }
    }
    // Data fields get the column of their definition, the others get consecutive slots. For ID
    // (data), Total (calculated), Name (data) and City (lookup), Total gets slot 0, City slot 1,
    // and m_calcCount becomes 2.
    int slot = 0;
    for (TField* f : m_fields) {
        f->m_column = -1;
        f->m_calcSlot = -1;
        if (f->m_fieldKind == fkData) {
            const int col = m_fieldDefs.IndexOf(f->m_fieldName);
            // A persistent field whose column does not exist stops the opening; doOpen() catches
            // this and undoes the bindings made so far.
            if (col < 0)
                DatabaseError(QStringLiteral("Field '%1' not found").arg(f->m_fieldName));
            f->m_column = col;
        } else {
            f->m_calcSlot = slot++;
        }
    }
    m_calcCount = slot;
    m_hasCalc = slot > 0;
    // The cache exists only when there are calculated or lookup fields. calcValuesFor() divides by
    // its size and so must not be called without them.
    m_calcSlots.assign(m_hasCalc ? kCalcSlots : 0, CalcSlot());
    for (CalcSlot& s : m_calcSlots)
        s.values.assign(size_t(slot), Variant());
    invalidateCalc();
}

// ---------------------------------------------------------------- open and close

void TDataSet::SetActive(bool active)
{
    if (active == Active())
        return;
    // Fields and properties may still be unread at this point, so the opening is put off to
    // Loaded().
    if (IsLoading()) {
        m_openPending = active;
        return;
    }
    if (active)
        doOpen();
    else
        doClose();
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (m_openPending) {
        // Cleared before opening, so a failed open does not leave a request behind.
        m_openPending = false;
        doOpen();
    }
}

void TDataSet::doOpen()
{
    // Runs before anything is touched, so an exception from the handler leaves the dataset closed
    // as it was.
    if (BeforeOpen)
        BeforeOpen(this);
    m_rows.Reset(0);
    try {
        InternalOpen(m_fieldDefs, m_rows);
        // An InternalOpen() that finds no records may leave the column count unset, and it is then
        // taken from the definitions. With rows present the counts must agree, because fields find
        // their values by the position of their definition.
        if (m_rows.ColumnCount() != m_fieldDefs.Count()) {
            if (m_rows.RowCount() == 0)
                m_rows.Reset(m_fieldDefs.Count());
            else
                DatabaseError(QStringLiteral("The rows carry %1 columns for %2 field definitions")
                                  .arg(m_rows.ColumnCount()).arg(m_fieldDefs.Count()));
        }
        bindFields();
        m_natural.resize(size_t(m_rows.RowCount()));
        // Natural order starts as the order of loading: row numbers 0, 1, 2 and so on.
        std::iota(m_natural.begin(), m_natural.end(), 0);
        m_state = dsBrowse;
        m_filter.reset();
        if (m_filtered && !m_filterText.trimmed().isEmpty())
            m_filter = FilterExpression::Compile(m_filterText, *this, m_filterOptions);
        rebuildView();
    } catch (...) {
        // Any failure up to here, a bad filter or sort field included, goes back to the closed
        // state. No data source has been told of the opening yet, so none has to be told of the
        // failure.
        m_state = dsInactive;
        unbindFields();
        m_rows.Reset(0);
        m_natural.clear();
        m_view.clear();
        m_filter.reset();
        throw;
    }
    m_editValues.clear();
    m_modified = false;
    resetEdges();
    // Position -1 stands for no current record. An empty dataset is at both edges at once, so a
    // loop that runs until the end does not start.
    m_pos = RecordCount() > 0 ? 0 : -1;
    m_bof = true;
    m_eof = RecordCount() == 0;
    DataEvent(TDataEvent::UpdateState);
    DataEvent(TDataEvent::DataSetChange);
    if (AfterOpen)
        AfterOpen(this);
    // Opening counts as arriving on the first record, so AfterScroll follows AfterOpen, on an
    // empty dataset too.
    if (AfterScroll)
        AfterScroll(this);
}

void TDataSet::unbindFields()
{
    // removeField() changes the list, hence the copy. It also runs before the delete, so the field
    // is already detached when it is destroyed.
    for (TField* f : std::vector<TField*>(m_fields.m_fields)) {
        if (f->m_defaultField) {
            removeField(f);
            delete f;
        } else {
            f->m_column = -1;
            f->m_calcSlot = -1;
        }
    }
}

void TDataSet::doClose()
{
    if (BeforeClose)
        BeforeClose(this);
    // A pending edit is dropped here and not posted; a caller that wants to keep it must call
    // Post() before closing. Cancel() comes while the rows are still there, since its events make
    // controls read them.
    if (m_state == dsEdit || m_state == dsInsert)
        Cancel();
    InternalClose();
    unbindFields();
    m_state = dsInactive;
    m_rows.Reset(0);
    m_natural.clear();
    m_view.clear();
    m_useView = false;
    m_filter.reset();
    m_calcSlots.clear();
    m_pos = -1;
    m_bof = m_eof = true;
    // The events come after everything is cleared, so listeners that ask find a closed dataset
    // with no records.
    DataEvent(TDataEvent::UpdateState);
    DataEvent(TDataEvent::DataSetChange);
    if (AfterClose)
        AfterClose(this);
}

// ---------------------------------------------------------------- order and position

void TDataSet::rebuildView()
{
    const QStringList sortNames = splitNames(m_sortFields);
    // Without filter and sort the natural order serves directly and m_view stays empty. Code that
    // needs the order must therefore choose by m_useView.
    m_useView = m_filter != nullptr || !sortNames.isEmpty();
    m_view.clear();
    if (!m_useView)
        return;
    m_view.reserve(m_natural.size());
    if (m_filter) {
        // Rows are tested in natural order and keep it, which is the final order when no sort is
        // set.
        for (int r : m_natural)
            if (m_filter->Matches(m_rows.Row(r)))
                m_view.push_back(r);
    } else {
        m_view = m_natural;
    }
    if (!sortNames.isEmpty()) {
        std::vector<int> cols;
        for (const QString& n : sortNames) {
            TField* f = FieldByName(n);
            // Sorting reads stored columns directly, so calculated and lookup fields, whose column
            // is -1, are refused. The throw leaves m_view unsorted, and the callers have to
            // restore a usable state.
            if (f->m_column < 0)
                DatabaseError(QStringLiteral("Field '%1' cannot be used in an index").arg(n));
            cols.push_back(f->m_column);
        }
        // Later columns count only when the earlier ones tie: "City;Name" orders by name within a
        // city. The stable sort keeps records that tie on all columns in natural order.
        std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
            for (int c : cols) {
                const int cmp = compareValues(m_rows.Value(a, c), m_rows.Value(b, c));
                if (cmp != 0)
                    return cmp < 0;
            }
            return false;
        });
    }
    invalidateCalc();
}

int TDataSet::RecordCount() const
{
    if (!Active())
        return 0;
    return int(m_useView ? m_view.size() : m_natural.size());
}

int TDataSet::readRow() const
{
    // Turns the position into a row number: with an order of 4, 0, 3 and m_pos 1 the row is 0.
    // Without a current record the answer is -1. During an insert it is still the record that was
    // current before.
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    return m_pos >= 0 && m_pos < int(order.size()) ? order[size_t(m_pos)] : -1;
}

int TDataSet::CurrentRow() const
{
    return readRow();
}

int TDataSet::RecNo() const
{
    if (!Active())
        return 0;
    // A new record has no place in the order until it is posted, so it has no number. An empty
    // dataset gives 0, since m_pos is then -1.
    if (m_state == dsInsert)
        return -1;
    return m_pos + 1;
}

void TDataSet::resetEdges()
{
    m_bof = m_eof = false;
}

void TDataSet::checkBrowseOrOpen()
{
    CheckActive();
    // Moving away ends an edit: a modified record is posted, an untouched one cancelled. A failing
    // post throws, and the cursor stays where it is.
    CheckBrowseMode();
}

void TDataSet::setCursor(int pos, bool fireScroll)
{
    // Fires while m_pos still names the old record, so the handler can read it or stop the move by
    // throwing. The edge flags are left to the callers.
    if (fireScroll && BeforeScroll)
        BeforeScroll(this);
    m_pos = pos;
    // Arriving on a record computes its calculated fields afresh: handlers read state outside
    // the row (the company, other datasets) that may have changed since the last visit.
    invalidateCalc();
    DataEvent(TDataEvent::DataSetScroll);
    if (fireScroll && AfterScroll)
        AfterScroll(this);
}

void TDataSet::First()
{
    checkBrowseOrOpen();
    const int n = RecordCount();
    setCursor(n > 0 ? 0 : -1, true);
    m_bof = true;
    m_eof = n == 0;
}

void TDataSet::Last()
{
    checkBrowseOrOpen();
    const int n = RecordCount();
    // On an empty dataset n - 1 is -1, which is the value for no current record.
    setCursor(n - 1, true);
    m_eof = true;
    m_bof = n == 0;
}

int TDataSet::MoveBy(int distance)
{
    checkBrowseOrOpen();
    const int n = RecordCount();
    if (distance == 0 || n == 0) {
        if (n == 0)
            m_bof = m_eof = true;
        return 0;
    }
    // Out of 5 records at position 3, a distance of 4 aims at 7, is cut to 4, returns 1 and sets
    // m_eof. From position 4, Next() aims at 5, moves by 0 and sets m_eof without a scroll event,
    // which is how a loop over the records ends.
    int target = m_pos + distance;
    bool hitEnd = false, hitStart = false;
    if (target >= n) {
        target = n - 1;
        hitEnd = true;
    } else if (target < 0) {
        target = 0;
        hitStart = true;
    }
    const int moved = target - m_pos;
    if (moved != 0)
        setCursor(target, true);
    m_eof = hitEnd;
    m_bof = hitStart;
    return moved;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

void TDataSet::SetRecNo(int recNo)
{
    checkBrowseOrOpen();
    const int n = RecordCount();
    if (n == 0)
        return;
    // Numbers out of range go to the nearest record: with 10 records, 99 becomes position 9 and 0
    // becomes position 0.
    const int target = std::clamp(recNo, 1, n) - 1;
    if (target != m_pos)
        setCursor(target, true);
    // Both flags are cleared even on the first or last record, because they tell of a move that
    // met the edge, not of the position.
    m_bof = m_eof = false;
}

// ---------------------------------------------------------------- locate and lookup

bool TDataSet::rowMatches(int row, const std::vector<TField*>& fields, const Variant& keyValues,
                          TLocateOptions options) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        // A single key field takes a plain value or an array of one; several fields need an array,
        // read from its lower bound.
        const Variant& key = fields.size() == 1 && !keyValues.IsArray() ? keyValues : keyValues[int(i) + keyValues.LowBound()];
        TField* f = fields[i];
        const Variant& v = m_rows.Value(row, f->m_column);
        const bool vn = v.IsEmptyOrNull(), kn = key.IsEmptyOrNull();
        // A null matches another null and nothing else; it does not equal an empty text or zero.
        if (vn || kn) {
            if (vn != kn)
                return false;
            continue;
        }
        // Text on either side makes it a text comparison, so the key "5" finds the number 5.
        // Trailing blanks are ignored on both sides.
        if (isTextField(f) || v.IsString() || key.IsString()) {
            const QString a = trimRightBlanks(v.ToString());
            const QString b = trimRightBlanks(key.ToString());
            const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            // With loPartialKey the stored text has to begin with the key, so "Sm" finds "Smith";
            // the case rule applies to both forms.
            if ((options & loPartialKey) ? !a.startsWith(b, cs) : a.compare(b, cs) != 0)
                return false;
        } else if (v.BaseType() == varDate || key.BaseType() == varDate) {
            if (v.ToDate() != key.ToDate())
                return false;
        } else if (!(v == key)) {
            return false;
        }
    }
    return true;
}

int TDataSet::locateIndex(const QString& keyFields, const Variant& keyValues, TLocateOptions options) const
{
    CheckActive();
    std::vector<TField*> fields;
    for (const QString& n : splitNames(keyFields)) {
        TField* f = FieldByName(n);
        // The search compares stored columns, which calculated and lookup fields do not have.
        if (f->m_column < 0)
            DatabaseError(QStringLiteral("Field '%1' cannot be used in a search").arg(n));
        fields.push_back(f);
    }
    if (fields.empty())
        DatabaseError(QStringLiteral("No key fields given"));
    if (fields.size() > 1 && (!keyValues.IsArray() || keyValues.Count() != int(fields.size())))
        DatabaseError(QStringLiteral("%1 key values expected for '%2'").arg(fields.size()).arg(keyFields));
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    // The scan follows the current order, so the first match is the first one shown and a record
    // hidden by the filter is not found. The result is a position in that order, not a row number.
    for (size_t i = 0; i < order.size(); ++i)
        if (rowMatches(order[i], fields, keyValues, options))
            return int(i);
    return -1;
}

bool TDataSet::Locate(const QString& keyFields, const Variant& keyValues, TLocateOptions options)
{
    checkBrowseOrOpen();
    const int i = locateIndex(keyFields, keyValues, options);
    // A miss leaves the cursor in place, but an edit under way has been ended by then, since that
    // happens before the search.
    if (i < 0)
        return false;
    setCursor(i, true);
    m_bof = m_eof = false;
    return true;
}

Variant TDataSet::Lookup(const QString& keyFields, const Variant& keyValues, const QString& resultFields)
{
    // Works beside the cursor: nothing moves, no event is sent and an edit goes on. Without a
    // match the result is null.
    const int i = locateIndex(keyFields, keyValues, 0);
    if (i < 0)
        return Variant::Null();
    // Turns the found position into a row number and makes the field reads below use that row
    // until the function ends, also ahead of a pending edit.
    const PeekRow peek(m_peekRow, (m_useView ? m_view : m_natural)[size_t(i)]);
    const QStringList names = splitNames(resultFields);
    // One result field gives its plain value, several give an array in the order they were named.
    if (names.size() == 1)
        return FieldByName(names[0])->Value();
    std::vector<Variant> values;
    for (const QString& n : names)
        values.push_back(FieldByName(n)->Value());
    return Variant::ArrayOf(values);
}

// ---------------------------------------------------------------- editing

void TDataSet::Edit()
{
    CheckActive();
    // Asking again during an edit changes nothing, so callers need not check the state first.
    if (m_state == dsEdit || m_state == dsInsert)
        return;
    if (RecordCount() == 0) {
        Append();
        return;
    }
    if (BeforeEdit)
        BeforeEdit(this);
    // The edit works on a copy; the stored row stays as it was until Post(), so Cancel() has
    // nothing to restore but the state.
    const Variant* row = m_rows.Row(readRow());
    m_editValues.assign(row, row + m_rows.ColumnCount());
    m_editRow = readRow();
    // An empty m_editCalc means not computed yet; the next read of a calculated field fills it.
    m_editCalc.clear();
    m_modified = false;
    m_state = dsEdit;
    DataEvent(TDataEvent::UpdateState);
    if (AfterEdit)
        AfterEdit(this);
}

void TDataSet::Insert()
{
    checkBrowseOrOpen();
    if (BeforeInsert)
        BeforeInsert(this);
    const int row = readRow();
    if (row < 0) {
        m_insertPos = int(m_natural.size());
    } else {
        // The new record goes before the current one in natural order, also when a sorted view is
        // shown. If the natural order is 0, 1, 2 and row 1 is current, the place is 1.
        auto it = std::find(m_natural.begin(), m_natural.end(), row);
        m_insertPos = int(it - m_natural.begin());
    }
    m_editValues.assign(size_t(m_rows.ColumnCount()), Variant::Null());
    // Tells InternalPost() and fieldValue() that there is no stored row behind the buffer.
    m_editRow = -1;
    m_editCalc.clear();
    m_modified = false;
    // The state has to be set before OnNewRecord, because a handler that fills in defaults goes
    // through setFieldValue(), which refuses values outside edit and insert.
    m_state = dsInsert;
    if (OnNewRecord)
        OnNewRecord(this);
    DataEvent(TDataEvent::UpdateState);
    if (AfterInsert)
        AfterInsert(this);
}

void TDataSet::Append()
{
    Insert();
    // Insert() chose the place before the current record; Post() reads it later, so setting it to
    // the end here makes this an append.
    m_insertPos = int(m_natural.size());
}

void TDataSet::ClearFields()
{
    if (m_state != dsEdit && m_state != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    // The buffer is filled directly, so the fields' OnValidate and OnChange do not run; one
    // RecordChange event covers them all.
    std::fill(m_editValues.begin(), m_editValues.end(), Variant::Null());
    m_editCalc.clear();
    m_modified = true;
    DataEvent(TDataEvent::RecordChange);
}

void TDataSet::Post()
{
    CheckActive();
    if (m_state != dsEdit && m_state != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (BeforePost)
        BeforePost(this);
    // Checked after BeforePost, which may still supply values. Fields without a column are passed
    // over. The throw leaves the edit open with its values, so the user can go on.
    for (TField* f : m_fields)
        if (f->m_column >= 0 && f->m_required && m_editValues[size_t(f->m_column)].IsEmptyOrNull())
            throw EDatabaseError(QStringLiteral("Field '%1' must have a value").arg(f->DisplayName()));
    // Comes before any change to the rows: a descendant may adjust the values, or refuse by
    // throwing, and the edit then stays open.
    InternalPost(m_editValues, m_editRow);
    int row = m_editRow;
    if (m_state == dsEdit) {
        Variant* dst = m_rows.Row(row);
        std::move(m_editValues.begin(), m_editValues.end(), dst);
    } else {
        row = m_rows.AppendRow(std::move(m_editValues));
        // New rows go to the end of m_rows, which leaves existing row numbers alone; only the list
        // gives the place. With rows 0, 1, 2 and place 1, the new row 3 makes it 0, 3, 1, 2.
        m_natural.insert(m_natural.begin() + std::clamp(m_insertPos, 0, int(m_natural.size())), row);
    }
    m_editValues.clear();
    m_editCalc.clear();
    m_state = dsBrowse;
    m_modified = false;
    if (m_useView) {
        // The new values may move the record in the sort order or make the filter drop it.
        rebuildView();
    }
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    auto it = std::find(order.begin(), order.end(), row);
    // The cursor follows the posted record. If the filter now hides it, the position is kept but
    // limited to the last record: 4 becomes 3 when four records remain, and -1 when none do.
    if (it != order.end())
        m_pos = int(it - order.begin());
    else
        m_pos = std::min(m_pos, int(order.size()) - 1);
    m_bof = m_eof = order.empty();
    invalidateCalc();
    DataEvent(TDataEvent::UpdateState);
    DataEvent(TDataEvent::DataSetChange);
    if (AfterPost)
        AfterPost(this);
}

void TDataSet::Cancel()
{
    if (m_state != dsEdit && m_state != dsInsert)
        return;
    if (BeforeCancel)
        BeforeCancel(this);
    m_editValues.clear();
    m_editCalc.clear();
    m_state = dsBrowse;
    m_modified = false;
    DataEvent(TDataEvent::UpdateState);
    // Needed even though no row changed, because controls may be showing the values just thrown
    // away. The position was not touched by the edit, so the earlier record is current again.
    DataEvent(TDataEvent::DataSetChange);
    if (AfterCancel)
        AfterCancel(this);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (m_state == dsEdit || m_state == dsInsert) {
        // Gives controls the chance to write text they still hold into their field. That sets
        // m_modified, so it must come before the choice between posting and cancelling.
        DataEvent(TDataEvent::CheckBrowseMode);
        if (m_modified)
            Post();
        else
            Cancel();
    }
}

void TDataSet::Delete()
{
    CheckActive();
    // A record not yet posted exists only in the buffer, so deleting it means cancelling the
    // insert.
    if (m_state == dsInsert) {
        Cancel();
        return;
    }
    if (RecordCount() == 0)
        DatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (BeforeDelete)
        BeforeDelete(this);
    if (m_state == dsEdit)
        Cancel();
    const int row = readRow();
    // Called before the lists change, so an exception from a descendant leaves the record in
    // place.
    InternalDelete(row);
    // Only the lists lose the row; its values stay in m_rows, so the numbers of other rows and
    // bookmarks to them remain right.
    m_natural.erase(std::find(m_natural.begin(), m_natural.end(), row));
    if (m_useView)
        m_view.erase(std::find(m_view.begin(), m_view.end(), row));
    const int n = RecordCount();
    // The following record slides into the same position. After the last of three is deleted,
    // position 2 becomes 1; after the only one, 0 becomes -1.
    if (m_pos >= n)
        m_pos = n - 1;
    m_bof = n == 0;
    m_eof = n == 0;
    invalidateCalc();
    DataEvent(TDataEvent::DataSetChange);
    if (AfterDelete)
        AfterDelete(this);
    if (AfterScroll)
        AfterScroll(this);
}

// By default a change stays in memory; a descendant overrides these two to carry it further.
void TDataSet::InternalPost(std::vector<Variant>&, int) {}
void TDataSet::InternalDelete(int) {}

void TDataSet::Resync()
{
    CheckActive();
    const int row = readRow();
    // Drops row numbers that m_rows no longer holds, which the view would otherwise read past the
    // end. Rows added to m_rows are not picked up here.
    m_natural.erase(std::remove_if(m_natural.begin(), m_natural.end(),
                                   [&](int r) { return r >= m_rows.RowCount(); }),
                    m_natural.end());
    rebuildView();
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    auto it = std::find(order.begin(), order.end(), row);
    // The cursor stays with its row if it is still in the order, else goes to the first record, or
    // to -1 when none is left.
    m_pos = it != order.end() ? int(it - order.begin()) : (order.empty() ? -1 : 0);
    invalidateCalc();
    DataEvent(TDataEvent::DataSetChange);
}

// ---------------------------------------------------------------- bookmarks

TBookmark TDataSet::GetBookmark() const
{
    TBookmark b;
    // A bookmark keeps the row number and not the position, so it still finds its record after a
    // sort or an insert. A record being inserted has no row to keep.
    if (Active() && m_state != dsInsert)
        b.Row = readRow();
    return b;
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    if (!Active() || bookmark.Row < 0)
        return false;
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    // A record hidden by the current filter counts as invalid, although its row still exists.
    return std::find(order.begin(), order.end(), bookmark.Row) != order.end();
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    checkBrowseOrOpen();
    // The order is chosen after the pending edit has been ended, because posting may have rebuilt
    // it and changed positions.
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    auto it = std::find(order.begin(), order.end(), bookmark.Row);
    if (bookmark.Row < 0 || it == order.end())
        DatabaseError(QStringLiteral("Record not found"));
    setCursor(int(it - order.begin()), true);
    m_bof = m_eof = false;
}

// ---------------------------------------------------------------- controls

void TDataSet::EnableControls()
{
    // Surplus calls are ignored, so the count cannot fall below zero and upset a later pair.
    if (m_disableCount == 0)
        return;
    // Calls nest: after two disables the first enable takes the count to 1 and stays silent, the
    // second sends one DataSetChange for whatever was held back.
    if (--m_disableCount == 0 && m_pendingChange) {
        m_pendingChange = false;
        DataEvent(TDataEvent::DataSetChange);
    }
}

void TDataSet::DataEvent(TDataEvent event, TField* field)
{
    if (m_disableCount > 0) {
        // Neither the kind of event nor its field is kept, so the later notification has to be the
        // broad one.
        m_pendingChange = true;
        return;
    }
    // A handler may attach or detach sources while the event is sent, hence the copy.
    for (TDataSource* s : std::vector<TDataSource*>(m_sources))
        s->dataEvent(event, field);
}

// ---------------------------------------------------------------- filter and sort

void TDataSet::SetFilter(const QString& text)
{
    if (text == m_filterText)
        return;
    // With the dataset closed or the filter off the text is only stored, so a mistake in it shows
    // up when the filter is first compiled.
    if (Active() && m_filtered)
        refilter(text, true, m_filterOptions);
    else
        m_filterText = text;
}

void TDataSet::SetFiltered(bool filtered)
{
    if (filtered == m_filtered)
        return;
    if (Active())
        refilter(m_filterText, filtered, m_filterOptions);
    else
        m_filtered = filtered;
}

// Compiles first, so a filter that does not parse changes nothing.
void TDataSet::refilter(const QString& text, bool filtered, TFilterOptions options)
{
    // A pending edit is finished under the old filter, before the records change places.
    CheckBrowseMode();
    std::unique_ptr<FilterExpression> compiled;
    // Blank text with the filter switched on means no filter, and all records are shown.
    if (filtered && !text.trimmed().isEmpty())
        compiled = FilterExpression::Compile(text, *this, options);
    m_filterText = text;
    m_filtered = filtered;
    m_filterOptions = options;
    m_filter = std::move(compiled);
    rebuildView();
    // The old position means nothing in the new order, so the cursor goes to the first record; the
    // DataSetChange that follows tells controls that the set of records has changed too.
    First();
    DataEvent(TDataEvent::DataSetChange);
}

void TDataSet::SetFilterOptions(TFilterOptions options)
{
    if (options == m_filterOptions)
        return;
    if (Active() && m_filtered)
        refilter(m_filterText, true, options);
    else
        m_filterOptions = options;
}

void TDataSet::SetSortFields(const QString& names)
{
    if (names == m_sortFields)
        return;
    if (!Active()) {
        m_sortFields = names;
        return;
    }
    CheckBrowseMode();
    const QString old = m_sortFields;
    m_sortFields = names;
    // Read after CheckBrowseMode(), which may post and move the record; the row number then serves
    // to find it again in the new order.
    const int row = readRow();
    try {
        rebuildView();
    } catch (...) {
        // A name that cannot be sorted by brings back the earlier sort fields and rebuilds their
        // order before the error goes on, so the dataset remains usable.
        m_sortFields = old;
        rebuildView();
        throw;
    }
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    auto it = std::find(order.begin(), order.end(), row);
    m_pos = it != order.end() ? int(it - order.begin()) : (order.empty() ? -1 : 0);
    DataEvent(TDataEvent::DataSetChange);
}

// ---------------------------------------------------------------- field values

const Variant& TDataSet::fieldValue(const TField& field)
{
    // The sources are tried in a fixed order: a calculation under way, a peeked row, the edit
    // buffer, the current row. The result refers into that storage, so a caller must copy it
    // before changing the dataset.
    if (field.m_column >= 0) {
        const size_t col = size_t(field.m_column);
        // A calculation for a record in edit has m_calcRow -1 and reads the buffer, so its results
        // follow the values just typed.
        if (m_state == dsCalcFields)
            return m_calcRow >= 0 ? m_rows.Value(m_calcRow, int(col)) : m_editValues[col];
        if (m_peekRow >= 0)
            return m_rows.Value(m_peekRow, int(col));
        if (m_state == dsEdit || m_state == dsInsert)
            return m_editValues[col];
        const int row = readRow();
        return row < 0 ? nullValue() : m_rows.Value(row, int(col));
    }
    if (field.m_calcSlot >= 0) {
        const size_t slot = size_t(field.m_calcSlot);
        // A handler reading a calculated field sees the values being built, so it can use one it
        // has already set.
        if (m_state == dsCalcFields)
            return (*m_calcTarget)[slot];
        if (m_peekRow >= 0)
            return calcValuesFor(m_peekRow)[slot];
        if (m_state == dsEdit || m_state == dsInsert) {
            // Computed on the first read after a change and kept for the others.
            if (m_editCalc.empty()) {
                m_editCalc.assign(size_t(m_calcCount), Variant::Null());
                computeCalc(-1, m_editCalc);
            }
            return m_editCalc[slot];
        }
        const int row = readRow();
        return row < 0 ? nullValue() : calcValuesFor(row)[slot];
    }
    return nullValue();
}

void TDataSet::setFieldValue(TField& field, const Variant& value)
{
    CheckActive();
    if (field.m_column < 0 && field.m_calcSlot < 0)
        DatabaseError(QStringLiteral("Field '%1' is not bound").arg(field.DisplayName()));
    // During a calculation only calculated and lookup fields may be set. The value goes straight
    // into the set being built, without an edit, handlers or events.
    if (m_state == dsCalcFields) {
        if (field.m_calcSlot < 0)
            throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field.DisplayName()));
        (*m_calcTarget)[size_t(field.m_calcSlot)] = value;
        return;
    }
    if (m_state != dsEdit && m_state != dsInsert)
        DatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    if (field.m_readOnly || field.m_calcSlot >= 0)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(field.DisplayName()));
    // Runs before the value is stored, so a handler that throws leaves the buffer unchanged.
    if (field.OnValidate)
        field.OnValidate(&field);
    m_editValues[size_t(field.m_column)] = value;
    m_modified = true;
    // Dropped before OnChange, so that a handler reading a calculated field gets one based on the
    // new value.
    m_editCalc.clear();
    if (field.OnChange)
        field.OnChange(&field);
    DataEvent(TDataEvent::FieldChange, &field);
}

std::vector<Variant>& TDataSet::calcValuesFor(int row)
{
    // Rows share slots by remainder: with 64 slots, rows 6 and 70 both use slot 6 and push each
    // other out. The returned reference holds only until another row takes the slot.
    CalcSlot& slot = m_calcSlots[size_t(row) % m_calcSlots.size()];
    if (slot.row != row || slot.generation != m_calcGeneration) {
        // Marked before computing so that a handler reading its own fields does not recurse.
        slot.row = row;
        slot.generation = m_calcGeneration;
        try {
            computeCalc(row, slot.values);
        } catch (...) {
            // No row has the number -2, so a failed calculation is tried again at the next read
            // and not taken for a result.
            slot.row = -2;
            throw;
        }
    }
    return slot.values;
}

void TDataSet::computeCalc(int row, std::vector<Variant>& target)
{
    std::fill(target.begin(), target.end(), Variant::Null());
    // Saved so that the state from before, browse or edit, comes back afterwards, on the normal
    // way out and after an exception.
    const TDataSetState saved = m_state;
    std::vector<Variant>* savedTarget = m_calcTarget;
    const int savedRow = m_calcRow;
    m_state = dsCalcFields;
    m_calcTarget = &target;
    m_calcRow = row;
    auto restore = [&] {
        m_state = saved;
        m_calcTarget = savedTarget;
        m_calcRow = savedRow;
    };
    try {
        // Lookup fields are filled before OnCalcFields runs, so the handler can use them. One
        // without an open lookup dataset stays null.
        for (TField* f : m_fields) {
            if (f->m_fieldKind != fkLookup || !f->m_lookupDataSet || !f->m_lookupDataSet->Active())
                continue;
            const QStringList keys = splitNames(f->m_keyFields);
            if (keys.isEmpty() || f->m_lookupResultField.isEmpty())
                continue;
            Variant keyValues;
            bool anyNull = false;
            if (keys.size() == 1) {
                keyValues = FieldByName(keys[0])->Value();
                anyNull = keyValues.IsNull();
            } else {
                std::vector<Variant> values;
                for (const QString& k : keys) {
                    values.push_back(FieldByName(k)->Value());
                    anyNull = anyNull || values.back().IsNull();
                }
                keyValues = Variant::ArrayOf(values);
            }
            // A key with a null part refers to no record, so the field stays null and no search is
            // made.
            if (anyNull)
                continue;
            // For a key field CustNo holding 7, the lookup dataset is searched for 7 in its own
            // key field and gives the result field of that record, without moving its cursor.
            const Variant result = f->m_lookupDataSet->Lookup(f->m_lookupKeyFields, keyValues, f->m_lookupResultField);
            target[size_t(f->m_calcSlot)] = result.IsEmptyOrNull() ? Variant::Null() : f->Coerce(result);
        }
        if (OnCalcFields)
            OnCalcFields(this);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void TDataSet::CalculateFields()
{
    CheckActive();
    if (!m_hasCalc)
        return;
    if (m_state == dsEdit || m_state == dsInsert) {
        m_editCalc.assign(size_t(m_calcCount), Variant::Null());
        computeCalc(-1, m_editCalc);
        return;
    }
    const int row = readRow();
    if (row < 0)
        return;
    CalcSlot& slot = m_calcSlots[size_t(row) % m_calcSlots.size()];
    // Marks the slot as stale, so the values are computed even if the cached ones still count as
    // current.
    slot.row = -2;
    calcValuesFor(row);
}

Variant TDataSet::ValueAt(int recIndex, TField* field)
{
    CheckActive();
    // The index is checked before the peek begins, so a bad one throws with m_peekRow unchanged.
    // The peek reads the stored row, even for the record being edited.
    const PeekRow peek(m_peekRow, orderRow(recIndex));
    return field->Value();
}

QString TDataSet::DisplayTextAt(int recIndex, TField* field)
{
    CheckActive();
    // Looked up first, so an index out of range throws in edit state as well.
    const int row = orderRow(recIndex);
    // The record being edited shows its pending values.
    if ((m_state == dsEdit || m_state == dsInsert) && recIndex == m_pos && m_peekRow < 0)
        return field->DisplayText();
    // With position 3 in edit, index 3 has been answered from the buffer above, and index 4 gets
    // here and reads its stored row.
    const PeekRow peek(m_peekRow, row);
    return field->DisplayText();
}

int TDataSet::orderRow(int recIndex) const
{
    const std::vector<int>& order = m_useView ? m_view : m_natural;
    // Guards the access below. On an empty dataset every index is refused, 0 included.
    if (recIndex < 0 || recIndex >= int(order.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(recIndex));
    return order[size_t(recIndex)];
}
