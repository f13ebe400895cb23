/*
 * Supplies a payroll report with its data: it turns the codes of each movement row into the names
 * and texts that are printed. Loaded ties the dataset members to the components of the resource by
 * name, and has to run before the other methods use them. The calculated-field handlers then run
 * small lookup queries for the current row, keyed by the company in the application's Tag, and
 * copy the names found into the row. The lookup datasets are shared from row to row, so a handler
 * reads each result only after running its query for that row.
 */
#include "report/DNmZalpo.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SClientDataSet.h"
#include "report/TfrxDBDataset.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"
#include "rtl/Variant.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TApplication.h"
#include "vcl/TRadioGroup.h"

#include <vector>

QString gStSqlMovto;

// The report templates' handlers (DNmZalpoReportes.cpp).
void RegistrarReportesNmTovex(TClassBuilder<TDtmNmTovex>& c);

VELMOR_REGISTER_CLASS(TDtmNmTovex, c)
{
    RegistrarReportesNmTovex(c);
    c.Method("QryNmMovtoCalcFields", &TDtmNmTovex::QryNmMovtoCalcFields)
        .Method("QryNmMovto2CalcFields", &TDtmNmTovex::QryNmMovto2CalcFields)
        .Method("QryNmMovtotip_apliGetText", &TDtmNmTovex::QryNmMovtotip_apliGetText)
        .Method("QryNmMovtonat_tranGetText", &TDtmNmTovex::QryNmMovtonat_tranGetText);
}

namespace {

// Pairs a component name with the member that points to it, so that Loaded and Notification work
// from the same tables. A member missing from them would be neither bound on loading nor cleared
// on removal.
template <class T> struct Binding {
    const char* name;
    T* TDtmNmTovex::*member;
};

const Binding<SClientDataSet> kDataSets[] = {
    {"QryNmMovto", &TDtmNmTovex::QryNmMovto},         {"QryNmMovto2", &TDtmNmTovex::QryNmMovto2},
    {"QryGnEmpre", &TDtmNmTovex::QryGnEmpre},         {"QryNmRelcc", &TDtmNmTovex::QryNmRelcc},
    {"QryNmCtaCo", &TDtmNmTovex::QryNmCtaCo},         {"QryNmUnest", &TDtmNmTovex::QryNmUnest},
    {"QryNmConce", &TDtmNmTovex::QryNmConce},         {"QryGnCcost", &TDtmNmTovex::QryGnCcost},
    {"QryGnNivel1", &TDtmNmTovex::QryGnNivel1},       {"QryNmEntid", &TDtmNmTovex::QryNmEntid},
    {"QryNmParic", &TDtmNmTovex::QryNmParic},         {"QryNmSapre", &TDtmNmTovex::QryNmSapre},
    {"QryNmBepro", &TDtmNmTovex::QryNmBepro},         {"QryNmEntid2", &TDtmNmTovex::QryNmEntid2},
    {"QryQryNmCtaCo2", &TDtmNmTovex::QryQryNmCtaCo2}, {"QryNmConce2", &TDtmNmTovex::QryNmConce2},
    {"QryNmEntid3", &TDtmNmTovex::QryNmEntid3},       {"QryGnTerce", &TDtmNmTovex::QryGnTerce},
};

const Binding<TfrxDBDataset> kWrappers[] = {
    {"frxDBQryGnEmpre", &TDtmNmTovex::frxDBQryGnEmpre},
    {"frxDBQryNmMovto", &TDtmNmTovex::frxDBQryNmMovto},
    {"frxDBQryNmMovto2", &TDtmNmTovex::frxDBQryNmMovto2},
    {"frxDBQryNmEntid3", &TDtmNmTovex::frxDBQryNmEntid3},
};

int empresa()
{
    // Read on each call, so a change of company takes effect with the next query.
    return Application()->Tag();
}

// The value list of ReConsultar: the company as a 32-bit integer, then the keys.
std::vector<Variant> conEmpresa(std::initializer_list<Variant> keys = {})
{
    std::vector<Variant> values{Variant(qint32(empresa()))};
    values.insert(values.end(), keys.begin(), keys.end());
    return values;
}

// The shared data module of this load: the newest one made from its resource (the load creates
// it first, before this module).
TDtmGnLibre& gnLibre()
{
    auto* libre = dynamic_cast<TDtmGnLibre*>(FindLoadedRoot(QStringLiteral("DtmGnLibre")));
    // Callers use the returned reference directly, so a missing module has to raise an error here.
    if (!libre)
        throw Exception(QStringLiteral("El módulo de datos general DtmGnLibre no ha sido creado"));
    return *libre;
}

// The current (first) row's text; the empty text when the dataset has no row.
QString textoDe(SClientDataSet* ds, const char* field)
{
    return ds->IsEmpty() ? QString() : ds->FieldByName(QString::fromLatin1(field))->AsString();
}

} // namespace

