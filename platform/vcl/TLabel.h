#pragma once
// A text label. It takes no focus and has no tab stop. '&' in the caption marks an access key
// (shown underlined, "&&" is a plain '&') unless ShowAccelChar is off. With AutoSize the label
// takes the size of its text.
#include "vcl/TControl.h"

class QLabel;

enum class TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TControl {
    VELMOR_CLASS(TLabel, TControl)
    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment v);
    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout v);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool v);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool v);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool v);

    // The text as drawn (access-key marks taken out).
    QString DisplayText() const;

protected:
    QLabel* label() const;
    void ApplyCaption() override;
    void ApplyFont() override;
    void ApplyColor() override;
    void Loaded() override;

private:
    void applyAlignment();
    void adjustSize();

    TAlignment m_alignment = TAlignment::taLeftJustify;
    TTextLayout m_layout = TTextLayout::tlTop;
    bool m_autoSize = true;
    bool m_wordWrap = false;
    bool m_transparent = false;
    bool m_showAccelChar = true;
};
