#include "report/TfrxLineView.h"

#include "vcl/ClassRegistry.h"

VELMOR_REGISTER_CLASS(TfrxLineView, c)
{
    c.Object("Frame", &TfrxLineView::Frame);
}

TfrxLineView::TfrxLineView(TComponent* owner) : TfrxComponent(owner), m_frame(std::make_unique<TfrxFrame>()) {}

TfrxLineView::~TfrxLineView() = default;