TDtmNmTovex::TDtmNmTovex(TComponent* owner) : TDataModule(owner) {}

template <class T> static T* componentOf(TComponent* module, const char* name)
{
    // A missing component and one of another type both give null, and so raise the same error with
    // the module's and the component's name.
    auto* c = dynamic_cast<T*>(module->FindComponent(QString::fromLatin1(name)));
    if (!c)
        throw EComponentError(QStringLiteral("%1: el recurso no declara %2").arg(module->Name(), QString::fromLatin1(name)));
    return c;
}

void TDtmNmTovex::Loaded()
{
    // The base class finishes first, then each table entry is bound. One missing component stops
    // the load with an error, so the methods below use the members without testing for null.
    TDataModule::Loaded();
    for (const auto& b : kDataSets)
        this->*b.member = componentOf<SClientDataSet>(this, b.name);
    for (const auto& b : kWrappers)
        this->*b.member = componentOf<TfrxDBDataset>(this, b.name);
}

void TDtmNmTovex::Notification(TComponent* component, TOperation operation)
{
    TDataModule::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    // A component being removed may still be held in a member, so the matching pointer is cleared.
    // Only addresses are compared, and a component outside the tables matches nothing.
    for (const auto& b : kDataSets)
        if (static_cast<TComponent*>(this->*b.member) == component)
            this->*b.member = nullptr;
    for (const auto& b : kWrappers)
        if (static_cast<TComponent*>(this->*b.member) == component)
            this->*b.member = nullptr;
}

void TDtmNmTovex::AbrirQrys()
{
    // These lookups have the company as their only key, so one loop reopens them all.
    for (SClientDataSet* ds : {QryNmRelcc, QryNmCtaCo, QryNmUnest, QryNmConce, QryGnCcost, QryGnNivel1, QryNmEntid})
        gnLibre().ReConsultar(ds, conEmpresa());
}

