/*
 * Turns the text of a report expression into a tree and computes its value against an ExprContext.
 * The Lexer hands out one token at a time, the Parser descends from OR to single values with one
 * method per precedence level, and Evaluate walks the finished tree, asking the context for
 * fields, identifiers and aggregates. Aggregate calls need an id before evaluation, which is what
 * CollectAggregates finds them for. ParseMemoText applies the parser to the bracketed parts of a
 * text, and ValueToText gives a result its printed form.
 */
#include "report/Expression_p.h"

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/QuoteState.h"
#include "rtl/SysUtils.h"

#include <cmath>
#include <limits>

namespace report_detail {

namespace {

enum class Tok { End, Number, String, Name, Ref, Op, LParen, RParen, Comma };

// The kind decides which members hold anything: number is set for Number alone, and a name without
// a dot leaves dataset and field empty.
struct Token {
    Tok kind = Tok::End;
    QString text;          // Name, Op (upper case for word operators), String
    QString dataset, field;  // Ref / dotted Name: dataset and field, or field empty for a plain name
    Variant number;
};

bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#'); }

// Splits the text on demand, moving m_i past each token. It holds a reference to the text and not
// a copy, so the text must outlive the lexer. Once the text is used up, next() keeps returning
// End.
class Lexer {
public:
    explicit Lexer(const QString& text) : m_s(text) {}

    Token next()
    {
        skipBlanks();
        Token t;
        if (m_i >= m_s.size())
            return t;
        const QChar c = m_s[m_i];
        if (c.isDigit())
            return numberToken();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            t.kind = Tok::String;
            t.text = quoted(c);
            return t;
        }
        // looksLikeReference only peeks. When it says no, as for "x<5", m_i still stands on "<"
        // and symbolToken reads it as an operator.
        if (c == QLatin1Char('<') && looksLikeReference()) {
            ++m_i;
            skipBlanks();
            t = nameToken();
            skipBlanks();
            if (m_i >= m_s.size() || m_s[m_i] != QLatin1Char('>'))
                fail(QStringLiteral("'>' expected"));
            ++m_i;
            t.kind = Tok::Ref;
            return t;
        }
        if (isNameStart(c)) {
            t = nameToken();
            const QString upper = t.text.toUpper();
            // Word operators are recognised in any case, but only as bare names: "Mod.Total" stays
            // a dotted name, and "<Mod>" has already been returned as a reference above.
            if (t.field.isEmpty() && (upper == QLatin1String("AND") || upper == QLatin1String("OR")
                                      || upper == QLatin1String("NOT") || upper == QLatin1String("MOD")
                                      || upper == QLatin1String("DIV") || upper == QLatin1String("XOR"))) {
                t.kind = Tok::Op;
                t.text = upper;
            }
            return t;
        }
        return symbolToken(c);
    }

    Token numberToken()
    {
        Token t;
        int start = m_i;
        while (m_i < m_s.size() && m_s[m_i].isDigit())
            ++m_i;
        bool isFloat = false;
        // The dot belongs to the number only when a digit follows. "2.5" becomes a double and "25"
        // an integer, a difference that arithmetic later uses to choose between integer and
        // floating calculation.
        if (m_i + 1 < m_s.size() && m_s[m_i] == QLatin1Char('.') && m_s[m_i + 1].isDigit()) {
            isFloat = true;
            ++m_i;
            while (m_i < m_s.size() && m_s[m_i].isDigit())
                ++m_i;
        }
        const QString digits = m_s.mid(start, m_i - start);
        t.kind = Tok::Number;
        if (isFloat)
            t.number = digits.toDouble();
        else
            t.number = Variant(digits.toLongLong());
        return t;
    }

