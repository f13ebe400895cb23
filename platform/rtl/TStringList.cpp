/*
 * Holds an ordered list of texts that can also be read and written as lines, delimited text,
 * "name=value" entries or a file. The bulk loaders hand each item to Add, so a sorted list places
 * it by its order and applies its duplicate rule whatever the source. compare() is the one rule
 * for equality and order, shared by sorting, searching and name lookup. Find is a binary search
 * over that order, which is why a sorted list refuses SetStrings and Insert and is sorted again
 * when case sensitivity changes.
 */
#include "rtl/TStringList.h"

#include "rtl/WholeFile.h"
#include "rtl/WindowsPath.h"
#include "rtl/WindowsText_p.h"

#include <QFile>

#include <algorithm>

namespace {

// Codes 0 to 32; a non-breaking space (160) is an ordinary character here.
bool isBlankOrControl(QChar c) { return c.unicode() <= 32; }

} // namespace

TStringList::TStringList(std::initializer_list<QString> items)
{
    for (const QString& s : items)
        m_items.append(s);
}

void TStringList::checkIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

const QString& TStringList::Strings(int index) const
{
    checkIndex(index);
    return m_items[index];
}

void TStringList::SetStrings(int index, const QString& value)
{
    // A text put at a chosen place could break the order that Find depends on.
    if (m_sorted)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    checkIndex(index);
    m_items[index] = value;
}

