/*
 * Ties a control to one QWidget: the control stores the property values, and the Apply methods
 * push them to the widget. Setters store and apply a value and ask the parent to Realign where the
 * layout depends on it. Font, colour and hint display can be inherited; SetParent takes them from
 * the new parent, and setting an own value ends the inheritance. Widget events enter through
 * ControlEventFilter, which calls the control's mouse and click methods, and handlers run through
 * the application's RunHandler.
 */
#include "vcl/TControl.h"

#include "rtl/Exception.h"
#include "vcl/ControlEventFilter_p.h"
#include "vcl/ControlTables_p.h"
#include "vcl/TApplication.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"
#include "vcl/TSizeConstraints.h"
#include "vcl/TWinControl.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

VELMOR_REGISTER_CLASS(TControl, c)
{
    c.Property("Left", &TControl::Left, &TControl::SetLeft);
    c.Property("Top", &TControl::Top, &TControl::SetTop);
    c.Property("Width", &TControl::Width, &TControl::SetWidth);
    c.Property("Height", &TControl::Height, &TControl::SetHeight);
    c.Property("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth);
    c.Property("ClientHeight", &TControl::ClientHeight, &TControl::SetClientHeight);
    c.Enum("Align", &TControl::Align, &TControl::SetAlign, vcltables::Align);
    c.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors, vcltables::Anchors);
    c.Object("Constraints", &TControl::Constraints);
    c.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    c.Property("Text", &TControl::Text, &TControl::SetText);
    c.Integer("Color", &TControl::Color, &TControl::SetColor, ColorIdents());
    c.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor);
    c.Object("Font", &TControl::Font);
    c.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont);
    c.Property("Visible", &TControl::Visible, &TControl::SetVisible);
    c.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled);
    c.Property("Hint", &TControl::Hint, &TControl::SetHint);
    c.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    c.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint);
    c.Integer("Cursor", &TControl::Cursor, &TControl::SetCursor, vcltables::Cursors);
    c.Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext);
    // Events are registered without a getter: the registry can set a handler but has no function
    // here to read one.
    c.Property("OnClick", nullptr, [](TControl& o, TNotifyEvent h) { o.OnClick = std::move(h); });
    c.Property("OnDblClick", nullptr, [](TControl& o, TNotifyEvent h) { o.OnDblClick = std::move(h); });
    c.Property("OnMouseEnter", nullptr, [](TControl& o, TNotifyEvent h) { o.OnMouseEnter = std::move(h); });
    c.Property("OnMouseLeave", nullptr, [](TControl& o, TNotifyEvent h) { o.OnMouseLeave = std::move(h); });
    c.Property("OnResize", nullptr, [](TControl& o, TNotifyEvent h) { o.OnResize = std::move(h); });
}

namespace {
const char* const kControlProperty = "velmorControl";
}

TControl::TControl(TComponent* owner) : TControl(owner, new QWidget)
{
}

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), m_widget(widget), m_constraints(std::make_unique<TSizeConstraints>()), m_font(std::make_unique<TFont>())
{
    init();
}

void TControl::init()
{
    // The widget carries its control's address so that FromWidget can find the way back; the
    // destructor clears it.
    m_widget->setProperty(kControlProperty, QVariant::fromValue(quintptr(this)));
    m_widget->setAttribute(Qt::WA_Hover, false);
    m_widget->hide();   // shown once it has a parent and is visible
    m_filter = new ControlEventFilter(this, m_widget);
    m_widget->installEventFilter(m_filter);
    m_font->OnChange = [this] { fontChanged(); };
    m_constraints->OnChange = [this] {
        const int l = m_left, t = m_top, w = m_width, h = m_height;
        // SetBounds never stores a negative width, so -1 differs from any new value and defeats
        // its check for unchanged bounds.
        m_width = -1;   // re-applies even when nothing moves
        SetBounds(l, t, w, h);
    };
    m_widget->setAutoFillBackground(true);
    ApplyFont();
}

