#pragma once
// A button with a glyph. The glyph image holds NumGlyphs images side by side (up, disabled,
// down, ...); the first one is drawn. A Kind other than bkCustom gives the platform's caption,
// modal result and Default/Cancel for that kind.
#include "vcl/TButton.h"

#include <memory>

class TBitmap;

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
    VELMOR_CLASS(TBitBtn, TButton)
    explicit TBitBtn(TComponent* owner);
    ~TBitBtn() override;

    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind kind);
    TBitmap* Glyph() const { return m_glyph.get(); }
    int NumGlyphs() const { return m_numGlyphs; }
    void SetNumGlyphs(int n);

    // bkClose closes the form; bkHelp shows the nearest help context; otherwise as TButton.
    void Click() override;

private:
    void applyGlyph();

    TBitBtnKind m_kind = TBitBtnKind::bkCustom;
    std::unique_ptr<TBitmap> m_glyph;
    int m_numGlyphs = 1;
};
