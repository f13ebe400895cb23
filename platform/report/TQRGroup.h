#pragma once
// A group header: prints before the first record and whenever Expression changes from one
// record to the next ("QryNmMovto.cod_ccos"; field names without regard to case). FooterBand
// prints on the closing group's last record.
#include "report/TQRCustomBand.h"

class TQRBand;
class TQuickRep;

class TQRGroup : public TQRCustomBand {
    VELMOR_CLASS(TQRGroup, TQRCustomBand)
    explicit TQRGroup(TComponent* owner);

    void SetBandType(TQRBandType t) override;
    bool IsGroup() const override { return true; }
    const QString& Expression() const { return m_expression; }
    void SetExpression(const QString& e) { m_expression = e; }
    TQRBand* FooterBand() const { return m_footer; }
    void SetFooterBand(TQRBand* b) { m_footer = b; }
    TQuickRep* Master() const { return m_master; }
    void SetMaster(TQuickRep* m) { m_master = m; }
    // A group header is not repeated at the top of a new page.
    bool ReprintOnNewPage() const { return false; }
    void SetReprintOnNewPage(bool v);

private:
    QString m_expression;
    TQRBand* m_footer = nullptr;
    TQuickRep* m_master = nullptr;
};
