/*
 * Splits SQL text into tokens and answers the server's questions from them, without building a
 * syntax tree. Each public function runs lex first, so words inside literals or comments are not
 * taken for keywords, tables or parameters. Functions that rewrite SQL use the token positions to
 * splice the original text, which keeps its spacing and spelling. An unterminated literal, quoted
 * name or block comment makes lex throw EServerRefusal; RefusalOfClientSelect turns that into its
 * returned message, while the others let it pass to the caller.
 */
#include "suite/server/SqlText.h"

#include "suite/server/ServerErrors.h"
#include "suite/server/ServerSchema.h"

#include <vector>

namespace {

enum class Tok { Word, Quoted, String, EscString, Number, Param, Symbol, Comment };

struct Token {
    Tok kind;
    // Offset into the source text; pos and len cover the quotes, brackets or colon as well, so the
    // whole token can be cut out or replaced.
    int pos;
    int len;
    // Stays empty for Comment and EscString. A doubled quote inside a literal or name is kept
    // doubled.
    QString text;   // the word, the unquoted name, the parameter's name, the symbol
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// One pass from left to right. Blanks are dropped, and any character no branch recognises becomes
// a Symbol of its own, so nothing else in the text disappears unnoticed.
std::vector<Token> lex(const QString& s)
{
    std::vector<Token> out;
    const int n = int(s.size());
    int i = 0;
    auto closeQuote = [&](QChar q, int from, const char* what) {
        // Returns the index after the closing quote; a doubled quote stands for itself.
        int j = from + 1;
        while (true) {
            if (j >= n)
                throw EServerRefusal(QStringLiteral("La consulta tiene %1 sin cerrar").arg(QLatin1String(what)));
            // In 'it''s' the quote at index 3 is followed by another, so j jumps to 5; the quote
            // at index 6 stands alone and 7 is returned.
            if (s[j] == q) {
                if (j + 1 < n && s[j + 1] == q) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            int j = i;
            while (j < n && s[j] != QLatin1Char('\n') && s[j] != QLatin1Char('\r'))
                ++j;
            out.push_back({Tok::Comment, i, j - i, {}});
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const int end = int(s.indexOf(QLatin1String("*/"), i + 2));
            if (end < 0)
                throw EServerRefusal(QStringLiteral("La consulta tiene un comentario sin cerrar"));
            out.push_back({Tok::Comment, i, end + 2 - i, {}});
            i = end + 2;
        } else if (c == QLatin1Char('\'')) {
            const int j = closeQuote(c, i, "un texto");
            // E'...' (PostgreSQL) reads backslash escapes: a quote could end where we do not see it.
            const bool esc = !out.empty() && out.back().kind == Tok::Word && out.back().pos + out.back().len == i &&
                             out.back().text.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
            // The E has already been pushed as a Word, so it is replaced rather than followed by a
            // second token. It must touch the quote: with a blank between them the literal stays a
            // plain String.
            if (esc)
                out.back() = {Tok::EscString, out.back().pos, j - out.back().pos, {}};
            else
                out.push_back({Tok::String, i, j - i, s.mid(i + 1, j - i - 2)});
            i = j;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            const int j = closeQuote(c, i, "un nombre entre comillas");
            out.push_back({Tok::Quoted, i, j - i, s.mid(i + 1, j - i - 2)});
            i = j;
        } else if (c == QLatin1Char('[')) {
            const int end = int(s.indexOf(QLatin1Char(']'), i + 1));
            if (end < 0)
                throw EServerRefusal(QStringLiteral("La consulta tiene un nombre entre corchetes sin cerrar"));
            out.push_back({Tok::Quoted, i, end + 1 - i, s.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && isWordStart(s[i + 1]) &&
                   !(i > 0 && s[i - 1] == QLatin1Char(':'))) {
            // Neither colon of a cast such as X::text gets here: the first is not followed by a
            // letter, and the second has a colon before it.
            int j = i + 1;
            while (j < n && isWordChar(s[j]))
                ++j;
            out.push_back({Tok::Param, i, j - i, s.mid(i + 1, j - i - 1)});
            i = j;
        } else if (isWordStart(c)) {
            int j = i;
            while (j < n && isWordChar(s[j]))
                ++j;
            out.push_back({Tok::Word, i, j - i, s.mid(i, j - i)});
            i = j;
        } else if (c.isDigit()) {
            // Letters are taken too, so 1e5 is one token, whereas 1e-5 becomes the three tokens
            // 1e, - and 5.
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('.')))
                ++j;
            out.push_back({Tok::Number, i, j - i, s.mid(i, j - i)});
            i = j;
        } else {
            out.push_back({Tok::Symbol, i, 1, QString(c)});
            ++i;
        }
    }
    return out;
}

// Matches unquoted words only: a column quoted as "from" is a name here, not a keyword.
bool isWord(const Token& t, const char* w)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

bool isName(const Token& t)
{
    return t.kind == Tok::Word || t.kind == Tok::Quoted;
}

// Words that may directly follow a table name and must not be taken for its alias.
const char* const kClauseWords[] = {"WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "OFFSET", "UNION", "EXCEPT",
                                    "INTERSECT", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL",
                                    "ON", "USING", "WINDOW", "FETCH", "FOR"};

bool isClauseWord(const Token& t)
{
    for (const char* w : kClauseWords)
        if (isWord(t, w))
            return true;
    return false;
}

} // namespace

namespace sqltext {

// Copies the text between parameters unchanged. "A = :X AND B = ':Y'" becomes "A = ? AND B = ':Y'"
// with the single name X, because the second colon lies inside a String token.
TPositional ToPositional(const QString& sql)
{
    TPositional out;
    int last = 0;
    for (const Token& t : lex(sql)) {
        if (t.kind != Tok::Param)
            continue;
        out.Sql += sql.mid(last, t.pos - last);
        out.Sql += QLatin1Char('?');
        out.Names << t.text;
        last = t.pos + t.len;
    }
    out.Sql += sql.mid(last);
    return out;
}

namespace {

// Each table a FROM list or a JOIN names, in order: the token of its first name part, whether
// the name is qualified ("schema.table"), and the token of its last part (the table itself).
template <class F> void forEachTable(const std::vector<Token>& toks, F f)
{
    // The scan visits every token whatever the inner loop has consumed, so a FROM inside a
    // parenthesised subquery is found in its turn.
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!isWord(toks[i], "FROM") && !isWord(toks[i], "JOIN"))
            continue;
        const bool list = isWord(toks[i], "FROM");
        size_t j = i + 1;
        while (j < toks.size() && isName(toks[j])) {
            const size_t first = j;
            // Steps over one dot and one name at a time: for A.B.C, first stays on A and j ends on
            // C.
            while (j + 2 < toks.size() && toks[j + 1].kind == Tok::Symbol && toks[j + 1].text == QLatin1String(".") &&
                   isName(toks[j + 2]))
                j += 2;
            f(toks[first], j != first, toks[j]);
            ++j;
            if (j < toks.size() && isWord(toks[j], "AS"))
                ++j;
            if (j < toks.size() && isName(toks[j]) && !isClauseWord(toks[j]))
                ++j;
            // A comma continues a FROM list, while a JOIN introduces one table.
            if (!list || j >= toks.size() || toks[j].kind != Tok::Symbol || toks[j].text != QLatin1String(","))
                break;
            ++j;
        }
    }
}

} // namespace

QStringList TablesOf(const QString& sql)
{
    QStringList out;
    forEachTable(lex(sql), [&](const Token&, bool, const Token& table) { out << table.text.toUpper(); });
    return out;
}

QString QualifyTables(const QString& sql, const QString& schema, bool (*isTable)(const QString&))
{
    std::vector<int> at;   // positions to prefix, in order
    forEachTable(lex(sql), [&](const Token& first, bool qualified, const Token&) {
        // Quoted names are left as written, and isTable receives the name in the query's own
        // letter case.
        if (!qualified && first.kind == Tok::Word && isTable(first.text))
            at.push_back(first.pos);
    });
    QString out = sql;
    // Inserting from the last position back keeps the earlier offsets valid; going forward, each
    // insertion would shift those after it.
    for (auto it = at.rbegin(); it != at.rend(); ++it)
        out.insert(*it, schema + QLatin1Char('.'));
    return out;
}

QString RefusalOfClientSelect(const QString& sql)
{
    std::vector<Token> toks;
    try {
        toks = lex(sql);
    } catch (const EServerRefusal& e) {
        return e.Message();
    }
    // One closing semicolon is tolerated. Any other remains in the list and is refused below as a
    // second statement.
    if (!toks.empty() && toks.back().kind == Tok::Symbol && toks.back().text == QLatin1String(";"))
        toks.pop_back();
    if (toks.empty())
        return QStringLiteral("La consulta está vacía");
    // A query opening with WITH or with a parenthesis is refused here too.
    if (!isWord(toks.front(), "SELECT"))
        return QStringLiteral("Solo se admite una consulta SELECT");
    static const char* const kWriting[] = {"INSERT", "UPDATE",  "DELETE", "MERGE",   "UPSERT", "DROP",
                                           "ALTER",  "CREATE",  "TRUNCATE", "GRANT", "REVOKE", "ATTACH",
                                           "DETACH", "PRAGMA",  "VACUUM", "REINDEX", "COPY",   "EXECUTE",
                                           "CALL",   "INTO",    "LOCK",   "NOTIFY",  "LISTEN", "SHARE"};
    // Keywords are compared as whole tokens, so a column called UPDATED_AT passes although it
    // contains UPDATE.
    for (const Token& t : toks) {
        switch (t.kind) {
        case Tok::Comment:
            return QStringLiteral("La consulta no puede llevar comentarios");
        case Tok::EscString:
            return QStringLiteral("La consulta no puede llevar textos con secuencias de escape");
        case Tok::Symbol:
            if (t.text == QLatin1String(";"))
                return QStringLiteral("La consulta debe ser una sola sentencia");
            // In PostgreSQL $ opens dollar-quoted texts and numbered parameters, and a ? would mix
            // with the markers ToPositional writes.
            if (t.text == QLatin1String("$") || t.text == QLatin1String("?") || t.text == QLatin1String("\\"))
                return QStringLiteral("La consulta lleva el carácter no admitido \"%1\"").arg(t.text);
            break;
        case Tok::Word:
            for (const char* w : kWriting)
                if (isWord(t, w))
                    return QStringLiteral("La consulta solo puede leer: \"%1\" no está admitido").arg(t.text);
            // A word that is no writing keyword may still be a forbidden name, so it goes through
            // the same check as a quoted one.
            [[fallthrough]];
        case Tok::Quoted: {
            const QString name = t.text.toLower();
            const TTableDef* table = serverschema::FindTable(name);
            // Applied to names wherever they stand, not just after FROM, so functions, columns and
            // aliases matching these patterns are refused as well. Lower-casing first makes the
            // comparisons independent of how the query spells them.
            if ((table && table->Private) || name.startsWith(QLatin1String("sqlite_")) ||
                name.startsWith(QLatin1String("pg_")) || name.startsWith(QLatin1String("lo_")) ||
                name.contains(QLatin1String("dblink")) || name == QLatin1String("information_schema") ||
                name.contains(QLatin1String("_to_xml")) || name.contains(QLatin1String("setting")) ||
                name == QLatin1String("set_config") ||
                name.contains(QLatin1String("load_extension")) || name.contains(QLatin1String("readfile")) ||
                name.contains(QLatin1String("writefile")) || name.contains(QLatin1String("tokenizer")))
                return QStringLiteral("La consulta nombra \"%1\", que no está a su alcance").arg(t.text);
            break;
        }
        default:
            break;
        }
    }
    return {};
}

bool SameStatement(const QString& a, const QString& b)
{
    const std::vector<Token> x = lex(a);
    const std::vector<Token> y = lex(b);
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].kind != y[i].kind)
            return false;
        // 'Abc' and 'abc' are different values, while Cod_Empr and COD_EMPR count as the same
        // name.
        const Qt::CaseSensitivity cs = x[i].kind == Tok::String ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (x[i].text.compare(y[i].text, cs) != 0)
            return false;
    }
    return true;
}

} // namespace sqltext