    // Brackets, commas and operators.
    Token symbolToken(QChar c)
    {
        Token t;
        ++m_i;
        switch (c.unicode()) {
        case '(': t.kind = Tok::LParen; return t;
        case ')': t.kind = Tok::RParen; return t;
        case ',': t.kind = Tok::Comma; return t;
        case '+': case '-': case '*': case '/': case '=':
            t.kind = Tok::Op;
            t.text = QString(c);
            return t;
        case '<':
            t.kind = Tok::Op;
            // The longer operator is tried first; otherwise "<=" would come out as "<" followed by
            // "=" and fail to parse.
            if (m_i < m_s.size() && (m_s[m_i] == QLatin1Char('>') || m_s[m_i] == QLatin1Char('='))) {
                t.text = QString(c) + m_s[m_i];
                ++m_i;
            } else {
                t.text = QStringLiteral("<");
            }
            return t;
        case '>':
            t.kind = Tok::Op;
            if (m_i < m_s.size() && m_s[m_i] == QLatin1Char('=')) {
                t.text = QStringLiteral(">=");
                ++m_i;
            } else {
                t.text = QStringLiteral(">");
            }
            return t;
        default:
            break;
        }
        fail(QStringLiteral("unexpected character '%1'").arg(c));
    }

    // Never returns, which is why callers such as symbolToken and primary can end on it without a
    // return value.
    [[noreturn]] void fail(const QString& what) const
    {
        throw EParserError(QStringLiteral("Error in expression \"%1\": %2").arg(m_s, what));
    }

private:
    void skipBlanks()
    {
        while (m_i < m_s.size() && m_s[m_i].isSpace())
            ++m_i;
    }

    // Expects m_i on the opening quote and leaves it after the closing one. A doubled quote stands
    // for one quote character, so 'it''s' gives it's. The other kind of quote needs no doubling.
    QString quoted(QChar quote)
    {
        ++m_i;
        QString out;
        while (true) {
            if (m_i >= m_s.size())
                fail(QStringLiteral("unterminated string"));
            if (m_s[m_i] == quote) {
                if (m_i + 1 < m_s.size() && m_s[m_i + 1] == quote) {
                    out += quote;
                    m_i += 2;
                    continue;
                }
                ++m_i;
                return out;
            }
            out += m_s[m_i++];
        }
    }

    // A name, "Dataset.Field" or "Dataset."Field"".
    Token nameToken()
    {
        Token t;
        t.kind = Tok::Name;
        if (m_i >= m_s.size() || !isNameStart(m_s[m_i]))
            fail(QStringLiteral("name expected"));
        const int start = m_i;
        while (m_i < m_s.size() && isNameChar(m_s[m_i]))
            ++m_i;
        t.text = m_s.mid(start, m_i - start);
        // The dot is consumed only when a quoted or plain field name follows; otherwise it stays
        // for the next token, where it is an unexpected character. The quoted form allows field
        // names with blanks or signs, as in Orders."Unit price".
        if (m_i + 1 < m_s.size() && m_s[m_i] == QLatin1Char('.')) {
            const QChar n = m_s[m_i + 1];
            if (n == QLatin1Char('"')) {
                ++m_i;
                t.dataset = t.text;
                t.field = quoted(n);
            } else if (isNameStart(n)) {
                ++m_i;
                const int fs = m_i;
                while (m_i < m_s.size() && isNameChar(m_s[m_i]))
                    ++m_i;
                t.dataset = t.text;
                t.field = m_s.mid(fs, m_i - fs);
            }
        }
        return t;
    }

    // "<" opens a reference when a name (optionally dotted) and ">" follow.
    bool looksLikeReference() const
    {
        int j = m_i + 1;
        while (j < m_s.size() && m_s[j].isSpace())
            ++j;
        if (j >= m_s.size() || !isNameStart(m_s[j]))
            return false;
        // Inside double quotes ">" is part of the field name and does not close the reference, as
        // in <T."a>b">.
        bool inQuote = false;
        for (; j < m_s.size(); ++j) {
            const QChar c = m_s[j];
            if (inQuote) {
                if (c == QLatin1Char('"'))
                    inQuote = false;
                continue;
            }
            if (c == QLatin1Char('"'))
                inQuote = true;
            else if (c == QLatin1Char('>'))
                return true;
            else if (!isNameChar(c) && c != QLatin1Char('.') && !c.isSpace())
                return false;
        }
        return false;
    }

