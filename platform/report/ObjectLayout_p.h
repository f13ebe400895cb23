#pragma once
// How a template's band and the objects on it are laid out for one print: each object's
// items, grown with its text, shifted below the objects that grew above it, and the band's
// height with them. Each object kind picks its way through TfrxComponent::LayOut.
#include "report/Expression_p.h"
#include "report/PreparedPage.h"

#include <QRgb>
#include <map>
#include <vector>

class TPreparedReport;
class TfrxBand;
class TfrxComponent;
class TfrxLineView;
class TfrxMemoView;
class TfrxPictureView;

namespace report_detail {

// What the layout asks of the run: values, and a memo's text as compiled for the run.
class TemplateContext : public ExprContext {
public:
    virtual const std::vector<TextSegment>& MemoSegments(TfrxMemoView& memo) = 0;
};

// An object as it prints now; its items are relative to its top-left.
struct LaidObject {
    TfrxComponent* object = nullptr;
    double top = 0, height = 0;
    double designBottom = 0;
    std::vector<PreparedItem> items;
    bool maxHeight = false;
    TfrxMemoView* memo = nullptr;        // re-aligned when its height changes; shifts
    float textHeight = 0;
    bool fill = false;
    QRgb fillColor = 0;
};

// A band as it prints now, its items relative to the band's top-left.
struct LaidBand {
    std::vector<PreparedItem> items;
    double height = 0;
};

class ObjectLayout {
public:
    ObjectLayout(TPreparedReport& out, TemplateContext& context) : m_out(out), m_context(context) {}

    // runHandlers false measures the band without running its objects' handlers.
    LaidBand LayOutBand(TfrxBand* band, bool runHandlers = true);

    // The objects' hooks.
    void LayOutMemo(TfrxMemoView& memo, LaidObject& laid, bool bandStretches);
    void LayOutPicture(TfrxPictureView& picture, LaidObject& laid);
    void LayOutLine(TfrxLineView& line, LaidObject& laid);

private:
    LaidObject layOutObject(TfrxComponent* o, bool bandStretches);
    void emitObject(LaidObject& l, std::vector<PreparedItem>& out);

    TPreparedReport& m_out;
    TemplateContext& m_context;
    std::map<TfrxMemoView*, ExprPtr> m_highlights;
    std::map<TfrxMemoView*, QString> m_highlightSource;
};

} // namespace report_detail
