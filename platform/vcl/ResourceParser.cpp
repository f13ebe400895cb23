/*
 * Turns the text of a form resource into a tree of TResourceObject, or raises EParserError with
 * the source name, line and column. A Lexer first cuts the whole text into tokens that carry their
 * position and finish with an End token; a recursive-descent Parser then walks that list and
 * builds the tree. Positions are copied into the objects, properties and values, so a later stage
 * can still point into the text. Class and property names are taken as written, without any
 * lookup. UTF-8 input is decoded first and then joins the same path.
 */
#include "vcl/ResourceParser.h"

#include "rtl/Exception.h"

#include <QStringDecoder>

#include <cmath>
#include <cstdlib>

namespace {

// Keywords such as object, item and end have no type of their own. They arrive as Identifier, and
// the Parser compares their text at the places where a keyword may stand.
enum class Tok { Identifier, Integer, Float, String, Binary, Symbol, End };

// The type decides which value field counts: integer for Integer, number for Float, bytes for
// Binary. The position is that of the token's first character, counted from 1. A Token left as
// constructed is an End token, which the Lexer relies on at the end of the text.
struct Token {
    Tok type = Tok::End;
    QString text;      // identifier, symbol, decoded string, number literal
    qint64 integer = 0;
    long double number = 0;
    QByteArray bytes;
    int line = 0, column = 0;
};

// Being [[noreturn]], it lets the code after a failed check assume that the check passed, without
// a return of its own.
[[noreturn]] void fail(const QString& source, int line, int column, const QString& what)
{
    throw EParserError(QStringLiteral("%1 (%2:%3): %4").arg(source).arg(line).arg(column).arg(what));
}

// ASCII letters and the underscore only, so an accented letter is refused as an invalid character
// unless it stands inside quotes.
bool isIdentStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}
// Tests the ASCII range instead of using QChar::isDigit, because callers subtract '0' from the
// code unit, which would give a wrong value for other Unicode digits.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
int hexValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - '0';
    // Setting bit 0x20 folds upper case onto lower case: 'F' is 0x46, becomes 0x66 ('f') and
    // yields 15.
    const char16_t u = c.unicode() | 0x20;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

class Lexer {
public:
    Lexer(const QString& text, const QString& source) : m_text(text), m_source(source) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        for (;;) {
            skipSpace();
            Token t;
            t.line = m_line;
            t.column = column();
            if (m_pos >= m_text.size()) {
                // The End token closes the list even for empty text, so the Parser never gets an
                // empty vector and has a position for errors at the end of the text.
                tokens.push_back(t);
                return tokens;
            }
            const QChar c = m_text[m_pos];
            if (isIdentStart(c)) {
                const qsizetype start = m_pos;
                while (m_pos < m_text.size() && (isIdentStart(m_text[m_pos]) || isDigit(m_text[m_pos])))
                    ++m_pos;
                t.type = Tok::Identifier;
                t.text = m_text.mid(start, m_pos - start);
            } else if (isDigit(c) || c == QLatin1Char('$')) {
                number(t);
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
                string(t);
            } else if (c == QLatin1Char('{')) {
                binary(t);
            } else if (QStringLiteral("=:[](),<>.+-").contains(c)) {
                t.type = Tok::Symbol;
                t.text = c;
                ++m_pos;
            } else {
                fail(m_source, t.line, t.column, QStringLiteral("Invalid character '%1'").arg(c));
            }
            tokens.push_back(std::move(t));
        }
    }

