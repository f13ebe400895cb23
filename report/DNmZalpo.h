#pragma once
// TDtmNmTovex: the report data module (movement datasets, look-ups, report templates).
#include "rtl/Types.h"
#include "rtl/Variant.h"
#include "vcl/TDataModule.h"

#include <QString>

class TfrxDBDataset;
class TfrxReport;

class TDtmNmTovex : public TDataModule {
    VELMOR_CLASS(TDtmNmTovex, TDataModule)
    explicit TDtmNmTovex(TComponent* owner);

    // report templates
    // The six value callbacks: the user code for gStCodUsua, the program code for gStNomProg
    // (names compared with their letter case); any other name keeps its value.
    void frxRNmCuentGetValue(const QString& VarName, Variant& Value);
    void frxRNmCentroGetValue(const QString& VarName, Variant& Value);
    void frxRNmTotalCtasGetValue(const QString& VarName, Variant& Value);
    void frxRNmRConcGetValue(const QString& VarName, Variant& Value);
    void frxRNmREntiGetValue(const QString& VarName, Variant& Value);
    void frxRNmTerceroGetValue(const QString& VarName, Variant& Value);
    // The templates' script handlers, bound by name in the resource: <template><band><event>.
    // Each template's OnStartReport is its script's main block and zeroes its sums.
    void frxRNmCuentOnStartReport(TComponent* Sender);
    void frxRNmCuentMasterData1OnBeforePrint(TComponent* Sender);
    void frxRNmCuentReportSummary1OnBeforePrint(TComponent* Sender);
    void frxRNmCentroOnStartReport(TComponent* Sender);
    void frxRNmCentroMasterData1OnBeforePrint(TComponent* Sender);
    void frxRNmCentroGroupFooter1OnBeforePrint(TComponent* Sender);
    void frxRNmCentroReportSummary1OnBeforePrint(TComponent* Sender);
    void frxRNmTotalCtasOnStartReport(TComponent* Sender);
    void frxRNmTotalCtasGroupHeader1OnBeforePrint(TComponent* Sender);
    void frxRNmTotalCtasMasterData1OnBeforePrint(TComponent* Sender);
    void frxRNmTotalCtasGroupFooter1OnBeforePrint(TComponent* Sender);
    void frxRNmRConcOnStartReport(TComponent* Sender);
    void frxRNmRConcMasterData1OnBeforePrint(TComponent* Sender);
    void frxRNmRConcGroupFooter2OnBeforePrint(TComponent* Sender);
    void frxRNmRConcGroupFooter1OnBeforePrint(TComponent* Sender);
    void frxRNmRConcReportSummary1OnBeforePrint(TComponent* Sender);
    void frxRNmREntiOnStartReport(TComponent* Sender);
    void frxRNmREntiMasterData1OnBeforePrint(TComponent* Sender);
    void frxRNmREntiGroupFooter1OnBeforePrint(TComponent* Sender);
    void frxRNmREntiGroupFooter1OnAfterPrint(TComponent* Sender);
    void frxRNmREntiReportSummary1OnBeforePrint(TComponent* Sender);
    void frxRNmTerceroOnStartReport(TComponent* Sender);
    void frxRNmTerceroMasterData1OnBeforePrint(TComponent* Sender);
    void frxRNmTerceroGroupFooter1OnBeforePrint(TComponent* Sender);
    void frxRNmTerceroGroupFooter1OnAfterPrint(TComponent* Sender);
    void frxRNmTerceroReportSummary1OnBeforePrint(TComponent* Sender);
    // Every amount and sum of the six reports is written through this mask; "," and "." are
    // the current format settings' thousands and decimal separators.
    static QString MascaraValor(Extended pExValor);

    // The scripts' global sums; each run starts them at zero (its main block) and nothing
    // carries from one run to the next. Names shared by several scripts are one member, as
    // only one report runs at a time.
    Extended gExValorDebito = 0, gExValorCredito = 0;          // report (account, centre, counterparty)
    Extended gExSubValorDebito = 0, gExSubValorCredito = 0;    // cost centre, counterparty
    Extended gExValDebito = 0, gExValCredito = 0;              // account (totals, concept), entity
    Extended gExValDebConc = 0, gExValCreConc = 0;             // concept
    Extended gExValDebTot = 0, gExValCreTot = 0;               // report (concept)
    Extended gExValDebitoTota = 0, gExValCreditoTota = 0;      // report (entity)

private:
    TfrxReport& reporte(const QString& name) const;
    // The line the template's data band is on: nature and amount.
    struct Linea {
        QString naturaleza;
        Extended valor = 0;
    };
    Linea linea(const QString& reporteName, const QString& dataset) const;
    void escribir(const QString& reporteName, const QString& memo, const QString& texto) const;
    // end of report templates
};

// The module's one report data module; created and freed by the module's load and unload.
extern TDtmNmTovex* DtmNmTovex;
// The movement dataset's command text as the parameter window last found it when shown; the
// chooser puts it back after every report.
extern QString gStSqlMovto;