    const QString& m_s;
    int m_i = 0;
};

// Recursive descent with one token of lookahead: m_tok is the next token not yet used, and each
// method leaves it on the first token that it could not take. The constructor loads the first
// token, so a bad first character already raises there.
class Parser {
public:
    explicit Parser(const QString& text) : m_lexer(text) { advance(); }

    ExprPtr parse()
    {
        ExprPtr e = orExpr();
        // Without this check "1 2" would be accepted as 1 and the rest silently dropped.
        if (m_tok.kind != Tok::End)
            m_lexer.fail(QStringLiteral("unexpected '%1'").arg(describe()));
        return e;
    }

private:
    void advance() { m_tok = m_lexer.next(); }
    bool isOp(const char* op) const { return m_tok.kind == Tok::Op && m_tok.text == QLatin1String(op); }

    QString describe() const
    {
        switch (m_tok.kind) {
        case Tok::End: return QStringLiteral("end of expression");
        case Tok::LParen: return QStringLiteral("(");
        case Tok::RParen: return QStringLiteral(")");
        case Tok::Comma: return QStringLiteral(",");
        default: return m_tok.text.isEmpty() ? m_tok.number.ToString() : m_tok.text;
        }
    }

    static ExprPtr binary(const QString& op, ExprPtr a, ExprPtr b)
    {
        auto n = std::make_shared<ExprNode>();
        n->kind = ExprNode::Binary;
        n->name = op;
        n->args = {std::move(a), std::move(b)};
        return n;
    }