private:
    // Counts UTF-16 code units from the start of the line, so a tab is one column and a surrogate
    // pair is two.
    int column() const { return int(m_pos - m_lineStart) + 1; }

    void skipSpace()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            // Tested before isSpace(), which is also true for a newline; otherwise the line count
            // would stand still. The '\r' of a CRLF pair is skipped as ordinary space.
            if (c == QLatin1Char('\n')) {
                ++m_pos;
                ++m_line;
                m_lineStart = m_pos;
            } else if (c.isSpace()) {
                ++m_pos;
            } else {
                break;
            }
        }
    }

    void number(Token& t)
    {
        const qsizetype start = m_pos;
        if (m_text[m_pos] == QLatin1Char('$')) {
            ++m_pos;
            quint64 value = 0;
            int digits = 0;
            while (m_pos < m_text.size() && hexValue(m_text[m_pos]) >= 0) {
                value = value * 16 + quint64(hexValue(m_text[m_pos++]));
                // Sixteen hex digits fill the 64 bits. By the time a seventeenth is noticed the
                // value has lost its top bits, but it is dropped with the error.
                if (++digits > 16)
                    fail(m_source, t.line, t.column, QStringLiteral("Number too large"));
            }
            if (digits == 0)
                fail(m_source, t.line, t.column, QStringLiteral("Invalid number"));
            t.type = Tok::Integer;
            // Keeps the bit pattern: $FF00000F gives 4278190095, while sixteen F digits give -1.
            t.integer = qint64(value);
        } else {
            bool isFloat = false;
            while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                ++m_pos;
            // The point belongs to the number only when a digit follows: 3.25 is one Float, but in
            // "3." the point is left behind as a separate symbol.
            if (m_pos + 1 < m_text.size() && m_text[m_pos] == QLatin1Char('.') && isDigit(m_text[m_pos + 1])) {
                isFloat = true;
                ++m_pos;
                while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                    ++m_pos;
            }
            if (m_pos < m_text.size() && (m_text[m_pos] == QLatin1Char('e') || m_text[m_pos] == QLatin1Char('E'))) {
                isFloat = true;
                ++m_pos;
                if (m_pos < m_text.size() && (m_text[m_pos] == QLatin1Char('+') || m_text[m_pos] == QLatin1Char('-')))
                    ++m_pos;
                if (m_pos >= m_text.size() || !isDigit(m_text[m_pos]))
                    fail(m_source, t.line, t.column, QStringLiteral("Invalid number"));
                while (m_pos < m_text.size() && isDigit(m_text[m_pos]))
                    ++m_pos;
            }
            const QByteArray literal = m_text.mid(start, m_pos - start).toLatin1();
            if (isFloat) {
                t.type = Tok::Float;
                t.number = std::strtold(literal.constData(), nullptr);
                // strtold reports overflow as infinity, so a literal such as 1e9999 is caught
                // here.
                if (!std::isfinite(t.number))
                    fail(m_source, t.line, t.column, QStringLiteral("Number too large"));
            } else {
                bool ok = false;
                t.type = Tok::Integer;
                // The sign is a separate token, so the range is checked on the digits alone:
                // 9223372036854775807 is the largest decimal accepted, with or without a minus in
                // front.
                t.integer = literal.toLongLong(&ok);
                if (!ok)
                    fail(m_source, t.line, t.column, QStringLiteral("Number too large"));
            }
        }
        // A number must not run straight into a name. For "12px" the error points at the p, not at
        // the start of the number.
        if (m_pos < m_text.size() && (isIdentStart(m_text[m_pos]) || isDigit(m_text[m_pos])))
            fail(m_source, m_line, column(), QStringLiteral("Invalid number"));
        t.text = m_text.mid(start, m_pos - start);
    }

    // A run of quoted parts and #nnn codes with nothing between them is one string.
    void string(Token& t)
    {
        // For example, 'It''s'#13#10'ok' becomes one token: It's, a carriage return, a line feed
        // and ok. A space between two parts ends the token, and the Parser then needs a '+' to
        // join them.
        t.type = Tok::String;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == QLatin1Char('\'')) {
                const int line = m_line, col = column();
                ++m_pos;
                for (;;) {
                    // A quoted part cannot span lines. The error points at the opening quote,
                    // which is why its position is saved before the loop.
                    if (m_pos >= m_text.size() || m_text[m_pos] == QLatin1Char('\n'))
                        fail(m_source, line, col, QStringLiteral("Unterminated string"));
                    if (m_text[m_pos] == QLatin1Char('\'')) {
                        // A doubled quote stands for one quote character, so this must be looked
                        // at before the quote is taken as the closing one.
                        if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == QLatin1Char('\'')) {
                            t.text += QLatin1Char('\'');
                            m_pos += 2;
                            continue;
                        }
                        ++m_pos;
                        break;
                    }
                    t.text += m_text[m_pos++];
                }
            } else if (c == QLatin1Char('#')) {
                const int col = column();
                ++m_pos;
                quint32 code = 0;
                int digits = 0;
                if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char('$')) {
                    ++m_pos;
                    // The bound on code ends the loop before the 32-bit value can wrap. With
                    // #70000 the fifth digit gives 70000, above 0xFFFF, and the check below
                    // rejects it.
                    while (m_pos < m_text.size() && hexValue(m_text[m_pos]) >= 0 && code <= 0xFFFF) {
                        code = code * 16 + quint32(hexValue(m_text[m_pos++]));
                        ++digits;
                    }
                } else {
                    while (m_pos < m_text.size() && isDigit(m_text[m_pos]) && code <= 0xFFFF) {
                        code = code * 10 + quint32(m_text[m_pos++].unicode() - '0');
                        ++digits;
                    }
                }
                if (digits == 0 || code > 0xFFFF)
                    fail(m_source, m_line, col, QStringLiteral("Invalid character code"));
                t.text += QChar(char16_t(code));
            } else {
                break;
            }
        }
    }

    void binary(Token& t)
    {
        t.type = Tok::Binary;
        ++m_pos;
        // Holds the first digit of a byte until its partner arrives; -1 means none is waiting.
        // Space is skipped between single digits, so a pair may even be split across lines.
        int high = -1;
        for (;;) {
            skipSpace();
            if (m_pos >= m_text.size())
                fail(m_source, t.line, t.column, QStringLiteral("Unterminated binary value"));
            const QChar c = m_text[m_pos];
            if (c == QLatin1Char('}')) {
                if (high >= 0)
                    fail(m_source, m_line, column(), QStringLiteral("Odd number of hex digits in binary value"));
                ++m_pos;
                return;
            }
            const int v = hexValue(c);
            if (v < 0)
                fail(m_source, m_line, column(), QStringLiteral("Invalid binary value"));
            ++m_pos;
            if (high < 0) {
                high = v;
            } else {
                t.bytes.append(char(high * 16 + v));
                high = -1;
            }
        }
    }

    // Both are references, so the text and the source name must outlive the Lexer.
    const QString& m_text;
    const QString& m_source;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    int m_line = 1;
};