// Translates the posted counterparty number into the one to look up. The kind of relation in
// TIP_RELA decides where the number comes from; without a relation, or with a kind not handled
// here, the posted number comes back unchanged.
double TDtmNmTovex::TerceroRel(double pDbTercero)
{
    // An empty QryNmParic makes textoDe return the empty text, which is not "S", so a company with
    // no such row also keeps the posted number.
    if (textoDe(QryNmParic, "REL_TERC") != QLatin1String("S"))
        return pDbTercero;
    // The relation keeps the counterparty as posted: plain digits for a whole number.
    gnLibre().ReConsultar(QryNmSapre, conEmpresa({Variant(FloatToStr(pDbTercero))}));
    if (QryNmSapre->IsEmpty())
        return pDbTercero;
    const QString tipo = QryNmSapre->FieldByName(QStringLiteral("TIP_RELA"))->AsString();
    TField* empleado = QryNmSapre->FieldByName(QStringLiteral("COD_EMPL"));
    // For these two kinds the employee code itself is the number, with no further query.
    if (tipo == QLatin1String("E") || tipo == QLatin1String("O"))
        return empleado->AsFloat();
    if (tipo == QLatin1String("P")) {
        // Here COD_EMPL is not the answer but the key to another record, whose nit_bene is the
        // number. A null there falls back to the posted one.
        gnLibre().ReConsultar(QryNmBepro, conEmpresa({Variant(qint32(empleado->AsInteger()))}));
        TField* nit = QryNmBepro->FieldByName(QStringLiteral("nit_bene"));
        return nit->IsNull() ? pDbTercero : nit->AsFloat();
    }
    if (tipo == QLatin1String("N")) {
        // An entity needs two keys after the company, its type and its code, in that order.
        gnLibre().ReConsultar(QryNmEntid2,
                              conEmpresa({Variant(QryNmSapre->FieldByName(QStringLiteral("TIP_ENTI"))->AsString()),
                                          Variant(qint32(QryNmSapre->FieldByName(QStringLiteral("COD_ENTI"))->AsInteger()))}));
        TField* nit = QryNmEntid2->FieldByName(QStringLiteral("nit_enti"));
        return nit->IsNull() ? pDbTercero : nit->AsFloat();
    }
    return pDbTercero;
}

// Finds the account and the concept of the row by COD_CUEN and COD_CONC. It returns nothing: both
// queries stay open on their result, and the caller reads the names from them with textoDe.
void TDtmNmTovex::BuscarCuentaConcepto(TDataSet* DataSet)
{
    QryQryNmCtaCo2->Close();
    QryQryNmCtaCo2->ParamByName(QStringLiteral("P_COD_EMPR")).SetAsSmallInt(empresa());
    QryQryNmCtaCo2->ParamByName(QStringLiteral("P_COD_CUEN")).SetAsString(DataSet->FieldByName(QStringLiteral("COD_CUEN"))->AsString());
    QryQryNmCtaCo2->Open();
    QryNmConce2->Close();
    QryNmConce2->ParamByName(QStringLiteral("P_COD_EMPR")).SetAsSmallInt(empresa());
    QryNmConce2->ParamByName(QStringLiteral("P_COD_CONC")).SetAsSmallInt(DataSet->FieldByName(QStringLiteral("COD_CONC"))->AsInteger());
    QryNmConce2->Open();
}

QString TDtmNmTovex::NombreTercero(TDataSet* DataSet)
{
    TField* nit = DataSet->FieldByName(QStringLiteral("NIT_TERC"));
    // A row without a number is marked NULO, which keeps it apart from a number that was given but
    // led to no name; that one prints empty.
    if (nit->IsNull() || nit->AsString().isEmpty())
        return QStringLiteral("NULO");
    // Whatever fails here (a number that does not read, the relation, the record) leaves the
    // name empty: the line is still shown.
    try {
        QryGnTerce->Close();
        QryGnTerce->ParamByName(QStringLiteral("P_COD_EMPR")).SetAsSmallInt(empresa());
        // TerceroRel runs queries of its own, but not on QryGnTerce, so the company parameter set
        // above still stands when the number is added.
        const double tercero = TerceroRel(double(StrToFloat(nit->AsString())));
        QryGnTerce->ParamByName(QStringLiteral("P_COD_TERC")).SetAsFloat(tercero);
        QryGnTerce->Open();
        if (QryGnTerce->IsEmpty())
            return QString();
        TField* nombre = QryGnTerce->FieldByName(QStringLiteral("NOM_TERC"));
        TField* apellido = QryGnTerce->FieldByName(QStringLiteral("APE_TERC"));
        // The blank is added only when both parts are present: "AB " and "CD" give "AB CD", while
        // a null surname gives just "AB".
        if (!nombre->IsNull() && !apellido->IsNull())
            return Trim(nombre->AsString()) + QLatin1Char(' ') + Trim(apellido->AsString());
        if (!nombre->IsNull())
            return Trim(nombre->AsString());
        if (!apellido->IsNull())
            return Trim(apellido->AsString());
        return QString();
    } catch (...) {
        return QString();
    }
}

