#pragma once
// How a report's preview window opens: zoom, whether pages may be edited, which buttons it has.
#include "vcl/TPersistent.h"

enum TfrxPreviewButton : unsigned {
    pbPrint = 1u << 0, pbLoad = 1u << 1, pbSave = 1u << 2, pbExport = 1u << 3, pbZoom = 1u << 4,
    pbFind = 1u << 5, pbOutline = 1u << 6, pbPageSetup = 1u << 7, pbTools = 1u << 8, pbEdit = 1u << 9,
    pbNavigator = 1u << 10, pbExportQuick = 1u << 11,
};

class TfrxPreviewOptions : public TPersistent {
    VELMOR_CLASS(TfrxPreviewOptions, TPersistent)
    TfrxPreviewOptions() = default;

    // 1.0 is 100 %.
    double Zoom() const { return m_zoom; }
    void SetZoom(double z);
    // Prepared pages are display lists; editing them is not offered.
    bool AllowEdit() const { return false; }
    void SetAllowEdit(bool v);
    unsigned Buttons() const { return m_buttons; }
    void SetButtons(unsigned b) { m_buttons = b; }

private:
    double m_zoom = 1.0;
    unsigned m_buttons = pbPrint | pbLoad | pbSave | pbExport | pbZoom | pbFind | pbOutline | pbPageSetup
                         | pbTools | pbNavigator | pbExportQuick;
};