class Parser {
public:
    Parser(std::vector<Token> tokens, const QString& source) : m_tokens(std::move(tokens)), m_source(source) {}

    TResourceObject run()
    {
        if (!isObjectStart())
            error(peek(), QStringLiteral("'object' or 'inherited' expected"));
        TResourceObject root = object();
        if (peek().type != Tok::End)
            error(peek(), QStringLiteral("End of file expected"));
        return root;
    }

private:
    // Looking past the end gives the End token again, so lookahead needs no bounds check of its
    // own.
    const Token& peek(size_t ahead = 0) const { return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)]; }
    const Token& next()
    {
        const Token& t = m_tokens[m_pos];
        // Does not step beyond the End token. The returned reference stays valid after the move,
        // since m_tokens is not changed once the Parser is built.
        if (m_pos + 1 < m_tokens.size())
            ++m_pos;
        return t;
    }
    [[noreturn]] void error(const Token& t, const QString& what) const
    {
        // At the end of the text the caller's message is replaced, because what is missing there
        // is the rest of the resource, not one particular token.
        fail(m_source, t.line, t.column, t.type == Tok::End ? QStringLiteral("Unexpected end of file") : what);
    }
    bool isSymbol(const Token& t, char c) const { return t.type == Tok::Symbol && t.text == QLatin1Char(c); }
    bool isKeyword(const Token& t, const char* word) const
    {
        return t.type == Tok::Identifier && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    void expect(char c)
    {
        if (!isSymbol(peek(), c))
            error(peek(), QStringLiteral("'%1' expected").arg(QLatin1Char(c)));
        next();
    }
    QString identifier()
    {
        if (peek().type != Tok::Identifier)
            error(peek(), QStringLiteral("Identifier expected"));
        return next().text;
    }
    QString dottedIdentifier()
    {
        QString name = identifier();
        while (isSymbol(peek(), '.')) {
            next();
            name += QLatin1Char('.') + identifier();
        }
        return name;
    }
    // `object`, `inherited` or `inline` followed by a name, not a property of that name.
    bool isObjectStart() const
    {
        // The second token decides: "object Panel1" opens a block, while "Object = 5" has a symbol
        // next and is read as a property.
        const Token& t = peek();
        return (isKeyword(t, "object") || isKeyword(t, "inherited") || isKeyword(t, "inline")) && peek(1).type == Tok::Identifier;
    }

    TResourceObject object()
    {
        TResourceObject o;
        const Token& start = next();
        o.line = start.line;
        o.column = start.column;
        o.kind = isKeyword(start, "object") ? TResourceObject::Kind::Object
               : isKeyword(start, "inherited") ? TResourceObject::Kind::Inherited
                                               : TResourceObject::Kind::Inline;
        // The name is optional, and the colon tells the two forms apart: "object Panel1: TPanel"
        // sets both name and class, "object TPanel" sets the class and leaves the name empty.
        QString first = identifier();
        if (isSymbol(peek(), ':')) {
            next();
            o.name = first;
            o.className = identifier();
        } else {
            o.className = first;
        }
        if (isSymbol(peek(), '[')) {
            next();
            if (peek().type != Tok::Integer)
                error(peek(), QStringLiteral("Integer expected"));
            o.index = int(next().integer);
            expect(']');
        }
        for (;;) {
            // Must come before the property test, because end is an Identifier too and would
            // otherwise be taken for a property name.
            if (isKeyword(peek(), "end")) {
                next();
                return o;
            }
            if (isObjectStart())
                o.children.push_back(object());
            else if (peek().type == Tok::Identifier)
                o.properties.push_back(property());
            else
                error(peek(), QStringLiteral("'end' expected"));
        }
    }

    TResourceProperty property()
    {
        TResourceProperty p;
        p.line = peek().line;
        p.column = peek().column;
        p.name = dottedIdentifier();
        expect('=');
        p.value = value();
        return p;
    }

    TResourceValue value()
    {
        const Token& t = peek();
        TResourceValue v;
        v.line = t.line;
        v.column = t.column;
        // A sign is accepted in front of a number only. A plus leaves no trace in the value, and
        // space between sign and digits is allowed.
        if (isSymbol(t, '-') || isSymbol(t, '+')) {
            const bool negative = isSymbol(t, '-');
            next();
            const Token& n = peek();
            if (n.type != Tok::Integer && n.type != Tok::Float)
                error(n, QStringLiteral("Number expected"));
            scalar(v, next(), negative);
            return v;
        }
        switch (t.type) {
        case Tok::Integer:
        case Tok::Float:
            scalar(v, next(), false);
            return v;
        case Tok::String:
            v.kind = TResourceValue::Kind::String;
            v.text = next().text;
            // Joins long strings that were split over lines: 'ab' + 'cd' gives abcd. Within a
            // list, strings without a plus between them remain separate elements.
            while (isSymbol(peek(), '+')) {
                next();
                if (peek().type != Tok::String)
                    error(peek(), QStringLiteral("String expected"));
                v.text += next().text;
            }
            return v;
        case Tok::Identifier:
            v.kind = TResourceValue::Kind::Identifier;
            v.text = dottedIdentifier();
            return v;
        case Tok::Binary:
            v.kind = TResourceValue::Kind::Binary;
            v.bytes = next().bytes;
            return v;
        default:
            break;
        }
        if (isSymbol(t, '[')) {
            next();
            v.kind = TResourceValue::Kind::Set;
            // The loop runs only for a set that is not empty, so after a comma another element is
            // required and "[a,]" is an error. Both ways leave the ']' to the next() below.
            if (!isSymbol(peek(), ']')) {
                for (;;) {
                    const Token& e = peek();
                    if (e.type != Tok::Identifier && e.type != Tok::Integer)
                        error(e, QStringLiteral("Identifier expected"));
                    TResourceValue element;
                    element.line = e.line;
                    element.column = e.column;
                    if (e.type == Tok::Identifier) {
                        element.kind = TResourceValue::Kind::Identifier;
                        element.text = next().text;
                    } else {
                        scalar(element, next(), false);
                    }
                    v.elements.push_back(std::move(element));
                    if (isSymbol(peek(), ']'))
                        break;
                    expect(',');
                }
            }
            next();
            return v;
        }
        if (isSymbol(t, '(')) {
            next();
            v.kind = TResourceValue::Kind::List;
            // List elements follow one another without commas. If the text ends first, value()
            // raises the error, so the loop cannot spin on the End token.
            while (!isSymbol(peek(), ')')) {
                const Token& e = peek();
                // Lists, collections and sets cannot be nested in a list; signed numbers, joined
                // strings, names and binary values can.
                if (isSymbol(e, '(') || isSymbol(e, '<') || isSymbol(e, '['))
                    error(e, QStringLiteral("Value expected"));
                v.elements.push_back(value());
            }
            next();
            return v;
        }
        if (isSymbol(t, '<')) {
            next();
            v.kind = TResourceValue::Kind::Collection;
            while (!isSymbol(peek(), '>')) {
                if (!isKeyword(peek(), "item"))
                    error(peek(), QStringLiteral("'item' expected"));
                TResourceItem item;
                item.line = peek().line;
                item.column = peek().column;
                next();
                // An item holds properties only. A nested "object X: T" is read as a property
                // named object and fails for want of '='.
                while (!isKeyword(peek(), "end")) {
                    if (peek().type != Tok::Identifier)
                        error(peek(), QStringLiteral("'end' expected"));
                    item.properties.push_back(property());
                }
                next();
                v.items.push_back(std::move(item));
            }
            next();
            return v;
        }
        error(t, QStringLiteral("Value expected"));
    }

    static void scalar(TResourceValue& v, const Token& t, bool negative)
    {
        if (t.type == Tok::Integer) {
            v.kind = TResourceValue::Kind::Integer;
            v.integer = negative ? -t.integer : t.integer;
        } else {
            v.kind = TResourceValue::Kind::Float;
            v.number = negative ? -t.number : t.number;
        }
        // Keeps the literal as written next to the converted number, with the minus restored, so
        // -1.50 keeps its trailing zero here.
        v.text = negative ? QLatin1Char('-') + t.text : t.text;
    }

    // Owned by the Parser, since the references handed out by peek() and next() point into it.
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    const QString& m_source;
};

} // namespace

