#pragma once
// TRptReporteMaestro: the ancestor of the six legacy layouts, a form that is never shown and
// carries one QuickReport-style page (heading, column header, detail, record count, footer).
// Its two handlers do nothing; descendants call them as the inherited step of their own.
#include "rtl/Types.h"
#include "vcl/TForm.h"

class TDataSet;
class TQRLabel;
class TQuickRep;

class TRptReporteMaestro : public TForm {
    VELMOR_CLASS(TRptReporteMaestro, TForm)
    explicit TRptReporteMaestro(TComponent* owner);

    void FormCreate(TComponent* Sender);
    void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);

    TQuickRep* QCKReporte() const;
    TQRLabel* QRLblDescripcion() const;

protected:
    // The label of that name; EComponentError naming the layout when it has none.
    TQRLabel* Label(const QString& name) const;
    void SetCaption(const QString& label, const QString& text) const;
    // The report's dataset, which the descendants' band handlers read.
    TDataSet& Movimiento() const;
    // The movement dataset of the report data module (DtmNmTovex.QryNmMovto).
    static TDataSet* MovimientoDelModulo();
    // The current line's nature (NAT_TRAN as text, empty when null) and amount (VAL_TRAN).
    QString Naturaleza() const;
    Extended Valor() const;
    // The detail step of the detailed layouts: a nature of "D" exactly puts the amount in the
    // debit label and empties the credit one; any other, empty and null included, the reverse.
    // Returns whether the line is a debit.
    bool MostrarMonto(const QString& debito, const QString& credito) const;
    // MostrarMonto into QRLblValDebito / QRLblValCredito, the amount added to the sums of its
    // side (the second pair may be null).
    void SumarMonto(Extended& debito, Extended& credito, Extended* subDebito = nullptr, Extended* subCredito = nullptr) const;
    // A pair of sums into their two labels with the amount mask.
    void EscribirSumas(const QString& debito, const QString& credito, Extended valorDebito, Extended valorCredito) const;

    static inline const QString kTitulo = QStringLiteral("NOMINA - Imputación Contable");
};
