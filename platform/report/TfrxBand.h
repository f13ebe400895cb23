#pragma once
// A band of a page. The concrete band classes (TfrxPageHeader, TfrxMasterData ...) only name
// their kind; the engine decides from it when the band prints.
#include "report/PreparedPage.h"
#include "report/TfrxComponent.h"

enum class TfrxBandKind { PageHeader, PageFooter, ReportTitle, ReportSummary, MasterData, GroupHeader, GroupFooter };

class TfrxBand : public TfrxComponent {
    VELMOR_CLASS(TfrxBand, TfrxComponent)
    TfrxBand(TComponent* owner, TfrxBandKind kind);

    TfrxBandKind Kind() const { return m_kind; }
    // What the band is to the prepared pages (the preview's outline reads it).
    PreparedBandKind PreparedKind() const;
    // Whether objects may grow with their text and the band with them.
    bool Stretched() const { return m_stretched; }
    void SetStretched(bool v) { m_stretched = v; }
    // Whether a band taller than the rest of the page continues on the next page.
    bool AllowSplit() const { return m_allowSplit; }
    void SetAllowSplit(bool v) { m_allowSplit = v; }

private:
    TfrxBandKind m_kind;
    bool m_stretched = false;
    bool m_allowSplit = false;
};