TControl::~TControl()
{
    // Marks the subtree before the parent and the widget are let go; the same call in ~TComponent
    // then returns at once.
    Destroying();
    if (m_parent)
        m_parent->removeControl(this);
    m_parent = nullptr;
    if (m_widget) {
        // The filter and the stored address go first, so events sent while the widget is being
        // deleted cannot reach this control through them.
        m_widget->removeEventFilter(m_filter);
        m_widget->setProperty(kControlProperty, QVariant());
        delete m_widget.data();
    }
}

TControl* TControl::FromWidget(const QWidget* w)
{
    // Climbs the widget tree, so an inner widget, such as the line edit of a combo box, leads to
    // the control around it.
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(kControlProperty);
        if (v.isValid())
            return reinterpret_cast<TControl*>(v.value<quintptr>());
    }
    return nullptr;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == m_parent)
        return;
    // ContainsControl catches longer loops: a panel that holds another cannot be moved into that
    // one. The check comes before the old parent is left, so a refused move changes nothing.
    if (parent == this || (parent && dynamic_cast<TWinControl*>(this) &&
                           static_cast<TWinControl*>(this)->ContainsControl(parent)))
        throw EInvalidOperation(QStringLiteral("A control cannot have itself as its parent"));
    if (m_parent)
        m_parent->removeControl(this);
    m_parent = parent;
    if (parent) {
        m_widget->setParent(parent->ClientWidget());
        parent->insertControl(this);
        // The three inherited values are read through m_parent, which therefore has to be set by
        // now.
        if (m_parentFont)
            ParentFontChanged();
        if (m_parentColor)
            ParentColorChanged();
        if (m_parentShowHint)
            SetParentShowHint(true);
    } else {
        m_widget->setParent(nullptr);
    }
    // QWidget::setParent moves the widget to (0, 0) and hides it, so both position and visibility
    // must be applied again.
    ApplyBounds();
    applyVisibility();
    if (parent && m_align != TAlign::alNone)
        parent->Realign();
}

TForm* TControl::ParentForm() const
{
    // Starts with the control itself, so a form returns itself; otherwise the nearest enclosing
    // form is found, or nullptr.
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<const TForm*>(c)) {
            // A form embedded in another control still answers for its own controls.
            return const_cast<TForm*>(f);
        }
        c = c->m_parent;
    }
    return nullptr;
}

// A limit of 0 means none. The minimum is applied after the maximum and wins a conflict: with
// MaxWidth 100 and MinWidth 120, any width becomes 120. Negative sizes end as 0.
void TControl::constrain(int& width, int& height) const
{
    const TSizeConstraints& c = *m_constraints;
    if (c.MaxWidth() > 0)
        width = std::min(width, c.MaxWidth());
    if (c.MinWidth() > 0)
        width = std::max(width, c.MinWidth());
    if (c.MaxHeight() > 0)
        height = std::min(height, c.MaxHeight());
    if (c.MinHeight() > 0)
        height = std::max(height, c.MinHeight());
    width = std::max(width, 0);
    height = std::max(height, 0);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // Constrained before the comparison: asking for width 50 with MinWidth 80 changes nothing on a
    // control that is already 80 wide.
    constrain(width, height);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    ApplyBounds();
    BoundsChanged();
    if (m_parent && m_align != TAlign::alNone)
        m_parent->Realign();
    // Stays silent while loading, when bounds arrive one property at a time.
    if (OnResize && !IsLoading())
        RunGuarded(OnResize);
}

// Stores and applies bounds like SetBounds but neither calls Realign nor runs OnResize, so a
// parent placing its children with it does not start another alignment from here.
void TControl::setBoundsFromAlign(int left, int top, int width, int height)
{
    constrain(width, height);
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    ApplyBounds();
    BoundsChanged();
}

void TControl::ApplyBounds()
{
    if (m_widget)
        m_widget->setGeometry(m_left, m_top, m_width, m_height);
}

int TControl::ClientWidth() const
{
    return m_width;
}

int TControl::ClientHeight() const
{
    return m_height;
}