void TDtmNmTovex::QryNmMovtoCalcFields(TDataSet* DataSet)
{
    // Has to come first, because the next two fields read the queries it opens. A row costs from
    // two queries, when it has no number, to five, when the relation leads on to a further record.
    BuscarCuentaConcepto(DataSet);
    DataSet->FieldByName(QStringLiteral("DtfNmbCuenta"))->SetAsString(textoDe(QryQryNmCtaCo2, "NOM_CUEN"));
    DataSet->FieldByName(QStringLiteral("DtfNmbConcepto"))->SetAsString(textoDe(QryNmConce2, "nom_conc"));
    DataSet->FieldByName(QStringLiteral("DtfNomNive"))->SetAsString(NombreTercero(DataSet));
}

void TDtmNmTovex::QryNmMovto2CalcFields(TDataSet* DataSet)
{
    // By concept (3) or by entity (4): while a grouped report runs exactly one holds.
    const int opcion = OpcionReporte();
    if (opcion == 3)
        BuscarCuentaConcepto(DataSet);
    if (opcion == 4)
        BuscarCuentaConcepto(DataSet);
    // The entity is looked up whatever the option, with the value of COD_CONC as its code. When no
    // entity matches, textoDe leaves DtfNmbEntidad empty.
    QryNmEntid3->Close();
    QryNmEntid3->ParamByName(QStringLiteral("P_COD_EMPR")).SetAsSmallInt(empresa());
    QryNmEntid3->ParamByName(QStringLiteral("P_COD_ENTI")).SetAsSmallInt(DataSet->FieldByName(QStringLiteral("COD_CONC"))->AsInteger());
    QryNmEntid3->Open();
    DataSet->FieldByName(QStringLiteral("DtfNmbCuenta"))->SetAsString(textoDe(QryQryNmCtaCo2, "NOM_CUEN"));
    DataSet->FieldByName(QStringLiteral("DtfNmbConcepto"))->SetAsString(textoDe(QryNmConce2, "nom_conc"));
    DataSet->FieldByName(QStringLiteral("DtfNmbEntidad"))->SetAsString(textoDe(QryNmEntid3, "nom_enti"));
}

void TDtmNmTovex::QryNmMovtotip_apliGetText(TField* Sender, QString& Text, bool)
{
    const QString code = Sender->AsString();
    // A code not listed leaves Text as it came in. The field keeps its one-letter code; only the
    // displayed text changes.
    if (code == QLatin1String("N"))
        Text = QStringLiteral("Nómina");
    else if (code == QLatin1String("A"))
        Text = QStringLiteral("Parafiscal");
    else if (code == QLatin1String("P"))
        Text = QStringLiteral("Provisión");
    else if (code == QLatin1String("S"))
        Text = QStringLiteral("Seguridad Social");
}

void TDtmNmTovex::QryNmMovtonat_tranGetText(TField* Sender, QString& Text, bool)
{
    const QString code = Sender->AsString();
    // Works like the handler above: D and C are spelled out, and any other code leaves Text alone.
    if (code == QLatin1String("D"))
        Text = QStringLiteral("Débito");
    else if (code == QLatin1String("C"))
        Text = QStringLiteral("Crédito");
}

int TDtmNmTovex::OpcionReporte()
{
    // The option is read from the menu form at the time of the call. If the form or its radio
    // group is not there, the result is -1, which matches neither grouping, so
    // QryNmMovto2CalcFields skips the account and concept queries.
    TComponent* menu = FindLoadedRoot(QStringLiteral("FrmMenu"));
    auto* opciones = menu ? dynamic_cast<TRadioGroup*>(menu->FindComponent(QStringLiteral("RdoGrpOpciones"))) : nullptr;
    return opciones ? opciones->ItemIndex() : -1;
}
