/*
 * Publishes a memo's text, appearance and data binding, and passes its layout to ObjectLayout. The
 * text is held as one string, with Memo as a view of it in lines. Font and highlight are created
 * with the memo and live as long as it does, so they are published as objects without setters.
 */
#include "report/TfrxMemoView.h"

#include "report/ObjectLayout_p.h"

#include "vcl/ClassRegistry.h"
#include "vcl/Graphics.h"
#include "report/TfrxDBDataset.h"
#include "vcl/TFont.h"

namespace {
// The numbers in these four tables follow the enumerators' order in the header. Reordering an
// enumeration without its table would make a name select the wrong value.
const TEnumInfo kHAlign{QStringLiteral("TfrxHAlign"),
                        {{QStringLiteral("haLeft"), 0}, {QStringLiteral("haRight"), 1},
                         {QStringLiteral("haCenter"), 2}, {QStringLiteral("haBlock"), 3}}};
const TEnumInfo kVAlign{QStringLiteral("TfrxVAlign"),
                        {{QStringLiteral("vaTop"), 0}, {QStringLiteral("vaBottom"), 1}, {QStringLiteral("vaCenter"), 2}}};
const TEnumInfo kStretch{QStringLiteral("TfrxStretchMode"),
                         {{QStringLiteral("smDontStretch"), 0}, {QStringLiteral("smActualHeight"), 1},
                          {QStringLiteral("smMaxHeight"), 2}}};
const TEnumInfo kShift{QStringLiteral("TfrxShiftMode"),
                       {{QStringLiteral("smDontShift"), 0}, {QStringLiteral("smAlways"), 1},
                        {QStringLiteral("smWhenOverlapped"), 2}}};
} // namespace

VELMOR_REGISTER_CLASS(TfrxMemoView, c)
{
    // Text and Memo write the same string, so whichever is set last replaces the other.
    c.Property("Text", &TfrxMemoView::Text, &TfrxMemoView::SetText);
    c.Property("Memo", &TfrxMemoView::Memo, &TfrxMemoView::SetMemo);
    c.Object("Font", &TfrxMemoView::Font);
    c.Integer("Color", &TfrxMemoView::Color, &TfrxMemoView::SetColor, ColorIdents());
    c.Object("Highlight", &TfrxMemoView::Highlight);
    c.Enum("HAlign", &TfrxMemoView::HAlign, &TfrxMemoView::SetHAlign, kHAlign);
    c.Enum("VAlign", &TfrxMemoView::VAlign, &TfrxMemoView::SetVAlign, kVAlign);
    c.Property("WordWrap", &TfrxMemoView::WordWrap, &TfrxMemoView::SetWordWrap);
    c.Property("AllowHTMLTags", &TfrxMemoView::AllowHTMLTags, &TfrxMemoView::SetAllowHTMLTags);
    c.Enum("StretchMode", &TfrxMemoView::StretchMode, &TfrxMemoView::SetStretchMode, kStretch);
    c.Enum("ShiftMode", &TfrxMemoView::ShiftMode, &TfrxMemoView::SetShiftMode, kShift);
    c.Property("GapX", &TfrxMemoView::GapX, &TfrxMemoView::SetGapX);
    c.Property("GapY", &TfrxMemoView::GapY, &TfrxMemoView::SetGapY);
    // The dataset link is inherited; it is published here because a memo can be bound to a field.
    c.Property("DataSet", &TfrxMemoView::DataSet, &TfrxMemoView::SetDataSet);
    c.Property("DataSetName", &TfrxMemoView::DataSetName, &TfrxMemoView::SetDataSetName);
    c.Property("DataField", &TfrxMemoView::DataField, &TfrxMemoView::SetDataField);
}

TfrxMemoView::TfrxMemoView(TComponent* owner)
    : TfrxComponent(owner), m_font(std::make_unique<TFont>()), m_highlight(std::make_unique<TfrxHighlight>())
{
    // The engine's default font: Arial, 10 points (13 pixels), black.
    m_font->SetName(QStringLiteral("Arial"));
    // A negative height measures the characters without their internal leading, as in the VCL. At
    // 96 dots per inch, 10 points give 10 * 96 / 72 = 13.3, rounded to 13.
    m_font->SetHeight(-13);
    m_font->SetColor(clBlack);
}

TfrxMemoView::~TfrxMemoView() = default;

QStringList TfrxMemoView::Memo() const
{
    // Only the CR LF pair separates lines; a lone LF stays inside its line. Empty text gives a
    // list with one empty line, and a trailing CR LF gives a last empty line.
    return m_text.split(QStringLiteral("\r\n"));
}

void TfrxMemoView::SetMemo(const QStringList& lines)
{
    // No separator follows the last line, so Memo returns a non-empty list unchanged as long as no
    // line contains CR LF. An empty list becomes empty text and reads back as one empty line.
    m_text = lines.join(QStringLiteral("\r\n"));
}

void TfrxMemoView::LayOut(report_detail::ObjectLayout& layout, report_detail::LaidObject& laid, bool bandStretches)
{
    layout.LayOutMemo(*this, laid, bandStretches);
}
