/*
 * Registers the line view and hands its layout to ObjectLayout. The view creates and owns its
 * frame, so the frame is published as an object with no setter.
 */
#include "report/TfrxLineView.h"

#include "report/ObjectLayout_p.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxLineView, c)
{
    c.Object("Frame", &TfrxLineView::Frame);
}

TfrxLineView::TfrxLineView(TComponent* owner) : TfrxComponent(owner), m_frame(std::make_unique<TfrxFrame>()) {}

TfrxLineView::~TfrxLineView() = default;

void TfrxLineView::LayOut(report_detail::ObjectLayout& layout, report_detail::LaidObject& laid, bool /*bandStretches*/)
{
    layout.LayOutLine(*this, laid);
}