void TControl::SetClientWidth(int v)
{
    // Keeps the difference between outer and client width: at 200 outside and 190 inside, a client
    // width of 100 gives 110. Where ClientWidth() is m_width, the result is simply v.
    SetWidth(m_width - ClientWidth() + v);
}

void TControl::SetClientHeight(int v)
{
    SetHeight(m_height - ClientHeight() + v);
}

void TControl::SetAlign(TAlign align)
{
    if (align == m_align)
        return;
    m_align = align;
    // A control that fills its parent is tied to all four sides.
    if (align == TAlign::alClient)
        m_anchors = akLeft | akTop | akRight | akBottom;
    if (m_parent)
        m_parent->Realign();
}

void TControl::SetAnchors(TAnchors anchors)
{
    // Bits other than the four sides are dropped.
    m_anchors = anchors & (akLeft | akTop | akRight | akBottom);
}

void TControl::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    ApplyCaption();
}

void TControl::SetColor(TColor color)
{
    // Setting the colour it already shows still has to go on while it is inherited, because that
    // ends the inheritance.
    if (color == m_color && !m_parentColor)
        return;
    ColorToQColor(color);   // an unknown system colour fails here, before anything changes
    m_color = color;
    m_parentColor = false;
    ApplyColor();
}

void TControl::SetParentColor(bool v)
{
    m_parentColor = v;
    if (v)
        ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!m_parentColor || !m_parent)
        return;
    // The parent's clDefault is resolved here with the parent's own default; copied as it is,
    // ApplyColor would replace it with this control's default.
    m_color = m_parent->Color() == clDefault ? m_parent->DefaultColor() : m_parent->Color();
    ApplyColor();
}

void TControl::ApplyColor()
{
    if (!m_widget)
        return;
    const TColor color = m_color == clDefault ? DefaultColor() : m_color;
    // Starts from the widget's present palette, so the text colours set by ApplyFont survive.
    QPalette pal = m_widget->palette();
    const QColor q = ColorToQColor(color);
    if (q.isValid()) {
        pal.setColor(QPalette::Window, q);
        pal.setColor(QPalette::Base, q);
        pal.setColor(QPalette::Button, q);
    }
    // Without a valid colour the widget does not fill its background.
    m_widget->setAutoFillBackground(q.isValid());
    m_widget->setPalette(pal);
}

void TControl::fontChanged()
{
    // A change made from outside gives the control its own font; one copied by ParentFontChanged
    // must keep m_parentFont set.
    if (!m_fontFromParent)
        m_parentFont = false;
    ApplyFont();
}

void TControl::SetParentFont(bool v)
{
    m_parentFont = v;
    if (v)
        ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!m_parentFont || !m_parent)
        return;
    // Tells fontChanged that any change reported during Assign comes from the parent.
    m_fontFromParent = true;
    m_font->Assign(*m_parent->Font());
    m_fontFromParent = false;
    ApplyFont();
}

void TControl::ApplyFont()
{
    if (!m_widget)
        return;
    m_widget->setFont(m_font->ToQFont());
    QPalette pal = m_widget->palette();
    const QColor q = ColorToQColor(m_font->Color());
    if (q.isValid()) {
        pal.setColor(QPalette::WindowText, q);
        pal.setColor(QPalette::Text, q);
        pal.setColor(QPalette::ButtonText, q);
    }
    m_widget->setPalette(pal);
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    applyVisibility();
    if (m_parent && m_align != TAlign::alNone)
        m_parent->Realign();
}

void TControl::applyVisibility()
{
    if (!m_widget)
        return;
    // A child widget without a parent would become a window of its own.
    if (m_parent || dynamic_cast<TForm*>(this))
        m_widget->setVisible(m_visible);
}