TResourceObject ParseResource(const QString& text, const QString& sourceName)
{
    Lexer lexer(text, sourceName);
    // The whole text is tokenized before parsing starts, so a bad character near the end is
    // reported ahead of a grammar error near the top.
    Parser parser(lexer.run(), sourceName);
    return parser.run();
}

TResourceObject ParseResourceUtf8(const QByteArray& utf8, const QString& sourceName)
{
    // Stateless makes a sequence cut off at the end of the input count as an error, instead of
    // being held back for a further call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    if (decoder.hasError()) {
        // Find the first byte that does not decode, for the location.
        int line = 1, column = 1;
        // Advances by whole sequences at the bottom of the loop; len is at least 1 there, because
        // a length of 0 has already raised the error.
        for (qsizetype i = 0; i < utf8.size();) {
            const unsigned char b = uchar(utf8[i]);
            // The high bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two
            // bytes. A stray continuation byte such as 0x80 matches no pattern and gets 0.
            int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
            bool ok = len > 0 && i + len <= utf8.size();
            // Each following byte must have the form 10xxxxxx, which leaves 2 after the shift.
            for (int k = 1; ok && k < len; ++k)
                ok = (uchar(utf8[i + k]) >> 6) == 2;
            if (ok && len > 1) {
                QStringDecoder one(QStringDecoder::Utf8);
                (void)one.decode(utf8.mid(i, len));
                ok = !one.hasError();
            }
            if (!ok)
                fail(sourceName, line, column, QStringLiteral("Text is not valid UTF-8"));
            if (b == '\n') {
                ++line;
                column = 1;
            } else {
                // A four-byte sequence becomes a surrogate pair in QString, so it counts as two
                // columns, as in the Lexer.
                column += len == 4 ? 2 : 1;
            }
            i += len;
        }
        // The decoder has already refused the text, so it must not reach the parser even if the
        // scan stopped nowhere; the position is then the end of the input.
        fail(sourceName, line, column, QStringLiteral("Text is not valid UTF-8"));
    }
    // The Lexer does not treat U+FEFF as space and would reject it as an invalid character, so a
    // leading byte order mark has to go first.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return ParseResource(text, sourceName);
}
