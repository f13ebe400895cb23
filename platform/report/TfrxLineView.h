#pragma once
// A straight line from (Left, Top) to (Left + Width, Top + Height) of its band, drawn with
// its frame's width and colour.
#include "report/TfrxComponent.h"
#include "report/TfrxFrame.h"

#include <memory>

class TfrxLineView : public TfrxComponent {
    VELMOR_CLASS(TfrxLineView, TfrxComponent)
    explicit TfrxLineView(TComponent* owner);
    ~TfrxLineView() override;

    TfrxFrame* Frame() const { return m_frame.get(); }

    void LayOut(report_detail::ObjectLayout& layout, report_detail::LaidObject& laid, bool bandStretches) override;

private:
    std::unique_ptr<TfrxFrame> m_frame;
};
