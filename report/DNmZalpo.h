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
#include "vcl/TDataModule.h"

#include <QString>

class SClientDataSet;
class TDataSet;
class TField;
class TfrxDBDataset;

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
