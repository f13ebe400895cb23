/*
 * Turns a resource tree into form-file text by walking it depth first and appending to one string.
 * An object writes its header, then its properties, then its children, then its end line, and
 * values recurse in the same way for lists and collections. Each level passed down adds two
 * blanks, so nested text lines up under what holds it. The output string is shared by the whole
 * walk, so the order of the calls is the order of the text.
 */
#include "vcl/ResourceWriter.h"

#include <QStringList>

namespace {

// Control characters stand outside the quotes as decimal codes, so the quote is closed before one
// and reopened at the next ordinary character. The text It's followed by CR and LF gives
// 'It''s'#13#10, with no empty quotes at the end.
QString quoted(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("''");
    QString out;
    bool inQuote = false;
    for (QChar c : text) {
        if (c.unicode() < 32) {
            if (inQuote) {
                out += QLatin1Char('\'');
                inQuote = false;
            }
            out += QLatin1Char('#') + QString::number(c.unicode());
            continue;
        }
        if (!inQuote) {
            out += QLatin1Char('\'');
            inQuote = true;
        }
        out += c;
        if (c == QLatin1Char('\''))
            out += c;
    }
    if (inQuote)
        out += QLatin1Char('\'');
    return out;
}

// The literal as read wins, so a number written as $00FF00FF stays in hexadecimal. Only a value
// without one is formatted, a Float narrowed to double with 17 significant digits, enough to read
// the same double back.
QString number(const TResourceValue& v)
{
    if (!v.text.isEmpty())
        return v.text;
    if (v.kind == TResourceValue::Kind::Integer)
        return QString::number(v.integer);
    return QString::number(double(v.number), 'g', 17);
}

class Writer {
public:
    QString run(const TResourceObject& root)
    {
        object(root, 0);
        return m_out;
    }

private:
    static QString pad(int level) { return QString(level * 2, QLatin1Char(' ')); }

    void object(const TResourceObject& o, int level)
    {
        // Indexed by the value of Kind, so the order here must match that enumeration.
        static const char* const kinds[] = {"object", "inherited", "inline"};
        m_out += pad(level) + QLatin1String(kinds[int(o.kind)]) + QLatin1Char(' ');
        m_out += o.name.isEmpty() ? o.className : o.name + QStringLiteral(": ") + o.className;
        if (o.index)
            m_out += QStringLiteral(" [%1]").arg(*o.index);
        m_out += QLatin1Char('\n');
        for (const TResourceProperty& p : o.properties)
            property(p, level + 1);
        for (const TResourceObject& child : o.children)
            object(child, level + 1);
        m_out += pad(level) + QStringLiteral("end\n");
    }

    void property(const TResourceProperty& p, int level)
    {
        m_out += pad(level) + p.name + QStringLiteral(" = ");
        value(p.value, level);
        m_out += QLatin1Char('\n');
    }

    // Writes no line end of its own: property adds it after the value. The level is that of the
    // owning property, and list elements, items and hex lines go one deeper.
    void value(const TResourceValue& v, int level)
    {
        using K = TResourceValue::Kind;
        switch (v.kind) {
        case K::Integer:
        case K::Float:
            m_out += number(v);
            return;
        case K::String:
            m_out += quoted(v.text);
            return;
        case K::Identifier:
            m_out += v.text;
            return;
        case K::Set: {
            QStringList parts;
            for (const TResourceValue& e : v.elements)
                parts << (e.kind == K::Identifier ? e.text : number(e));
            m_out += QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
            return;
        }
        case K::List:
            m_out += QLatin1Char('(');
            for (const TResourceValue& e : v.elements) {
                m_out += QLatin1Char('\n') + pad(level + 1);
                value(e, level + 1);
            }
            // The bracket follows the last element on its line, and an empty list gives ().
            m_out += QLatin1Char(')');
            return;
        case K::Collection:
            m_out += QLatin1Char('<');
            for (const TResourceItem& item : v.items) {
                m_out += QLatin1Char('\n') + pad(level + 1) + QStringLiteral("item\n");
                for (const TResourceProperty& p : item.properties)
                    property(p, level + 2);
                m_out += pad(level + 1) + QStringLiteral("end");
            }
            m_out += QLatin1Char('>');
            return;
        case K::Binary: {
            m_out += QLatin1Char('{');
            const QString hex = QString::fromLatin1(v.bytes.toHex().toUpper());
            // 64 hex digits are 32 bytes a line: 40 bytes give 80 digits, a line of 64 and one of
            // 16.
            for (qsizetype i = 0; i < hex.size(); i += 64)
                m_out += QLatin1Char('\n') + pad(level + 1) + hex.mid(i, 64);
            m_out += QLatin1Char('}');
            return;
        }
        }
    }

    QString m_out;
};

} // namespace

QString WriteResource(const TResourceObject& root)
{
    // A fresh Writer for each call, as run appends to m_out without clearing it.
    return Writer().run(root);
}
