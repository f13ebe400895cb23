#pragma once
// A visible control: a real QWidget with the platform's absolute geometry. Left and Top are
// relative to the parent's client area, all sizes in pixels. The control owns its widget;
// the widget is deleted with the control.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/Graphics.h"
#include "vcl/TComponent.h"

#include <QPointer>
#include <QWidget>
#include <QString>
#include <cstdint>
#include <memory>

class TFont;
class TSizeConstraints;
class TWinControl;
class TForm;
class ControlEventFilter;

class TControl : public TComponent {
    VELMOR_CLASS(TControl, TComponent)
    explicit TControl(TComponent* owner);
    ~TControl() override;

    QWidget* Widget() const { return m_widget; }
    // The control whose widget is w or holds it; nullptr when none does.
    static TControl* FromWidget(const QWidget* w);

    TWinControl* Parent() const { return m_parent; }
    virtual void SetParent(TWinControl* parent);
    // The innermost form this control sits on (itself for a form); nullptr when none.
    TForm* ParentForm() const;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetLeft(int v) { SetBounds(v, m_top, m_width, m_height); }
    void SetTop(int v) { SetBounds(m_left, v, m_width, m_height); }
    void SetWidth(int v) { SetBounds(m_left, m_top, v, m_height); }
    void SetHeight(int v) { SetBounds(m_left, m_top, m_width, v); }
    // Constraints apply; an aligned control's parent re-aligns its children.
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const;
    virtual int ClientHeight() const;
    void SetClientWidth(int v);
    void SetClientHeight(int v);

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors);
    TSizeConstraints* Constraints() const { return m_constraints.get(); }

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // Text is the same property under its other name (edit boxes, combos).
    virtual QString Text() const { return m_caption; }
    virtual void SetText(const QString& text) { SetCaption(text); }

    // clDefault until set: the kind's own colour is drawn (clBtnFace, clWindow for edits).
    // An unknown system colour raises EConvertError and changes nothing.
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool v);
    TFont* Font() const { return m_font.get(); }
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool v);

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent up to a shown window.
    bool Showing() const;
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    const QString& Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool v);
    // While true, ShowHint follows the parent's.
    bool ParentShowHint() const { return m_parentShowHint; }
    void SetParentShowHint(bool v);
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);
    int HelpContext() const { return m_helpContext; }
    void SetHelpContext(int v) { m_helpContext = v; }

    // The native window identifier in the platform's 32 bits (creates the native window).
    std::uint32_t Handle() const;

    void BringToFront();
    void SendToBack();
    void Repaint();
    void Invalidate();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;

    // Runs OnClick inside the application's exception guard, as a user's click does.
    virtual void Click();

protected:
    // Subclasses pass the widget they draw with; the control takes ownership.
    TControl(TComponent* owner, QWidget* widget);

    // The platform's default colour for this kind of control (clBtnFace, clWindow ...).
    virtual TColor DefaultColor() const { return clBtnFace; }
    virtual void ApplyCaption() {}
    virtual void ApplyColor();
    virtual void ApplyFont();
    virtual void ApplyBounds();
    virtual void BoundsChanged() {}
    virtual void MouseEntered();
    virtual void MouseLeft();
    void Loaded() override;
    // Resources: the enclosing block's component becomes the parent window.
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

    // Runs the handler inside the application's exception guard with this control as sender.
    void RunGuarded(const TNotifyEvent& handler);

    // Parent-driven inheritance of font and colour.
    void ParentFontChanged();
    void ParentColorChanged();

    bool m_fontFromParent = false;   // the font is being set by the parent, ParentFont stays
    // For controls whose widget reports clicks itself (buttons): no click from the mouse filter.
    void SetClickBySignal();

private:
    friend class TWinControl;
    friend class ControlEventFilter;
    void init();
    void fontChanged();
    void applyVisibility();
    void setBoundsFromAlign(int left, int top, int width, int height);
    void constrain(int& width, int& height) const;

    QPointer<QWidget> m_widget;
    ControlEventFilter* m_filter = nullptr;   // a child of the widget
    TWinControl* m_parent = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    TAlign m_align = TAlign::alNone;
    TAnchors m_anchors = DefaultAnchors;
    std::unique_ptr<TSizeConstraints> m_constraints;
    QString m_caption;
    TColor m_color = clDefault;   // clDefault until set: the kind's default colour
    bool m_parentColor = false;
    std::unique_ptr<TFont> m_font;
    bool m_parentFont = true;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_hint;
    bool m_showHint = false;
    bool m_parentShowHint = true;
    TCursor m_cursor = crDefault;
    int m_helpContext = 0;
};
