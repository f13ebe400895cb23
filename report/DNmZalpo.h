#pragma once
// TDtmNmTovex: the report's data module. Every dataset is a client dataset of the application
// server, declared in resources/TDtmNmTovex.dfm with its provider, query text, parameters and
// persistent fields; their remote server is the parameter window's connection
// (FrmNmTovex.DCOMCnction), which exists only once the window is made after this module, so no
// dataset opens before that (the resource loader keeps the reference waiting).
//
// The company is the Application's tag, read afresh at every use. The module reaches the
// shared data module (the newest DtmGnLibre loaded, made first by the same load) only through
// its ReConsultar. The calculation handlers share the per-line look-ups and leave them on the
// last line's keys: they are not re-entrant.
#include "rtl/Types.h"
#include "rtl/Variant.h"
#include "vcl/TDataModule.h"

#include <QString>

class SClientDataSet;
class TDataSet;
class TField;
class TfrxDBDataset;
class TfrxReport;

class TDtmNmTovex : public TDataModule {
    VELMOR_CLASS(TDtmNmTovex, TDataModule)
    explicit TDtmNmTovex(TComponent* owner);

    // The resource's components, bound when loading ends; the module owns them, and a pointer
    // is cleared when its component goes.
    SClientDataSet* QryNmMovto = nullptr;      // posting lines; the grid's and the selection's
    SClientDataSet* QryNmMovto2 = nullptr;     // grouped lines of the reports by concept and entity
    SClientDataSet* QryGnEmpre = nullptr;      // company header of every report
    SClientDataSet* QryNmRelcc = nullptr;      // the seven company-bound look-ups (AbrirQrys) ...
    SClientDataSet* QryNmCtaCo = nullptr;
    SClientDataSet* QryNmUnest = nullptr;
    SClientDataSet* QryNmConce = nullptr;
    SClientDataSet* QryGnCcost = nullptr;
    SClientDataSet* QryGnNivel1 = nullptr;
    SClientDataSet* QryNmEntid = nullptr;      // ... of which only this one is read (DtfNmbEntidad)
    SClientDataSet* QryNmParic = nullptr;      // the company's payroll parameter (REL_TERC)
    SClientDataSet* QryNmSapre = nullptr;      // counterparty relation
    SClientDataSet* QryNmBepro = nullptr;      // beneficiary's number
    SClientDataSet* QryNmEntid2 = nullptr;     // entity's tax number
    SClientDataSet* QryQryNmCtaCo2 = nullptr;  // per line: one account's name
    SClientDataSet* QryNmConce2 = nullptr;     // per line: one concept's name
    SClientDataSet* QryNmEntid3 = nullptr;     // per grouped line: one entity's name
    SClientDataSet* QryGnTerce = nullptr;      // per line with a counterparty: the names
    TfrxDBDataset* frxDBQryGnEmpre = nullptr;
    TfrxDBDataset* frxDBQryNmMovto = nullptr;
    TfrxDBDataset* frxDBQryNmMovto2 = nullptr;
    TfrxDBDataset* frxDBQryNmEntid3 = nullptr;

    // Requeries QryNmRelcc, QryNmCtaCo, QryNmUnest, QryNmConce, QryGnCcost, QryGnNivel1 and
    // QryNmEntid for the current company, in that order; one already open for it is not asked
    // again. The first failure ends it.
    void AbrirQrys();
    // The number under which a line's counterparty record is kept: through NM_SAPRE when the
    // payroll parameter's REL_TERC is "S", else pDbTercero itself. Catches nothing.
    double TerceroRel(double pDbTercero);

    // Handlers bound by the resource.
    void QryNmMovtoCalcFields(TDataSet* DataSet);
    void QryNmMovto2CalcFields(TDataSet* DataSet);
    // Labels of TIP_CONT and NAT_TRAN; bound to no field, so the grid shows the letters.
    void QryNmMovtotip_apliGetText(TField* Sender, QString& Text, bool DisplayText);
    void QryNmMovtonat_tranGetText(TField* Sender, QString& Text, bool DisplayText);

    // The report chooser's selected option (RdoGrpOpciones of FrmMenu, the newest one loaded);
    // -1 while no chooser exists.
    static int OpcionReporte();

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
    // A movement line's amount in its column of QRLblValDebito / QRLblValCredito (debit for
    // nature "D", credit for any other), the other column empty; added to the given sums of its
    // side (the second pair may be null).
    void montoEnSuColumna(const QString& reporteName, Extended& debito, Extended& credito, Extended* subDebito = nullptr,
                          Extended* subCredito = nullptr) const;
    // A pair of sums into their two memos with the amount mask.
    void escribirSumas(const QString& reporteName, const QString& memoDebito, const QString& memoCredito, Extended debito,
                       Extended credito) const;
    // end of report templates

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Reopens the account and concept look-ups on one line's keys.
    void BuscarCuentaConcepto(TDataSet* DataSet);
    QString NombreTercero(TDataSet* DataSet);
};

// The movement query's command text as the parameter window last saw it at its show; the
// chooser writes it back after every report.
extern QString gStSqlMovto;
