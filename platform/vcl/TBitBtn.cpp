/*
 * Builds on TButton by letting one kind value supply caption, modal result, Default, Cancel and a
 * stock icon. SetKind, SetNumGlyphs and any change of the glyph bitmap end in applyGlyph, which
 * works out the icon afresh from the current state. Click handles close and help itself and leaves
 * the other kinds to TButton.
 */
#include "vcl/TBitBtn.h"

#include "rtl/Exception.h"
#include "vcl/ControlTables_p.h"
#include "vcl/TApplication.h"
#include "vcl/TBitmap.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <array>

VELMOR_REGISTER_CLASS(TBitBtn, c)
{
    c.Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, vcltables::BitBtnKind);
    c.Object("Glyph", &TBitBtn::Glyph);
    c.Property("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs);
}

namespace {
struct KindInfo {
    const char* caption;
    TModalResult result;
    QStyle::StandardPixmap icon;
};
// Rows are indexed by the number of the TBitBtnKind value, so their order must follow the enum.
// The first row only keeps the indexes aligned: both readers handle bkCustom before they look
// here.
const std::array<KindInfo, 11> kKinds = {{
    {"", mrNone, QStyle::SP_CustomBase},
    {"Aceptar", mrOk, QStyle::SP_DialogOkButton},
    {"Cancelar", mrCancel, QStyle::SP_DialogCancelButton},
    {"Ay&uda", mrNone, QStyle::SP_DialogHelpButton},
    {"&Sí", mrYes, QStyle::SP_DialogYesButton},
    {"&No", mrNo, QStyle::SP_DialogNoButton},
    {"&Cerrar", mrNone, QStyle::SP_DialogCloseButton},
    {"Anular", mrAbort, QStyle::SP_DialogAbortButton},
    {"&Reintentar", mrRetry, QStyle::SP_DialogRetryButton},
    {"&Omitir", mrIgnore, QStyle::SP_DialogIgnoreButton},
    {"&Todos", mrAll, QStyle::SP_DialogYesToAllButton},
}};
} // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), m_glyph(std::make_unique<TBitmap>())
{
    // The bitmap belongs to this button, which is why the callback may hold a bare this.
    m_glyph->OnChange = [this] { applyGlyph(); };
}

// Defined here because the header only declares TBitmap, and unique_ptr needs the full type to
// delete it.
TBitBtn::~TBitBtn() = default;

void TBitBtn::SetKind(TBitBtnKind kind)
{
    m_kind = kind;
    if (kind == TBitBtnKind::bkCustom)
        return;
    const KindInfo& k = kKinds[size_t(kind)];
    SetDefault(kind == TBitBtnKind::bkOK || kind == TBitBtnKind::bkYes);
    SetCancel(kind == TBitBtnKind::bkCancel || kind == TBitBtnKind::bkNo);
    // A caption read from the resource before the kind stays.
    if (!IsLoading() || Caption().isEmpty())
        SetCaption(QString::fromUtf8(k.caption));
    SetModalResult(k.result);
    applyGlyph();
}

void TBitBtn::SetNumGlyphs(int n)
{
    // Checked before the member changes, so a refused count leaves the old one in use; it also
    // keeps zero out of the division in applyGlyph.
    if (n < 1 || n > 4)
        throw EInvalidOperation(QStringLiteral("NumGlyphs must be between 1 and 4 (%1)").arg(n));
    m_numGlyphs = n;
    applyGlyph();
}

void TBitBtn::applyGlyph()
{
    auto* b = static_cast<QPushButton*>(Widget());
    if (m_glyph->Empty()) {
        if (m_kind == TBitBtnKind::bkCustom)
            b->setIcon(QIcon());
        else
            b->setIcon(QApplication::style()->standardIcon(kKinds[size_t(m_kind)].icon));
        return;
    }
    // The images sit side by side; the first is the button's normal look.
    const QImage& all = m_glyph->Image();
    // A 64x16 image with NumGlyphs 2 gives w = 32, so the icon is the left 32x16 part.
    const int w = all.width() / m_numGlyphs;
    QImage first = all.copy(0, 0, w, all.height());
    // The bottom-left pixel's colour is the platform's transparent colour for glyphs.
    if (!first.hasAlphaChannel() && w > 0 && first.height() > 0) {
        const QRgb key = first.pixel(0, first.height() - 1);
        // The key is read before this conversion, which gives the image the alpha channel that the
        // cleared pixels need.
        first = first.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixel(x, y) == key)
                    first.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    b->setIcon(QIcon(QPixmap::fromImage(first)));
    // Without this Qt would fit the picture into the style's default icon size.
    b->setIconSize(first.size());
}

void TBitBtn::Click()
{
    // A close button closes its form, a help button asks for the nearest help context; each
    // runs OnClick only when it has nothing of its own to do.
    if (m_kind == TBitBtnKind::bkClose) {
        if (TForm* form = ParentForm()) {
            // Returning here skips TButton::Click, so neither a modal result nor OnClick follows.
            form->Close();
            return;
        }
    } else if (m_kind == TBitBtnKind::bkHelp) {
        // The search starts at the button itself and goes outwards; the first context that is not
        // zero wins.
        for (TControl* c = this; c; c = c->Parent())
            if (c->HelpContext() != 0) {
                Application()->HelpContext(c->HelpContext());
                return;
            }
    }
    TButton::Click();
}