    // OR and XOR share the lowest level and group from the left, so "a OR b XOR c" is (a OR b) XOR
    // c. AND binds tighter.
    ExprPtr orExpr()
    {
        ExprPtr e = andExpr();
        while (isOp("OR") || isOp("XOR")) {
            // Copied because advance() overwrites m_tok; the other binary levels do the same.
            const QString op = m_tok.text;
            advance();
            e = binary(op, e, andExpr());
        }
        return e;
    }
    ExprPtr andExpr()
    {
        ExprPtr e = notExpr();
        while (isOp("AND")) {
            advance();
            e = binary(QStringLiteral("AND"), e, notExpr());
        }
        return e;
    }
    // NOT stands above the comparisons, so "NOT a = b" negates the whole comparison. It calls
    // itself, which allows "NOT NOT a".
    ExprPtr notExpr()
    {
        if (isOp("NOT")) {
            advance();
            auto n = std::make_shared<ExprNode>();
            n->kind = ExprNode::Not;
            n->args = {notExpr()};
            return n;
        }
        return comparison();
    }
    // Comparisons chain from the left: "1 < 2 = 1" compares the Boolean result of 1 < 2 with 1.
    ExprPtr comparison()
    {
        ExprPtr e = additive();
        while (isOp("=") || isOp("<>") || isOp("<") || isOp(">") || isOp("<=") || isOp(">=")) {
            const QString op = m_tok.text;
            advance();
            e = binary(op, e, additive());
        }
        return e;
    }
    // The loop makes the tree lean left, so "10 - 4 - 3" is (10 - 4) - 3 = 3. A recursive right
    // side would give 9.
    ExprPtr additive()
    {
        ExprPtr e = multiplicative();
        while (isOp("+") || isOp("-")) {
            const QString op = m_tok.text;
            advance();
            e = binary(op, e, multiplicative());
        }
        return e;
    }
    ExprPtr multiplicative()
    {
        ExprPtr e = unary();
        while (isOp("*") || isOp("/") || isOp("MOD") || isOp("DIV")) {
            const QString op = m_tok.text;
            advance();
            e = binary(op, e, unary());
        }
        return e;
    }
    // The sign binds tighter than multiplication, so "-2 * 3" is (-2) * 3. A plus sign adds no
    // node, and signs may be repeated.
    ExprPtr unary()
    {
        if (isOp("-")) {
            advance();
            auto n = std::make_shared<ExprNode>();
            n->kind = ExprNode::Negate;
            n->args = {unary()};
            return n;
        }
        if (isOp("+")) {
            advance();
            return unary();
        }
        return primary();
    }
    ExprPtr primary()
    {
        auto n = std::make_shared<ExprNode>();
        switch (m_tok.kind) {
        case Tok::Number:
            n->kind = ExprNode::Const;
            n->value = m_tok.number;
            advance();
            return n;
        case Tok::String:
            n->kind = ExprNode::Const;
            n->value = Variant(m_tok.text);
            advance();
            return n;
        // Parentheses leave no node of their own; the grouping survives in the shape of the tree.
        case Tok::LParen: {
            advance();
            ExprPtr e = orExpr();
            if (m_tok.kind != Tok::RParen)
                m_lexer.fail(QStringLiteral("')' expected"));
            advance();
            return e;
        }
        case Tok::Ref:
        case Tok::Name: {
            // The name is copied and passed first because only the token after it tells a call
            // from an identifier.
            const Token t = m_tok;
            advance();
            if (!t.field.isEmpty()) {
                n->kind = ExprNode::Field;
                n->name = t.dataset;
                n->field = t.field;
                return n;
            }
            // A reference in angle brackets is never a call, even with a parenthesis after it.
            if (t.kind == Tok::Name && m_tok.kind == Tok::LParen) {
                advance();
                n->kind = ExprNode::Call;
                // Upper case here lets callFunction and IsAggregateName compare names exactly,
                // whatever case the text used.
                n->name = t.text.toUpper();
                // An empty list is accepted, as in "COUNT()". After a comma an expression must
                // follow, so "F(1,)" fails in primary.
                if (m_tok.kind != Tok::RParen) {
                    while (true) {
                        n->args.push_back(orExpr());
                        if (m_tok.kind == Tok::Comma) {
                            advance();
                            continue;
                        }
                        break;
                    }
                }
                if (m_tok.kind != Tok::RParen)
                    m_lexer.fail(QStringLiteral("')' expected"));
                advance();
                return n;
            }
            n->kind = ExprNode::Ident;
            n->name = t.text;
            return n;
        }
        default:
            m_lexer.fail(QStringLiteral("unexpected '%1'").arg(describe()));
        }
    }