int TStringList::compare(const QString& a, const QString& b) const
{
    return a.compare(b, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

int TStringList::insertSorted(const QString& s)
{
    int index = 0;
    // Find sets index in either case: to the match, or to the place where the text belongs.
    if (Find(s, index)) {
        // The item already there stays as spelled: without case sensitivity, adding "ABC" to a
        // list holding "abc" changes nothing and returns the index of "abc".
        if (m_duplicates == TDuplicates::dupIgnore)
            return index;
        if (m_duplicates == TDuplicates::dupError)
            throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
    // With duplicates accepted, the new text goes in front of its equals, since Find gives the
    // first of them.
    m_items.insert(index, s);
    return index;
}

int TStringList::Add(const QString& s)
{
    if (m_sorted)
        return insertSorted(s);
    m_items.append(s);
    return Count() - 1;
}

void TStringList::AddStrings(const TStringList& other)
{
    for (const QString& s : other.m_items)
        Add(s);
}

void TStringList::Insert(int index, const QString& s)
{
    if (m_sorted)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    // Not checkIndex, because index == Count() is valid here and appends.
    if (index < 0 || index > Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    m_items.insert(index, s);
}

void TStringList::Delete(int index)
{
    checkIndex(index);
    m_items.removeAt(index);
}

void TStringList::Exchange(int a, int b)
{
    checkIndex(a);
    checkIndex(b);
    m_items.swapItemsAt(a, b);
}

void TStringList::Assign(const TStringList& other)
{
    if (this != &other)
        *this = other;
}

int TStringList::IndexOf(const QString& s) const
{
    if (m_sorted) {
        int index = 0;
        return Find(s, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (compare(m_items[i], s) == 0)
            return i;
    return -1;
}

// With duplicates accepted the first of equal texts is found, as the platform does.
bool TStringList::Find(const QString& s, int& index) const
{
    // The items must already be in compare() order. Without a match, lo ends at the insertion
    // point: for "d" in a, c, e the search goes to c, then e, and gives index 2.
    int lo = 0, hi = Count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = compare(m_items[mid], s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                // Where duplicates are not accepted one match is enough: lo = mid with hi = mid -
                // 1 ends the loop at the match. Otherwise the search goes on to the left: in a, b,
                // b, c it hits index 1, rules out index 0 and gives 1.
                if (m_duplicates != TDuplicates::dupAccept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

void TStringList::Sort()
{
    // Stable, so texts that compare equal but differ in case keep their relative order.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [this](const QString& a, const QString& b) { return compare(a, b) < 0; });
}

void TStringList::SetSorted(bool sorted)
{
    // Sorts on the change from unsorted to sorted. Equal items already in the list stay, as the
    // duplicate rule acts on Add; switching sorting off leaves the present order.
    if (sorted && !m_sorted)
        Sort();
    m_sorted = sorted;
}

void TStringList::SetCaseSensitive(bool cs)
{
    m_caseSensitive = cs;
    // The order differs between the two modes, so a binary search over the old one could miss
    // items.
    if (m_sorted)
        Sort();
}

QString TStringList::Text() const
{
    QString out;
    // The break follows every item, the last included, so an empty list gives an empty text and a
    // single empty item gives one break.
    for (const QString& s : m_items)
        out += s + m_lineBreak;
    return out;
}

void TStringList::SetText(const QString& text)
{
    m_items.clear();
    for (const QString& line : SplitLines(text))
        Add(line);
}

QString TStringList::DelimitedText() const
{
    // A lone empty item is written as two quotes; as plain empty text it would be read back as a
    // list with no items.
    if (Count() == 1 && m_items[0].isEmpty())
        return QString(2, m_quoteChar);
    QString out;
    for (int i = 0; i < Count(); ++i) {
        const QString& s = m_items[i];
        // Quotes exactly what SetDelimitedText would otherwise split or misread. Blanks count
        // unless the delimiter is strict, because they too separate items then.
        const bool quote = std::any_of(s.begin(), s.end(), [this](QChar c) {
            return c == m_quoteChar || c == m_delimiter || (!m_strictDelimiter && isBlankOrControl(c));
        });
        if (i > 0)
            out += m_delimiter;
        if (quote) {
            QString q = s;
            // Inner quotes are doubled, so with '"' as the quote a"b is written as "a""b".
            q.replace(m_quoteChar, QString(2, m_quoteChar));
            out += m_quoteChar + q + m_quoteChar;
        } else {
            out += s;
        }
    }
    return out;
}

// A quoted item ends at its closing quote (a doubled quote stands for one); whatever follows
// it before the next separator is an item of its own. A delimiter at the very end adds an
// empty item.
void TStringList::SetDelimitedText(const QString& text)
{
    // Unless the delimiter is strict, blanks separate items as well: with ',' and '"', the text a
    // b,"c d", gives a, b, c d and an empty item. With a strict delimiter, a b stays one item.
    m_items.clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        if (!m_strictDelimiter)
            while (i < n && isBlankOrControl(text[i]))   // U+0000 too, or the item scanner never moves
                ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (text[i] == m_quoteChar) {
            ++i;
            while (i < n) {
                if (text[i] == m_quoteChar) {
                    // The pair is consumed together, so its second quote is not taken for the
                    // closing one. A quoted item with no closing quote runs to the end of the
                    // text.
                    if (i + 1 < n && text[i + 1] == m_quoteChar) {
                        item += m_quoteChar;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const qsizetype start = i;
            // A quote after the first character is plain text here, so a"b is read as one item.
            while (i < n && text[i] != m_delimiter && (m_strictDelimiter || !isBlankOrControl(text[i])))
                ++i;
            item = text.mid(start, i - start);
        }
        Add(item);
        skipBlanks();
        // The delimiter is optional at this point: after a blank or a closing quote the next item
        // may follow directly.
        if (i < n && text[i] == m_delimiter) {
            if (i + 1 == n)
                Add(QString());
            ++i;
            skipBlanks();
        }
    }
}

QString TStringList::CommaText() const
{
    TStringList copy;
    // The copy has the default delimiter settings, so this list's own do not affect the result.
    // Taking the items directly keeps their order and duplicates.
    copy.m_items = m_items;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString& text)
{
    // Parsed with default settings in a separate list, then passed through this list's Add so that
    // its sorting and duplicate rule apply.
    TStringList parsed;
    parsed.SetDelimitedText(text);
    m_items.clear();
    for (const QString& s : parsed.m_items)
        Add(s);
}

QString TStringList::Names(int index) const
{
    const QString& s = Strings(index);
    // The first separator divides the line: with '=', a=b=c has the name a and the value b=c. A
    // line without one has neither.
    const qsizetype at = s.indexOf(m_nameValueSeparator);
    return at < 0 ? QString() : s.left(at);
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString& s = Strings(index);
    const qsizetype at = s.indexOf(m_nameValueSeparator);
    return at < 0 ? QString() : s.mid(at + 1);
}

int TStringList::IndexOfName(const QString& name) const
{
    // A linear scan even when sorted, as the order is that of whole lines and not of names. Lines
    // without a separator are skipped, so they do not match an empty name.
    for (int i = 0; i < Count(); ++i) {
        const QString& s = m_items[i];
        const qsizetype at = s.indexOf(m_nameValueSeparator);
        if (at >= 0 && compare(s.left(at), name) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Values(const QString& name) const
{
    const int i = IndexOfName(name);
    // An absent name and an empty value both give an empty text; IndexOfName tells them apart.
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::SetValues(const QString& name, const QString& value)
{
    const int i = IndexOfName(name);
    // Setting an empty value removes the entry, so an "a=" line can come from Add or a load but
    // not from here.
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const QString line = name + m_nameValueSeparator + value;
    if (i < 0) {
        Add(line);
    } else if (m_sorted) {
        // The new value can change where the line sorts, so it is taken out and added again
        // instead of being replaced in place.
        m_items.removeAt(i);
        Add(line);
    } else {
        m_items[i] = line;
    }
}

void TStringList::SaveToFile(const QString& fileName) const
{
    QString why;
    // The message names the file as the caller gave it, not the mapped path.
    if (!WriteWholeFile(MapWindowsPath(fileName), Text().toUtf8(), &why))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, why));
}

// UTF-8 (with or without a byte-order mark) or UTF-16 with its mark; other bytes are read as
// Windows-1252, the code page the suite's files were written in.
void TStringList::LoadFromFile(const QString& fileName)
{
    QFile f(MapWindowsPath(fileName));
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, f.errorString()));
    // Reached once the file is open, so a file that cannot be opened leaves the present items
    // untouched.
    SetText(DecodeWindowsText(f.readAll()).text);
}
