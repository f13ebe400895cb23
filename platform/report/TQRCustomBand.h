#pragma once
// A band of a QuickReport-style layout. Handlers run before it prints (and may cancel the
// print) and after.
#include "report/PreparedPage.h"
#include "report/TReportObject.h"
#include "vcl/Graphics.h"

#include <functional>

class TQRCustomBand;

enum class TQRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter,
                         rbSubDetail, rbColumnHeader, rbOverlay, rbChild };

using TQRBandBeforePrintEvent = std::function<void(TQRCustomBand* Sender, bool& PrintBand)>;
using TQRBandAfterPrintEvent = std::function<void(TQRCustomBand* Sender, bool BandPrinted)>;

class TQRCustomBand : public TReportObject {
    VELMOR_CLASS(TQRCustomBand, TReportObject)
    explicit TQRCustomBand(TComponent* owner);

    TQRBandType BandType() const { return m_type; }
    virtual void SetBandType(TQRBandType t) { m_type = t; }
    // Whether the band is a group, printed by its group's breaks rather than by its type.
    virtual bool IsGroup() const { return false; }
    // What the band is to the prepared pages (the preview's outline reads it).
    PreparedBandKind PreparedKind() const;
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v) { m_enabled = v; }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }

    const TQRBandBeforePrintEvent& BeforePrint() const { return m_beforePrint; }
    void SetBeforePrint(TQRBandBeforePrintEvent e) { m_beforePrint = std::move(e); }
    const TQRBandAfterPrintEvent& AfterPrint() const { return m_afterPrint; }
    void SetAfterPrint(TQRBandAfterPrintEvent e) { m_afterPrint = std::move(e); }

private:
    TQRBandType m_type = TQRBandType::rbTitle;
    bool m_enabled = true;
    TColor m_color = clWhite;
    TQRBandBeforePrintEvent m_beforePrint;
    TQRBandAfterPrintEvent m_afterPrint;
};