    Lexer m_lexer;
    Token m_tok;
};

[[noreturn]] void overflow(const QString& op)
{
    throw EParserError(QStringLiteral("Integer overflow in \"%1\"").arg(op));
}

// Booleans are ordinal but left out, so they take the floating path in arithmetic and negation.
bool isIntegral(const Variant& v)
{
    return v.IsOrdinal() && v.BaseType() != varBoolean;
}

bool isNumberLike(const Variant& v)
{
    return v.IsNumeric() || v.BaseType() == varDate || v.BaseType() == varBoolean;
}

// Returns -1, 0 or 1 for numbers and the sign of a text comparison otherwise. Null must be handled
// before the call, as Evaluate does. Text that reads as a number is compared by value, so "10" is
// above 9; "abc" against 9 falls through to comparing both as text, which is case-sensitive.
int compare(const Variant& a, const Variant& b)
{
    if (isNumberLike(a) && isNumberLike(b)) {
        const long double x = a.ToExtended(), y = b.ToExtended();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.IsString() && isNumberLike(b)) {
        // A field text compared with a number: compare as numbers when the text is one.
        long double x = 0;
        if (TryStrToFloat(a.ToString(), x)) {
            const long double y = b.ToExtended();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    }
    // Swapping the operands reuses the branch above, and the minus sign turns the order back.
    if (isNumberLike(a) && b.IsString())
        return -compare(b, a);
    return QString::compare(VarToStr(a), VarToStr(b));
}

// The order of the tests decides the result type. Null wins over everything, text turns "+" into
// joining, MOD and DIV work on 64-bit integers, and "/" gives a double even for 6 / 3. Only then
// do two integers stay integers; any other mix becomes a double.
Variant arithmetic(const QString& op, const Variant& a, const Variant& b)
{
    if (a.IsNull() || b.IsNull())
        return Variant::Null();
    // One text operand is enough: '1' + 2 gives "12". Other operators convert text to a number
    // instead.
    if (op == QLatin1String("+") && (a.IsString() || b.IsString()))
        return Variant(VarToStr(a) + VarToStr(b));
    if (op == QLatin1String("MOD") || op == QLatin1String("DIV")) {
        const qint64 x = a.ToInt64(), y = b.ToInt64();
        if (y == 0)
            throw EZeroDivide(QStringLiteral("Division by zero"));
        // The one quotient that does not fit; the remainder is 0, but the CPU traps on it too.
        if (x == std::numeric_limits<qint64>::min() && y == -1) {
            if (op == QLatin1String("MOD"))
                return Variant(0LL);
            overflow(op);
        }
        // C++ division truncates toward zero and the remainder takes the sign of the left operand:
        // -7 DIV 3 is -2 and -7 MOD 3 is -1.
        return Variant(static_cast<long long>(op == QLatin1String("MOD") ? x % y : x / y));
    }
    if (op == QLatin1String("/")) {
        const long double y = b.ToExtended();
        if (y == 0)
            throw EZeroDivide(QStringLiteral("Division by zero"));
        return Variant(double(a.ToExtended() / y));
    }
    if (isIntegral(a) && isIntegral(b)) {
        const qint64 x = a.ToInt64(), y = b.ToInt64();
        qint64 r = 0;
        // The builtins report a result that does not fit, where plain signed arithmetic would be
        // undefined behaviour. An overflow raises an error and does not fall back to a double.
        const bool over = op == QLatin1String("+")   ? __builtin_add_overflow(x, y, &r)
                          : op == QLatin1String("-") ? __builtin_sub_overflow(x, y, &r)
                                                     : __builtin_mul_overflow(x, y, &r);
        if (over)
            overflow(op);
        return Variant(static_cast<long long>(r));
    }
    const long double x = a.ToExtended(), y = b.ToExtended();
    if (op == QLatin1String("+"))
        return Variant(double(x + y));
    if (op == QLatin1String("-"))
        return Variant(double(x - y));
    return Variant(double(x * y));
}

// Arguments are all evaluated, left to right, before the function is chosen. node.name must be in
// upper case, and an argument count that differs from the function's own raises EParserError.
Variant callFunction(const ExprNode& node, ExprContext& context)
{
    std::vector<Variant> a;
    for (const ExprPtr& arg : node.args)
        a.push_back(Evaluate(*arg, context));
    auto need = [&](size_t n) {
        if (a.size() != n)
            throw EParserError(QStringLiteral("%1 takes %2 argument(s)").arg(node.name).arg(n));
    };
    const QString& f = node.name;
    // Both branches have been evaluated by now, so IIF(Q = 0, 0, 10 / Q) raises EZeroDivide when Q
    // is 0.
    if (f == QLatin1String("IIF")) {
        need(3);
        return a[0].ToBool() ? a[1] : a[2];
    }
    if (f == QLatin1String("UPPERCASE")) { need(1); return Variant(VarToStr(a[0]).toUpper()); }
    if (f == QLatin1String("LOWERCASE")) { need(1); return Variant(VarToStr(a[0]).toLower()); }
    if (f == QLatin1String("TRIM")) { need(1); return Variant(Trim(VarToStr(a[0]))); }
    // Counts UTF-16 units, so a character outside the basic plane counts as two.
    if (f == QLatin1String("LENGTH")) { need(1); return Variant(int(VarToStr(a[0]).size())); }
    if (f == QLatin1String("COPY")) { need(3); return Variant(Copy(VarToStr(a[0]), a[1].ToInt(), a[2].ToInt())); }
    if (f == QLatin1String("INTTOSTR")) { need(1); return Variant(IntToStr(a[0].ToInt64())); }
    if (f == QLatin1String("FLOATTOSTR")) { need(1); return Variant(FloatToStr(a[0].ToExtended())); }
    if (f == QLatin1String("DATETOSTR")) { need(1); return Variant(DateToStr(a[0].ToDate())); }
    if (f == QLatin1String("TIMETOSTR")) { need(1); return Variant(TimeToStr(a[0].ToDate())); }
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    if (f == QLatin1String("ROUND")) { need(1); return Variant(static_cast<long long>(std::llround(double(a[0].ToExtended())))); }
    throw EParserError(QStringLiteral("Unknown function %1").arg(f));
}

} // namespace

ExprPtr ParseExpression(const QString& text)
{
    return Parser(text).parse();
}

// Expects upper case, the form in which the parser stores call names.
bool IsAggregateName(const QString& f)
{
    return f == QLatin1String("COUNT") || f == QLatin1String("SUM") || f == QLatin1String("MIN")
        || f == QLatin1String("MAX") || f == QLatin1String("AVG");
}

// Appends the aggregate calls in reading order. The pointers go into the tree itself, so that an
// id can be set on each node, and they are valid only as long as the tree lives.
void CollectAggregates(const ExprPtr& node, std::vector<ExprNode*>& out)
{
    if (!node)
        return;
    if (node->kind == ExprNode::Call && IsAggregateName(node->name)) {
        out.push_back(node.get());
        return;   // an aggregate's own argument is evaluated by the aggregate
    }
    for (const ExprPtr& arg : node->args)
        CollectAggregates(arg, out);
}

// Leaves ask the context, inner nodes evaluate their children first. The tree is not changed, so
// one parsed expression can be evaluated for record after record.
Variant Evaluate(const ExprNode& node, ExprContext& context)
{
    switch (node.kind) {
    case ExprNode::Const:
        return node.value;
    case ExprNode::Field:
        return context.Field(node.name, node.field);
    case ExprNode::Ident:
        return context.Identifier(node.name);
    case ExprNode::Negate: {
        const Variant v = Evaluate(*node.args[0], context);
        if (v.IsNull())
            return v;
        if (isIntegral(v)) {
            const qint64 x = v.ToInt64();
            // The smallest 64-bit integer has no positive counterpart, so negating it would
            // overflow.
            if (x == std::numeric_limits<qint64>::min())
                overflow(QStringLiteral("-"));
            return Variant(static_cast<long long>(-x));
        }
        return Variant(double(-v.ToExtended()));
    }
    case ExprNode::Not: {
        const Variant v = Evaluate(*node.args[0], context);
        // Null and empty count as false, so NOT of a Null field is True.
        return Variant(!(v.IsEmptyOrNull() ? false : v.ToBool()));
    }
    case ExprNode::Binary: {
        const QString& op = node.name;
        if (op == QLatin1String("AND") || op == QLatin1String("OR") || op == QLatin1String("XOR")) {
            auto truth = [](const Variant& v) { return v.IsEmptyOrNull() ? false : v.ToBool(); };
            const bool x = truth(Evaluate(*node.args[0], context));
            // The right side is skipped once the left one decides. "Q <> 0 AND 10 / Q > 1"
            // therefore does not divide when Q is 0. XOR needs both sides.
            if (op == QLatin1String("AND") && !x)
                return Variant(false);
            if (op == QLatin1String("OR") && x)
                return Variant(true);
            const bool y = truth(Evaluate(*node.args[1], context));
            // For AND and OR the left side has left the decision open, so the right side alone is
            // the answer.
            return Variant(op == QLatin1String("XOR") ? x != y : y);
        }
        const Variant a = Evaluate(*node.args[0], context);
        const Variant b = Evaluate(*node.args[1], context);
        if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<")
            || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
            // Null equals only Null. Null <> 5 is True, while the ordering operators give False
            // when either side is Null, even for Null <= Null.
            if (a.IsNull() || b.IsNull()) {
                const bool same = a.IsNull() && b.IsNull();
                if (op == QLatin1String("="))
                    return Variant(same);
                if (op == QLatin1String("<>"))
                    return Variant(!same);
                return Variant(false);
            }
            const int c = compare(a, b);
            if (op == QLatin1String("="))
                return Variant(c == 0);
            if (op == QLatin1String("<>"))
                return Variant(c != 0);
            if (op == QLatin1String("<"))
                return Variant(c < 0);
            if (op == QLatin1String(">"))
                return Variant(c > 0);
            if (op == QLatin1String("<="))
                return Variant(c <= 0);
            return Variant(c >= 0);
        }
        return arithmetic(op, a, b);
    }
    case ExprNode::Call:
        // Checked before the name, since callFunction knows no aggregates. An aggregate that was
        // given no id, such as one nested in another's argument, ends in the error below.
        if (node.aggregateId >= 0)
            return context.Aggregate(node.aggregateId);
        if (IsAggregateName(node.name))
            throw EParserError(QStringLiteral("%1 is not allowed here").arg(node.name));
        return callFunction(node, context);
    }
    return Variant();
}

