/*
 * Keeps statement parameters in order and turns named markers in SQL into positional ones. Parse
 * walks the text once, replacing each marker with "?" and recording its name, while quoted text
 * and comments are copied untouched. ParseSQL then creates a parameter for each name not yet in
 * the list. Names match without regard to case, and the first match wins.
 */
#include "data/TParams.h"

#include "rtl/Exception.h"

TParam& TParams::CreateParam(TFieldType type, const QString& name, TParamType kind)
{
    m_items.emplace_back(name, type, kind);
    // Valid only until the list next grows or shrinks, since it points into the vector.
    return m_items.back();
}

void TParams::Remove(int index)
{
    // Called only for its bounds check, which raises before erase could get a bad iterator.
    Items(index);
    m_items.erase(m_items.begin() + index);
}

const TParam& TParams::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_items[size_t(index)];
}

TParam& TParams::Items(int index)
{
    return const_cast<TParam&>(static_cast<const TParams*>(this)->Items(index));
}

int TParams::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Name().compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

TParam* TParams::FindParam(const QString& name)
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

const TParam* TParams::FindParam(const QString& name) const
{
    int i = IndexOf(name);
    return i < 0 ? nullptr : &m_items[size_t(i)];
}

TParam& TParams::ParamByName(const QString& name)
{
    if (TParam* p = FindParam(name))
        return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

const TParam& TParams::ParamByName(const QString& name) const
{
    return const_cast<TParams*>(this)->ParamByName(name);
}

void TParams::AssignValues(const TParams& other)
{
    for (const TParam& p : other.m_items)
        if (TParam* mine = FindParam(p.Name())) {
            // The type goes first, so SetValue infers one only when the source type is ftUnknown.
            // Names absent from this list are skipped.
            mine->SetDataType(p.DataType());
            mine->SetValue(p.Value());
        }
}

namespace {
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
}  // namespace

// Markers lists names in the order of their "?", repeats included: "a = :x or b = :x" gives "a = ?
// or b = ?" with x twice.
TParsedSql TParams::Parse(const QString& sql)
{
    TParsedSql out;
    out.Text.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    // Copies from i up to end and moves i there, so a branch must not advance i before calling it.
    auto copyUntil = [&](int end) {
        out.Text += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted literal or identifier; a doubled quote stays inside it.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unterminated quote leaves j at n; the min keeps the copy within the text.
            copyUntil(std::min(j + 1, n));
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = int(sql.indexOf(QLatin1Char('\n'), i));
            copyUntil(j < 0 ? n : j);
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            int j = int(sql.indexOf(QLatin1String("*/"), i + 2));
            copyUntil(j < 0 ? n : j + 2);
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
                copyUntil(i + 2);   // a cast: "x::int"
                continue;
            }
            if (i + 1 < n && sql[i + 1] == QLatin1Char('"')) {
                int j = int(sql.indexOf(QLatin1Char('"'), i + 2));
                // An empty or unclosed quoted name falls through to the scan below, which finds no
                // name character and keeps the colon as text.
                if (j > i + 2) {
                    out.Markers << sql.mid(i + 2, j - i - 2);
                    out.Text += QLatin1Char('?');
                    i = j + 1;
                    continue;
                }
            }
            int j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            if (j == i + 1) {
                copyUntil(i + 1);   // a lone colon (":=" and the like) stays
                continue;
            }
            out.Markers << sql.mid(i + 1, j - i - 1);
            out.Text += QLatin1Char('?');
            i = j;
        } else {
            // Starting one past i guarantees progress when the character is a lone "-" or "/",
            // which would otherwise stop the scan at once.
            int j = i + 1;
            while (j < n) {
                QChar d = sql[j];
                if (d == QLatin1Char('\'') || d == QLatin1Char('"') || d == QLatin1Char(':') ||
                    d == QLatin1Char('-') || d == QLatin1Char('/'))
                    break;
                ++j;
            }
            copyUntil(j);
        }
    }
    return out;
}

QString TParams::ParseSQL(const QString& sql, bool doCreate)
{
    TParsedSql parsed = Parse(sql);
    // A name used twice, or differing only in case, gets one parameter. Existing parameters keep
    // their type and value.
    if (doCreate)
        for (const QString& name : parsed.Markers)
            if (IndexOf(name) < 0)
                CreateParam(ftUnknown, name, ptInput);
    return parsed.Text;
}
