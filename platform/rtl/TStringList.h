#pragma once
// The platform's list of texts: positions from 0, "name=value" lines, comma text.
#include "rtl/Exception.h"

#include <QList>
#include <QString>

VELMOR_EXCEPTION(EStreamError, Exception);
VELMOR_EXCEPTION(EFCreateError, EStreamError);
VELMOR_EXCEPTION(EFOpenError, EStreamError);

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<QString> items);

    int Count() const { return int(m_items.size()); }
    // Bad indexes raise EStringListError "List index out of bounds (%d)".
    const QString& Strings(int index) const;
    void SetStrings(int index, const QString& value);
    const QString& operator[](int index) const { return Strings(index); }

    // On a sorted list Add puts the text in its place and obeys Duplicates; returns the index.
    int Add(const QString& s);
    void Append(const QString& s) { Add(s); }
    void AddStrings(const TStringList& other);
    // Not allowed on a sorted list (EStringListError "Operation not allowed on sorted list").
    void Insert(int index, const QString& s);
    void Delete(int index);
    void Exchange(int a, int b);
    void Clear() { m_items.clear(); }
    void Assign(const TStringList& other);

    // Compares as the list's CaseSensitive says (default: without regard to case); -1 when absent.
    int IndexOf(const QString& s) const;
    // Binary search of a sorted list; index is where s is or would go.
    bool Find(const QString& s, int& index) const;
    void Sort();

    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return m_duplicates; }
    void SetDuplicates(TDuplicates d) { m_duplicates = d; }
    bool CaseSensitive() const { return m_caseSensitive; }
    void SetCaseSensitive(bool cs);

    // Lines each ending with LineBreak (CR LF unless changed). Setting splits at CR LF, CR or LF.
    QString Text() const;
    void SetText(const QString& text);
    const QString& LineBreak() const { return m_lineBreak; }
    void SetLineBreak(const QString& lb) { m_lineBreak = lb; }

    // Items separated by commas and by blanks outside double quotes; an item holding blanks,
    // control characters, commas or quotes is written quoted. A lone empty item is written "".
    QString CommaText() const;
    void SetCommaText(const QString& text);
    // The same rules with Delimiter and QuoteChar; StrictDelimiter makes only the delimiter split.
    QString DelimitedText() const;
    void SetDelimitedText(const QString& text);
    QChar Delimiter() const { return m_delimiter; }
    void SetDelimiter(QChar c) { m_delimiter = c; }
    QChar QuoteChar() const { return m_quoteChar; }
    void SetQuoteChar(QChar c) { m_quoteChar = c; }
    bool StrictDelimiter() const { return m_strictDelimiter; }
    void SetStrictDelimiter(bool b) { m_strictDelimiter = b; }

    // "name=value" lines. A line without '=' has an empty name. Names compare as IndexOf does.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    int IndexOfName(const QString& name) const;
    // Empty when the name is absent.
    QString Values(const QString& name) const;
    // An empty value deletes the line; a new name is added at the end.
    void SetValues(const QString& name, const QString& value);
    QChar NameValueSeparator() const { return m_nameValueSeparator; }
    void SetNameValueSeparator(QChar c) { m_nameValueSeparator = c; }

    // UTF-8 text; the path may be a Windows name (see rtl/WindowsPath.h). The file is replaced.
    // Raises EFCreateError / EFOpenError naming the file.
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);

    bool operator==(const TStringList& other) const { return m_items == other.m_items; }
    const QList<QString>& Items() const { return m_items; }

private:
    int compare(const QString& a, const QString& b) const;
    void checkIndex(int index) const;
    int insertSorted(const QString& s);

    QList<QString> m_items;
    QString m_lineBreak = QStringLiteral("\r\n");
    QChar m_delimiter = QLatin1Char(',');
    QChar m_quoteChar = QLatin1Char('"');
    QChar m_nameValueSeparator = QLatin1Char('=');
    bool m_strictDelimiter = false;
    bool m_sorted = false;
    bool m_caseSensitive = false;
    TDuplicates m_duplicates = TDuplicates::dupIgnore;
};