// Splits a text into literal and expression segments in their original order. "Sum: [A + B] EUR"
// gives the literal "Sum: ", the parsed A + B and the literal " EUR". A bracket pair that does not
// hold a valid expression, an empty one included, raises EParserError.
std::vector<TextSegment> ParseMemoText(const QString& text)
{
    std::vector<TextSegment> out;
    QString literal;
    int i = 0;
    while (i < text.size()) {
        if (text[i] != QLatin1Char('[')) {
            literal += text[i++];
            continue;
        }
        // Find the matching bracket, skipping quoted text and nested brackets.
        int depth = 0;
        int j = i;
        // Quote tracking starts afresh at each opening bracket, so an apostrophe in the literal
        // text before it has no effect.
        QuoteState quotes;
        for (; j < text.size(); ++j) {
            const QChar c = text[j];
            if (quotes.Quoting(c))
                continue;
            if (c == QLatin1Char('['))
                ++depth;
            else if (c == QLatin1Char(']') && --depth == 0)
                break;
        }
        if (j >= text.size()) {   // no closing bracket: the rest is literal text
            literal += text.mid(i);
            break;
        }
        // Pending literal text goes out first to keep the order; empty literals make no segment.
        if (!literal.isEmpty()) {
            out.push_back({literal, nullptr});
            literal.clear();
        }
        // The two offsets drop the outer brackets: for "[ab]" at i = 0, j is 3 and mid(1, 2) takes
        // "ab".
        out.push_back({QString(), ParseExpression(text.mid(i + 1, j - i - 1))});
        i = j + 1;
    }
    if (!literal.isEmpty())
        out.push_back({literal, nullptr});
    return out;
}

QString ValueToText(const Variant& value)
{
    // Null, empty and array values print as nothing.
    if (value.IsEmptyOrNull() || value.IsArray())
        return QString();
    if (value.BaseType() == varDate) {
        // A date alone prints as a date, a time alone as a time ([DATE], [TIME]).
        const TDateTime v = value.ToDate();
        // The whole part of a TDateTime is the day and the fraction the time: 0.5 prints as a
        // time, 45000 as a date and 45000.5 as both. Exactly 0 counts as a time.
        if (v >= 0 && v < 1)
            return TimeToStr(v);
        if (v == std::floor(v))
            return DateToStr(v);
        return DateTimeToStr(v);
    }
    return value.ToString();
}

} // namespace report_detail