bool TControl::Showing() const
{
    if (!m_widget)
        return false;
    // isVisible() is false when an enclosing widget is hidden, so this can be false although
    // Visible is true.
    return m_visible && m_widget->isVisible();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

// Has no check for an equal hint, because SetShowHint and SetParentShowHint call it to refresh the
// tooltip. The tooltip takes the part before the first bar: "Save|Saves the file" shows "Save".
void TControl::SetHint(const QString& hint)
{
    m_hint = hint;
    if (m_widget)
        m_widget->setToolTip(m_showHint ? hint.section(QLatin1Char('|'), 0, 0) : QString());
}

void TControl::SetShowHint(bool v)
{
    m_showHint = v;
    // An own setting ends the inheritance, so a later SetParent no longer overwrites it.
    m_parentShowHint = false;
    SetHint(m_hint);
}

void TControl::SetParentShowHint(bool v)
{
    m_parentShowHint = v;
    if (v && m_parent) {
        m_showHint = m_parent->ShowHint();
        SetHint(m_hint);
    }
}

void TControl::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    if (!m_widget)
        return;
    // Unsetting lets the widget use its parent widget's cursor again, where setting an arrow would
    // fix one.
    if (cursor == crDefault)
        m_widget->unsetCursor();
    else
        m_widget->setCursor(CursorToQCursor(cursor));
}

// Gives the low 32 bits of the window id, or 0 without a widget. Asking for winId() makes Qt
// create a native window if there is none yet.
std::uint32_t TControl::Handle() const
{
    if (!m_widget)
        return 0;
    return std::uint32_t(m_widget->winId() & 0xFFFFFFFFu);
}

void TControl::BringToFront()
{
    if (m_widget)
        m_widget->raise();
}

void TControl::SendToBack()
{
    if (m_widget)
        m_widget->lower();
}

void TControl::Repaint()
{
    if (m_widget)
        m_widget->repaint();
}

void TControl::Invalidate()
{
    if (m_widget)
        m_widget->update();
}

// Stops the event filter from calling Click on mouse release, for controls that call it from a
// signal of their widget and would otherwise run OnClick twice.
void TControl::SetClickBySignal()
{
    m_filter->clickBySignal = true;
}

void TControl::Click()
{
    if (OnClick)
        RunGuarded(OnClick);
}

void TControl::RunGuarded(const TNotifyEvent& handler)
{
    Application()->RunHandler(this, handler);
}

void TControl::MouseEntered()
{
    // Passes on the part after the last bar, "Saves the file" in "Save|Saves the file"; a hint
    // without a bar is passed whole.
    Application()->SetHint(m_hint.section(QLatin1Char('|'), -1));
    if (OnMouseEnter)
        RunGuarded(OnMouseEnter);
}

void TControl::MouseLeft()
{
    if (OnMouseLeave)
        RunGuarded(OnMouseLeave);
}

void TControl::SetParentComponent(TComponent* parent)
{
    auto* win = dynamic_cast<TWinControl*>(parent);
    // Raises before SetParent, so the present parent stays; a null parent is accepted and detaches
    // the control.
    if (parent && !win)
        throw EReadError(QStringLiteral("%1 cannot be the parent window of %2").arg(parent->Name(), Name()));
    SetParent(win);
}

TComponent* TControl::GetParentComponent() const
{
    return m_parent;
}

void TControl::Loaded()
{
    // The base call ends the loading state, so the layout below runs as for a finished control.
    TComponent::Loaded();
    ApplyBounds();
    if (m_parent && m_align != TAlign::alNone)
        m_parent->Realign();
}

bool ControlEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Events of other watched objects pass through untouched.
    if (watched != m_control->Widget())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_control->MouseEntered();
        break;
    case QEvent::Leave:
        m_control->MouseLeft();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_pressed = true;
        break;
    case QEvent::MouseButtonRelease:
        // Needs a press seen earlier on this widget and a release inside it. Qt sends press,
        // release, double click, release for a double click; the third event does not set
        // m_pressed, so Click runs once.
        if (m_pressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressed = false;
            if (!clickBySignal && m_control->Enabled() &&
                m_control->Widget()->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                m_control->Click();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (m_control->OnDblClick)
            m_control->RunGuarded(m_control->OnDblClick);
        break;
    default:
        break;
    }
    // A form decides for itself whether to consume the event; for other controls the widget still
    // receives it.
    if (auto* form = dynamic_cast<TForm*>(m_control))
        return form->handleWindowEvent(event);
    return false;
}
