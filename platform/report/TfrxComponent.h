#pragma once
// The base of every object of a template: pages, bands and the views on them. A band's Top is
// its design position; the engine stacks bands as they print.
#include "report/TReportObject.h"

class TfrxReport;

class TfrxComponent : public TReportObject {
    VELMOR_CLASS(TfrxComponent, TReportObject)
    explicit TfrxComponent(TComponent* owner);

    // The report of the page this object lies on; nullptr while it lies on none.
    virtual TfrxReport* Report() const;

    // Script handlers, bound by name to published methods of the template's owner; Sender is
    // this object.
    const TNotifyEvent& OnBeforePrint() const { return m_onBeforePrint; }
    void SetOnBeforePrint(TNotifyEvent e) { m_onBeforePrint = std::move(e); }
    const TNotifyEvent& OnAfterPrint() const { return m_onAfterPrint; }
    void SetOnAfterPrint(TNotifyEvent e) { m_onAfterPrint = std::move(e); }

private:
    TNotifyEvent m_onBeforePrint, m_onAfterPrint;
};
