/*
 * Registers the properties shared by printed report objects and gives each object its default font
 * and its default way of laying out, which treats it as text.
 */
#include "report/TQRPrintable.h"

#include "report/QRObjectLayout_p.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"
#include "vcl/TFont.h"

namespace {
const TEnumInfo kAlignment{QStringLiteral("TAlignment"),
                           {{QStringLiteral("taLeftJustify"), 0}, {QStringLiteral("taRightJustify"), 1},
                            {QStringLiteral("taCenter"), 2}}};
}

VELMOR_REGISTER_CLASS(TQRPrintable, c)
{
    c.Object("Font", &TQRPrintable::Font);
    c.Integer("Color", &TQRPrintable::Color, &TQRPrintable::SetColor, ColorIdents());
    c.Property("Transparent", &TQRPrintable::Transparent, &TQRPrintable::SetTransparent);
    c.Enum("Alignment", &TQRPrintable::Alignment, &TQRPrintable::SetAlignment, kAlignment);
    c.Property("AutoSize", &TQRPrintable::AutoSize, &TQRPrintable::SetAutoSize);
    c.Property("AutoStretch", &TQRPrintable::AutoStretch, &TQRPrintable::SetAutoStretch);
    c.Property("WordWrap", &TQRPrintable::WordWrap, &TQRPrintable::SetWordWrap);
    c.Property("Enabled", &TQRPrintable::Enabled, &TQRPrintable::SetEnabled);
}

TQRPrintable::TQRPrintable(TComponent* owner) : TReportObject(owner), m_font(std::make_unique<TFont>())
{
    m_font->SetName(QStringLiteral("Arial"));
    // A negative height measures the characters without internal leading: 13 pixels at 96 dpi is
    // 13 * 72 / 96 = 9.75, about 10 points.
    m_font->SetHeight(-13);
    m_font->SetColor(clBlack);
}

// Defined here because TFont is only forward-declared in the header, and unique_ptr needs the
// complete type to delete it.
TQRPrintable::~TQRPrintable() = default;

std::optional<double> TQRPrintable::LayOut(report_detail::QRObjectLayout& layout, std::vector<PreparedItem>& out)
{
    return layout.LayOutText(*this, out);
}
