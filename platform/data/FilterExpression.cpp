/*
 * Turns a filter text into a tree of nodes once and then tests raw rows against it. Compile runs
 * FilterParser, a recursive descent parser that reads one token ahead, resolves field names to row
 * columns and converts literals up front. The expression owns the nodes, and the parser returns
 * the root. Matches walks the tree for a row and, at a comparison, reduces both operands to a
 * Value before choosing between text and number comparison. The row must have the column layout of
 * the dataset used at compile time.
 */
#include "data/FilterExpression_p.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include <optional>

namespace {
enum class Op { Eq, Ne, Lt, Gt, Le, Ge };

// One side of a comparison, prepared at parse time so that a literal is not converted again for
// each row. A literal can carry both text and number: '42' in quotes has the text 42 and the
// number 42, and the other side decides which one counts.
struct Operand {
    int column = -1;              // a field's row column, or -1 for a literal
    TFieldType fieldType = ftUnknown;
    Variant literal;
    bool isNull = false;          // the literal NULL
    std::optional<double> number; // the literal as a number, when it reads as one
    QString text;                 // the literal as text, trailing blanks dropped
    bool prefix = false;          // 'AB*': a partial key
};

bool isTextType(TFieldType t)
{
    return t == ftString || t == ftFixedChar || t == ftWideString || t == ftFixedWideChar ||
           t == ftMemo || t == ftWideMemo || t == ftGuid;
}

// Applied to literals and row values alike, so a blank-padded cell 'AB   ' equals the text literal
// 'AB'. Leading blanks stay significant.
QString trimRightBlanks(const QString& s)
{
    int n = int(s.size());
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return n == s.size() ? s : s.left(n);
}
}  // namespace

// And and Or use left and right, Not uses left alone, Compare uses op, a and b, and IsNull uses a
// and negate. The child pointers do not own; the nodes live in the expression's m_nodes.
struct FilterExpression::Node {
    enum Kind { And, Or, Not, Compare, IsNull } kind;
    const Node* left = nullptr;
    const Node* right = nullptr;
    Op op = Op::Eq;
    bool negate = false;
    Operand a, b;
};

// Precedence comes from the call chain parseOr, parseAnd, parseNot, parseComparison: the deeper
// the method, the tighter it binds. Each of them expects m_tok to hold its first token and leaves
// it on the first token it did not use.
class FilterParser {
public:
    FilterParser(FilterExpression& expr, const QString& text, const TDataSet& ds)
        : m_expr(expr), m_text(text), m_ds(ds) {}

    // The first next() loads the token that parseOr expects. Anything left after a complete
    // condition is an error, as B is in A = 1 B; a blank text fails too, since parseOperand meets
    // the end at once.
    const FilterExpression::Node* parse()
    {
        next();
        const FilterExpression::Node* n = parseOr();
        if (m_tok.kind != Tok::End)
            fail(QStringLiteral("unexpected '%1'").arg(m_tok.text));
        return n;
    }

private:
    using Node = FilterExpression::Node;
    struct Tok {
        enum Kind { End, Ident, Number, String, Op, LParen, RParen } kind = End;
        QString text;
        int pos = 0;
    };

    [[noreturn]] void fail(const QString& what) const
    {
        throw EDatabaseError(m_ds.ErrorPrefix() +
                             QStringLiteral("Invalid filter expression \"%1\": %2 at position %3")
                                 .arg(m_text, what).arg(m_tok.pos + 1));
    }

