/*
 * Shows a caption in a QLabel and keeps the control's size, colours and alignment in step with its
 * properties. Caption, font, word wrap and AutoSize changes end in adjustSize, which measures the
 * same DisplayText the QLabel is given. While a resource loads, adjustSize does nothing, and
 * Loaded does the measuring afterwards.
 */
#include "vcl/TLabel.h"

#include "vcl/ControlTables_p.h"
#include "vcl/TFont.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
const TEnumInfo kLayout{QStringLiteral("TTextLayout"),
                        {{QStringLiteral("tlTop"), 0}, {QStringLiteral("tlCenter"), 1}, {QStringLiteral("tlBottom"), 2}}};
}

VELMOR_REGISTER_CLASS(TLabel, c)
{
    c.Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, vcltables::Alignment);
    c.Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, kLayout);
    c.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize);
    c.Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap);
    c.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent);
    c.Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar);
}

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel)
{
    // Plain text keeps a caption that looks like HTML from being rendered as rich text.
    label()->setTextFormat(Qt::PlainText);
    SetParentColor(true);
    SetBounds(Left(), Top(), 65, 17);
    applyAlignment();
}

QLabel* TLabel::label() const
{
    return static_cast<QLabel*>(Widget());
}

QString TLabel::DisplayText() const
{
    if (!m_showAccelChar)
        return Caption();
    QString out;
    const QString& c = Caption();
    // A single '&' is dropped and the character after it kept; a pair gives one '&', and a lone
    // one at the end vanishes. "Save && E&xit" becomes "Save & Exit".
    for (int i = 0; i < c.size(); ++i) {
        if (c[i] == QLatin1Char('&')) {
            if (i + 1 < c.size() && c[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&');
            ++i;
            if (i >= c.size())
                break;
            if (c[i] == QLatin1Char('&'))
                continue;
        }
        out += c[i];
    }
    return out;
}

void TLabel::ApplyCaption()
{
    label()->setText(DisplayText());
    adjustSize();
}

void TLabel::ApplyFont()
{
    TControl::ApplyFont();
    adjustSize();
}

void TLabel::ApplyColor()
{
    TControl::ApplyColor();
    // This follows the base call so that transparency has the last word on filling the background.
    if (m_transparent)
        Widget()->setAutoFillBackground(false);
}

void TLabel::applyAlignment()
{
    Qt::Alignment a;
    switch (m_alignment) {
    case TAlignment::taLeftJustify: a = Qt::AlignLeft; break;
    case TAlignment::taRightJustify: a = Qt::AlignRight; break;
    case TAlignment::taCenter: a = Qt::AlignHCenter; break;
    }
    switch (m_layout) {
    case TTextLayout::tlTop: a |= Qt::AlignTop; break;
    case TTextLayout::tlCenter: a |= Qt::AlignVCenter; break;
    case TTextLayout::tlBottom: a |= Qt::AlignBottom; break;
    }
    label()->setAlignment(a);
}

void TLabel::SetAlignment(TAlignment v)
{
    m_alignment = v;
    applyAlignment();
}

void TLabel::SetLayout(TTextLayout v)
{
    m_layout = v;
    applyAlignment();
}

void TLabel::SetAutoSize(bool v)
{
    m_autoSize = v;
    adjustSize();
}

void TLabel::SetWordWrap(bool v)
{
    m_wordWrap = v;
    label()->setWordWrap(v);
    adjustSize();
}

void TLabel::SetTransparent(bool v)
{
    m_transparent = v;
    // ApplyColor starts from the base class again, so switching transparency off hands the choice
    // of fill back to it.
    ApplyColor();
}

void TLabel::SetShowAccelChar(bool v)
{
    m_showAccelChar = v;
    ApplyCaption();
}

void TLabel::adjustSize()
{
    // Sizes from the resource stand until loading ends; then the text decides.
    if (!m_autoSize || IsLoading() || !Widget())
        return;
    const QFontMetrics fm(Font()->ToQFont());
    const QString text = DisplayText();
    if (m_wordWrap) {
        // Wrapped text keeps the label's width and changes only its height. The width is at least
        // 1 so the rectangle is never empty, and 10000 leaves room for many lines.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(Width(), 1), 10000), Qt::TextWordWrap, text);
        SetBounds(Left(), Top(), Width(), r.height());
    } else {
        SetBounds(Left(), Top(), fm.horizontalAdvance(text), fm.height());
    }
}

void TLabel::Loaded()
{
    TControl::Loaded();
    adjustSize();
}