    void next()
    {
        const int n = int(m_text.size());
        while (m_i < n && m_text[m_i].isSpace())
            ++m_i;
        m_tok = Tok();
        m_tok.pos = m_i;
        if (m_i >= n)
            return;
        const QChar c = m_text[m_i];
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            m_tok.kind = c == QLatin1Char('(') ? Tok::LParen : Tok::RParen;
            m_tok.text = c;
            ++m_i;
        } else if (c == QLatin1Char('\'')) {
            QString s;
            int j = m_i + 1;
            // Two quotes in a row stand for one quote inside the text: 'it''s' gives it's. If the
            // closing quote is absent, the error points at the opening one, because m_tok.pos was
            // set before the scan.
            for (;;) {
                if (j >= n) {
                    m_i = j;
                    fail(QStringLiteral("unterminated text"));
                }
                if (m_text[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && m_text[j + 1] == QLatin1Char('\'')) {
                        s += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                s += m_text[j++];
            }
            m_tok.kind = Tok::String;
            m_tok.text = s;
            m_i = j + 1;
        } else if (c == QLatin1Char('[')) {
            int j = int(m_text.indexOf(QLatin1Char(']'), m_i));
            if (j < 0)
                fail(QStringLiteral("unterminated field name"));
            m_tok.kind = Tok::Ident;
            m_tok.text = m_text.mid(m_i + 1, j - m_i - 1);
            m_i = j + 1;
        } else if (c.isDigit() || (c == QLatin1Char('.') && m_i + 1 < n && m_text[m_i + 1].isDigit()) ||
                   (c == QLatin1Char('-') && m_i + 1 < n && (m_text[m_i + 1].isDigit() || m_text[m_i + 1] == QLatin1Char('.')))) {
            // A leading minus belongs to the number, since the grammar has no arithmetic. Digits
            // and points are gathered unchecked, so 1.2.3 becomes one token and parseOperand
            // decides whether it is a number.
            int j = m_i + 1;
            while (j < n && (m_text[j].isDigit() || m_text[j] == QLatin1Char('.')))
                ++j;
            m_tok.kind = Tok::Number;
            m_tok.text = m_text.mid(m_i, j - m_i);
            m_i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = m_i + 1;
            while (j < n && (m_text[j].isLetterOrNumber() || m_text[j] == QLatin1Char('_')))
                ++j;
            m_tok.kind = Tok::Ident;
            m_tok.text = m_text.mid(m_i, j - m_i);
            m_i = j;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            // This also gathers == into one token, which the operator table in parseComparison
            // does not list, so it is reported whole.
            int j = m_i + 1;
            if (j < n && (m_text[j] == QLatin1Char('=') || (c == QLatin1Char('<') && m_text[j] == QLatin1Char('>'))))
                ++j;
            m_tok.kind = Tok::Op;
            m_tok.text = m_text.mid(m_i, j - m_i);
            m_i = j;
        } else {
            fail(QStringLiteral("unexpected '%1'").arg(c));
        }
    }

    bool isKeyword(const char* word) const
    {
        return m_tok.kind == Tok::Ident && m_tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    Node* make(Node::Kind kind)
    {
        // Each node has its own heap allocation, so the pointers handed out stay valid when
        // m_nodes grows.
        m_expr.m_nodes.push_back(std::make_unique<Node>());
        Node* n = m_expr.m_nodes.back().get();
        n->kind = kind;
        return n;
    }

    const Node* parseOr()
    {
        const Node* left = parseAnd();
        // The tree grows to the left: A or B or C becomes (A or B) or C. Since each side comes
        // from parseAnd, A or B and C becomes A or (B and C).
        while (isKeyword("or")) {
            next();
            Node* n = make(Node::Or);
            n->left = left;
            n->right = parseAnd();
            left = n;
        }
        return left;
    }

    const Node* parseAnd()
    {
        const Node* left = parseNot();
        while (isKeyword("and")) {
            next();
            Node* n = make(Node::And);
            n->left = left;
            n->right = parseNot();
            left = n;
        }
        return left;
    }

    const Node* parseNot()
    {
        // NOT takes just the next condition, so not A = 1 and B = 2 reads as (not A = 1) and B =
        // 2. The recursion allows a repeated NOT.
        if (isKeyword("not")) {
            next();
            Node* n = make(Node::Not);
            n->left = parseNot();
            return n;
        }
        if (m_tok.kind == Tok::LParen) {
            next();
            const Node* inner = parseOr();
            if (m_tok.kind != Tok::RParen)
                fail(QStringLiteral("')' expected"));
            next();
            return inner;
        }
        return parseComparison();
    }

    Operand parseOperand()
    {
        Operand o;
        switch (m_tok.kind) {
        case Tok::Number: {
            long double v;
            if (!TryStrToFloat(m_tok.text, v, numberSettings()))
                fail(QStringLiteral("'%1' is not a number").arg(m_tok.text));
            o.literal = Variant(double(v));
            o.number = double(v);
            o.text = m_tok.text;
            break;
        }
        case Tok::String:
            o.literal = Variant(m_tok.text);
            o.text = m_tok.text;
            // With partial keys on, 'AB*' keeps AB as the text to match and sets prefix; with them
            // off, the star remains an ordinary character.
            if (m_partial && o.text.endsWith(QLatin1Char('*'))) {
                o.prefix = true;
                o.text.chop(1);
            }
            o.text = trimRightBlanks(o.text);
            {
                long double v;
                if (TryStrToFloat(Trim(m_tok.text), v, numberSettings()))
                    o.number = double(v);
            }
            break;
        case Tok::Ident:
            if (isKeyword("null")) {
                o.isNull = true;
            } else if (isKeyword("true") || isKeyword("false")) {
                const bool b = isKeyword("true");
                o.literal = Variant(b);
                o.number = b ? 1.0 : 0.0;
                o.text = b ? QStringLiteral("True") : QStringLiteral("False");
            } else {
                TField* f = m_ds.FindField(m_tok.text);
                if (!f)
                    throw EDatabaseError(m_ds.ErrorPrefix() + QStringLiteral("Field '%1' not found").arg(m_tok.text));
                // Field numbers start at 1 and row columns at 0, so field number 3 reads row[2]. A
                // number of 0 would give column -1, the mark of a literal, so it must be refused
                // here.
                if (f->FieldNo() <= 0)
                    throw EDatabaseError(m_ds.ErrorPrefix() +
                                         QStringLiteral("Field '%1' cannot be used in a filter expression").arg(m_tok.text));
                o.column = f->FieldNo() - 1;
                o.fieldType = f->DataType();
            }
            break;
        default:
            fail(m_tok.kind == Tok::End ? QStringLiteral("operand expected") : QStringLiteral("unexpected '%1'").arg(m_tok.text));
        }
        next();
        return o;
    }

    static const TFormatSettings& numberSettings()
    {
        // Filter numbers are written with a point, whatever the session's decimal separator.
        static const TFormatSettings settings = [] {
            TFormatSettings s;
            s.DecimalSeparator = QLatin1Char('.');
            return s;
        }();
        return settings;
    }

    // A text literal against a date field reads as a date once, here.
    void fixDateLiteral(Operand& field, Operand& lit)
    {
        // Works in one direction: field must be a column and lit a quoted text. Other pairs are
        // left as they are, which is why parseComparison calls this in both orders.
        if (field.column < 0 || lit.column >= 0 || lit.isNull || !lit.literal.IsString())
            return;
        if (field.fieldType != ftDate && field.fieldType != ftDateTime && field.fieldType != ftTime &&
            field.fieldType != ftTimeStamp)
            return;
        TDateTime d;
        if (!TryStrToDateTime(lit.text, d))
            fail(QStringLiteral("'%1' is not a valid date").arg(lit.text));
        // Setting the number is enough: a cell holding a date yields a number and no text in
        // valueOf, so Matches takes the numeric branch.
        lit.number = d;
    }

    const Node* parseComparison()
    {
        Operand a = parseOperand();
        // Nulls need this form: a comparison such as A = NULL parses but matches no row, because
        // Matches returns false when either side is null.
        if (isKeyword("is")) {
            next();
            Node* n = make(Node::IsNull);
            if (isKeyword("not")) {
                n->negate = true;
                next();
            }
            if (!isKeyword("null"))
                fail(QStringLiteral("NULL expected"));
            next();
            n->a = a;
            return n;
        }
        if (m_tok.kind != Tok::Op)
            fail(m_tok.kind == Tok::End ? QStringLiteral("comparison expected") : QStringLiteral("unexpected '%1'").arg(m_tok.text));
        static const struct { const char* text; Op op; } ops[] = {
            {"=", Op::Eq}, {"<>", Op::Ne}, {"<", Op::Lt}, {">", Op::Gt}, {"<=", Op::Le}, {">=", Op::Ge}};
        Op op = Op::Eq;
        bool found = false;
        for (const auto& o : ops)
            if (m_tok.text == QLatin1String(o.text)) {
                op = o.op;
                found = true;
            }
        if (!found)
            fail(QStringLiteral("unexpected '%1'").arg(m_tok.text));
        next();
        Operand b = parseOperand();
        fixDateLiteral(a, b);
        fixDateLiteral(b, a);
        Node* n = make(Node::Compare);
        n->op = op;
        n->a = a;
        n->b = b;
        return n;
    }

public:
    // Must be set before parse(), because parseOperand reads it while it prepares the literals.
    bool m_partial = true;

private:
    FilterExpression& m_expr;
    const QString& m_text;
    const TDataSet& m_ds;
    int m_i = 0;
    Tok m_tok;
};

std::unique_ptr<FilterExpression> FilterExpression::Compile(const QString& text, const TDataSet& dataSet,
                                                            TFilterOptions options)
{
    // The constructor is private, which rules out std::make_unique. If parsing throws, expr goes
    // out of scope and frees the nodes made so far.
    std::unique_ptr<FilterExpression> expr(new FilterExpression());
    expr->m_caseInsensitive = (options & foCaseInsensitive) != 0;
    expr->m_partial = (options & foNoPartialCompare) == 0;
    FilterParser parser(*expr, text, dataSet);
    parser.m_partial = expr->m_partial;
    expr->m_root = parser.parse();
    return expr;
}

// Defined here because destroying m_nodes needs the full Node type, which the header just
// declares.
FilterExpression::~FilterExpression() = default;

namespace {
struct Value {
    bool null = true;
    bool isText = false;
    std::optional<double> number;
    QString text;
};

// wantNumber: also read a text as a number (only when the other side is one).
Value valueOf(const Operand& o, const Variant* row, bool wantNumber)
{
    Value v;
    if (o.column < 0) {
        v.null = o.isNull;
        v.number = o.number;
        v.text = o.text;
        v.isText = o.literal.IsString();
        return v;
    }
    const Variant& raw = row[o.column];
    if (raw.IsEmptyOrNull())
        return v;
    v.null = false;
    if (raw.IsString() || isTextType(o.fieldType)) {
        v.isText = true;
        v.text = trimRightBlanks(raw.ToString());
        long double d;
        if (wantNumber && TryStrToFloat(Trim(v.text), d))
            v.number = double(d);
    } else if (raw.BaseType() == varDate) {
        v.number = raw.ToDate();
    } else if (raw.IsNumeric() || raw.BaseType() == varBoolean) {
        v.number = raw.ToDouble();
    } else {
        v.text = raw.ToString();
        v.isText = true;
    }
    return v;
}
}  // namespace

bool FilterExpression::Matches(const Variant* row) const
{
    // A struct rather than a lambda, because the walk has to call itself. The right branch of And
    // and Or is skipped once the left one decides.
    struct Eval {
        const FilterExpression& self;
        const Variant* row;
        bool operator()(const Node* n) const
        {
            switch (n->kind) {
            case Node::And: return (*this)(n->left) && (*this)(n->right);
            case Node::Or: return (*this)(n->left) || (*this)(n->right);
            // There is no third state for unknown: with A null, A = 1 is false and so not A = 1 is
            // true.
            case Node::Not: return !(*this)(n->left);
            case Node::IsNull: {
                const bool null = n->a.column < 0 ? n->a.isNull : row[n->a.column].IsEmptyOrNull();
                return null != n->negate;
            }
            case Node::Compare: break;
            }
            // Both kinds are settled before the values, since a text cell is read as a number just
            // when the other side is not text. A text cell '007' thus equals the number 7 but not
            // the text '7'.
            const bool aText = n->a.column < 0 ? n->a.literal.IsString() : isTextType(n->a.fieldType);
            const bool bText = n->b.column < 0 ? n->b.literal.IsString() : isTextType(n->b.fieldType);
            const Value a = valueOf(n->a, row, !bText);
            const Value b = valueOf(n->b, row, !aText);
            if (a.null || b.null)
                return false;
            int cmp;
            const bool prefix = n->b.prefix || n->a.prefix;
            if (a.isText && b.isText) {
                const Qt::CaseSensitivity cs = self.m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                // Prefix matching applies to = and <>. For the cell ABC and 'AB*', starts is true,
                // so = gives true and <> gives false. The other operators compare with the text
                // left after the star was removed.
                if (prefix && (n->op == Op::Eq || n->op == Op::Ne)) {
                    const bool starts = n->b.prefix ? a.text.startsWith(b.text, cs) : b.text.startsWith(a.text, cs);
                    return starts == (n->op == Op::Eq);
                }
                // QString::compare orders by character code, not by language rules, so a
                // case-sensitive comparison puts Z before a.
                cmp = a.text.compare(b.text, cs);
            } else if (a.number && b.number) {
                cmp = *a.number < *b.number ? -1 : (*a.number > *b.number ? 1 : 0);
            } else {
                return false;   // a text that is no number against a number
            }
            switch (n->op) {
            case Op::Eq: return cmp == 0;
            case Op::Ne: return cmp != 0;
            case Op::Lt: return cmp < 0;
            case Op::Gt: return cmp > 0;
            case Op::Le: return cmp <= 0;
            case Op::Ge: return cmp >= 0;
            }
            return false;
        }
    };
    return Eval{*this, row}(m_root);
}
