// What the data module's resource declares: providers, query texts line by line, parameters,
// persistent fields, filters and wrappers, and the remote server that waits for the window.
#include "report/DNmZalpo.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "data/TFields.h"
#include "data/TFloatField.h"
#include "data/TParams.h"
#include "data/TStringField.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "report/TfrxDBDataset.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// One expected parameter, compared by position, so the rows follow the order in the resource. The
// name is compared with its letter case: QryNmRelcc declares CODEMPR, QryNmBepro declares codempr.
struct ParamRow {
    const char* name;
    TFieldType type;
    TParamType kind;
};

// One expected dataset, shared by the test of the declarations and the test of the remote server.
// Adding a row here puts the dataset under both.
struct DataSetRow {
    const char* name;
    const char* provider;
    std::vector<const char*> lines;   // empty: the provider's own statement
    std::vector<ParamRow> params;
    // Counts the persistent fields of every kind, not just the query's columns: QryNmMovto selects
    // 14 columns and adds four calculated fields and one look-up, which gives 19.
    int fields;
    const char* filter;
};

// The table is built on the first call and shared by reference afterwards. Its strings are
// literals, so the pointers in the rows stay valid for the whole run.
const std::vector<DataSetRow>& dataSets()
{
    // Line texts are compared character by character, leading spaces included. An empty list and a
    // list holding one empty text differ: QryGnEmpre has no lines and an empty command text, while
    // QryNmMovto2 has one empty line and therefore the command text "\r\n".
    static const std::vector<DataSetRow> rows = {
        {"QryNmMovto", "DtsPNmMovto",
         {"SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,", "       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,",
          "       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,", "       NAT_TRAN, OBS_ERVA", "FROM NM_SAPMC"},
         {}, 19, "cod_empr > 0"},
        {"QryNmMovto2", "DtsPNmMovto2", {""}, {}, 18, ""},
        {"QryGnEmpre", "DtsGnEmpre", {}, {{"PSM_COD_EMPR", ftSmallint, ptInput}}, 6, ""},
        {"QryNmRelcc", "DtsPNmRelcc", {"select *", "from nm_relcc", "where cod_empr = :CODEMPR"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 13, "cod_empr > 0"},
        {"QryNmCtaCo", "DtsPNmCtaCo", {"select cod_empr, cod_cuen, nom_cuen", "from nm_sapcn", "where cod_empr = :CODEMPR"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 3, "cod_empr > 0"},
        {"QryNmUnest", "DtsPNmUnest", {"select cod_unes, nom_unes", "from nm_unest", "where cod_empr = :CODEMPR"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 2, ""},
        {"QryNmConce", "DtsPNmConce", {"select *", "from nm_conce", "where cod_empr = :CODEMPR"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 46, "cod_empr > 0"},
        {"QryGnCcost", "DtsPGnCcost", {"select cod_ccos, nom_ccos", "from gn_ccost", "where cod_empr = :CODEMPR"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 2, ""},
        {"QryGnNivel1", "DtsPGnNivel1",
         {"select cod_nive, nom_nive", "from gn_nivel", "where cod_empr = :CODEMPR", "   and num_nive = 1"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 2, ""},
        {"QryNmEntid", "DtsPNmEntid",
         {"select cod_enti, nom_enti", "from nm_entid", "where cod_empr = :CODEMPR", "  and cod_sucu = 0"},
         {{"CODEMPR", ftSmallint, ptUnknown}}, 2, ""},
        {"QryNmParic", "DtsPNmParic", {"SELECT REL_TERC", "FROM NM_PARIC", "WHERE COD_EMPR = :CODEMPR"},
         {{"CODEMPR", ftSmallint, ptInput}}, 1, ""},
        {"QryNmSapre", "DtsPNmSapre",
         {"SELECT TIP_RELA, COD_EMPL, TIP_ENTI, COD_ENTI, COD_TERC", "FROM NM_SAPRE", "WHERE COD_EMPR = :CODEMPR",
          "AND COD_TERC = :CODTERC"},
         {{"CODEMPR", ftSmallint, ptInput}, {"CODTERC", ftString, ptInput}}, 5, ""},
        {"QryNmBepro", "DtsPNmBepro", {"select nit_bene", "from nm_bepro", "where cod_empr = :codempr", "  and cod_prov = :codprov"},
         {{"codempr", ftSmallint, ptInput}, {"codprov", ftSmallint, ptInput}}, 1, ""},
        {"QryNmEntid2", "DtsPNmEntid2",
         {"select nit_enti from nm_entid", "where cod_empr = :codempr", "  and tip_enti = :tipenti", "  and cod_enti = :codenti",
          "  and cod_sucu = 0"},
         {{"codempr", ftSmallint, ptInput}, {"tipenti", ftString, ptInput}, {"codenti", ftSmallint, ptInput}}, 1, ""},
        {"QryQryNmCtaCo2", "DtsPNmCtaCo2", {}, {{"P_COD_EMPR", ftSmallint, ptInput}, {"P_COD_CUEN", ftString, ptInput}}, 3, ""},
        {"QryNmConce2", "DtsPNmConce2", {}, {{"P_COD_EMPR", ftSmallint, ptInput}, {"P_COD_CONC", ftSmallint, ptInput}}, 49, ""},
        {"QryNmEntid3", "DtsPNmEntid3", {}, {{"P_COD_EMPR", ftSmallint, ptInput}, {"P_COD_ENTI", ftSmallint, ptInput}}, 39, ""},
        {"QryGnTerce", "DtsPGnTerce", {}, {{"P_COD_EMPR", ftSmallint, ptInput}, {"P_COD_TERC", ftFloat, ptInput}}, 3, ""},
    };
    return rows;
}

// Each test gets a fixture object of its own and so a freshly loaded module, which lets one test
// delete a component or change a query without touching the next. No window exists at this point,
// so the references to its connection are still open.
class DataModuleTest : public ::testing::Test {
protected:
    // Created without an owner, so this pointer alone destroys the module, after the test body and
    // its local window are gone.
    std::unique_ptr<TDtmNmTovex> dm{TDataModule::Create<TDtmNmTovex>(nullptr)};

    // Gives null both for an unknown name and for a component of another class. Most callers use
    // the result directly, so a name added to a table must be a dataset of the module.
    SClientDataSet* ds(const char* name) const
    {
        return dynamic_cast<SClientDataSet*>(dm->FindComponent(QString::fromLatin1(name)));
    }
};

TEST_F(DataModuleTest, EveryDataSetWithItsProviderQueryTextAndParameters)
{
    EXPECT_EQ(dm->Name(), QStringLiteral("DtmNmTovex"));
    for (const DataSetRow& r : dataSets()) {
        // Adds the dataset's name to any failure inside this round, since the expectations below
        // are the same for all rows.
        SCOPED_TRACE(r.name);
        SClientDataSet* d = ds(r.name);
        // A missing dataset ends the whole test here, because everything below dereferences the
        // pointer.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ProviderName(), QString::fromLatin1(r.provider));
        EXPECT_EQ(d->Company(), 0);
        EXPECT_FALSE(d->SAuditFields());
        // Loading the module must not open anything: there is no connection yet to open it
        // through.
        EXPECT_FALSE(d->Active());
        QStringList lines;
        QString text;
        // Builds both expected forms from the same lines. Every line gets a line break, the last
        // one too: QryNmParic becomes "SELECT REL_TERC\r\nFROM NM_PARIC\r\nWHERE COD_EMPR =
        // :CODEMPR\r\n".
        for (const char* l : r.lines) {
            lines << QString::fromLatin1(l);
            text += QString::fromLatin1(l) + QStringLiteral("\r\n");
        }
        EXPECT_EQ(d->SQLLines(), lines);
        EXPECT_EQ(d->CommandText(), text);
        // The count must match before the loop, which indexes the dataset's parameters by the
        // expected rows.
        ASSERT_EQ(d->Params().Count(), int(r.params.size()));
        for (size_t i = 0; i < r.params.size(); ++i) {
            const TParam& p = d->Params()[int(i)];
            EXPECT_EQ(p.Name(), QString::fromLatin1(r.params[i].name));
            EXPECT_EQ(p.DataType(), r.params[i].type) << r.params[i].name;
            EXPECT_EQ(p.ParamType(), r.params[i].kind) << r.params[i].name;
        }
        // The dataset is closed, so this number comes from the fields declared in the resource and
        // not from a server's answer.
        EXPECT_EQ(d->FieldCount(), r.fields);
        EXPECT_EQ(d->Filter(), QString::fromLatin1(r.filter));
        // The filter text is only stored at load. It is not switched on, even where the row above
        // expects "cod_empr > 0".
        EXPECT_FALSE(d->Filtered());
    }
}

// One expected field. The table that uses it holds a selection of fields, while the full number
// per dataset is checked through DataSetRow.
struct FieldRow {
    const char* dataSet;
    const char* field;
    TFieldType type;
    int size;                 // 0: not a text
    const char* label;        // nullptr: the field's own name
    bool required;
    TFieldKind kind;
};

TEST_F(DataModuleTest, PersistentFieldsWithTypesSizesLabelsAndFlags)
{
    // The same column may be declared differently in two datasets, so rows can't be copied from
    // one to another: NIT_TERC is ftString in QryNmMovto but ftFixedChar in QryNmMovto2, and
    // COD_TERC is a text of 17 in QryNmSapre but a float in QryGnTerce.
    const FieldRow rows[] = {
        {"QryNmMovto", "COD_EMPR", ftSmallint, 0, "Código Empresa", false, fkData},
        {"QryNmMovto", "FEC_PROC", ftDateTime, 0, "Fecha Proceso", false, fkData},
        {"QryNmMovto", "COD_CONC", ftInteger, 0, "Concepto", false, fkData},
        {"QryNmMovto", "CLA_CONT", ftString, 2, "Clave Contabilización", false, fkData},
        {"QryNmMovto", "COD_CUEN", ftString, 16, "Cuenta", false, fkData},
        {"QryNmMovto", "NIT_TERC", ftString, 17, "Tercero", false, fkData},
        {"QryNmMovto", "VAL_TRAN", ftFloat, 0, "Valor Transacción", false, fkData},
        {"QryNmMovto", "OBS_ERVA", ftString, 255, "Observaciones", false, fkData},
        {"QryNmMovto", "DtfNmbCcost", ftString, 40, "Nombre Centro de Costo", false, fkCalculated},
        {"QryNmMovto", "DtfNmbCuenta", ftString, 80, "Nombre Cuenta", false, fkCalculated},
        {"QryNmMovto", "DtfNmbConcepto", ftString, 80, "Nombre Concepto", false, fkCalculated},
        {"QryNmMovto", "DtfNmbEntidad", ftString, 40, "Nombre Entidad", false, fkLookup},
        {"QryNmMovto", "DtfNomNive", ftString, 80, nullptr, false, fkCalculated},
        {"QryNmMovto2", "COD_EMPR", ftSmallint, 0, nullptr, true, fkData},
        {"QryNmMovto2", "TIP_REGI", ftFixedChar, 2, nullptr, true, fkData},
        {"QryNmMovto2", "COD_CCOS", ftFixedChar, 16, nullptr, false, fkData},
        {"QryNmMovto2", "NIT_TERC", ftFixedChar, 17, nullptr, false, fkData},
        {"QryNmMovto2", "VAL_TRAN", ftFloat, 0, nullptr, true, fkData},
        {"QryNmMovto2", "OBS_ERVA", ftFixedChar, 255, nullptr, true, fkData},
        {"QryNmMovto2", "DtfNmbEntidad", ftString, 40, "Nombre Entidad", false, fkLookup},
        {"QryGnEmpre", "INI_EMPR", ftFixedChar, 10, nullptr, true, fkData},
        {"QryGnEmpre", "NOM_EMPR", ftFixedChar, 80, nullptr, true, fkData},
        {"QryGnEmpre", "BMP_REPO", ftBlob, 0, nullptr, false, fkData},
        {"QryGnEmpre", "NIT_EMPR", ftFloat, 0, nullptr, true, fkData},
        {"QryGnEmpre", "PAI_EMPR", ftSmallint, 0, nullptr, false, fkData},
        {"QryNmRelcc", "ind_cuen", ftString, 3, nullptr, false, fkData},
        {"QryNmCtaCo", "nom_cuen", ftString, 60, nullptr, false, fkData},
        {"QryNmConce", "eva_auto", ftString, 255, nullptr, false, fkData},
        {"QryNmConce", "act_hora", ftDateTime, 0, nullptr, false, fkData},
        {"QryNmParic", "REL_TERC", ftFixedChar, 1, nullptr, false, fkData},
        {"QryNmSapre", "TIP_ENTI", ftFixedChar, 3, nullptr, false, fkData},
        {"QryNmSapre", "COD_EMPL", ftFloat, 0, nullptr, false, fkData},
        {"QryNmSapre", "COD_TERC", ftFixedChar, 17, nullptr, false, fkData},
        {"QryNmBepro", "nit_bene", ftFloat, 0, nullptr, false, fkData},
        {"QryQryNmCtaCo2", "NOM_CUEN", ftFixedChar, 60, nullptr, true, fkData},
        {"QryNmConce2", "nom_conc", ftFixedChar, 40, nullptr, false, fkData},
        {"QryNmConce2", "for_unic", ftFixedChar, 1, nullptr, true, fkData},
        {"QryNmConce2", "act_hora", ftDateTime, 0, nullptr, true, fkData},
        {"QryNmConce2", "CAS_CONT", ftInteger, 0, nullptr, false, fkData},
        {"QryNmConce2", "ADJ_GUID", ftFixedChar, 36, nullptr, false, fkData},
        {"QryNmConce2", "HOM_SIND", ftSmallint, 0, nullptr, false, fkData},
        {"QryNmEntid3", "nom_enti", ftString, 100, nullptr, false, fkData},
        {"QryNmEntid3", "RUT_CCRV", ftString, 255, nullptr, false, fkData},
        {"QryNmEntid3", "ADJ_GUID", ftString, 36, nullptr, false, fkData},
        {"QryGnTerce", "COD_TERC", ftFloat, 0, nullptr, true, fkData},
        {"QryGnTerce", "APE_TERC", ftString, 100, nullptr, true, fkData},
    };
    for (const FieldRow& r : rows) {
        SCOPED_TRACE(std::string(r.dataSet) + "." + r.field);
        TField* f = ds(r.dataSet)->FindField(QString::fromLatin1(r.field));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->DataType(), r.type);
        // Size 0 in a row skips the comparison, it does not demand a size of 0.
        if (r.size) {
            EXPECT_EQ(f->Size(), r.size);
        }
        // Labels are read as UTF-8 because of their accents, as in "Código Empresa". Without a
        // label of its own a field shows its name, so DtfNomNive expects "DtfNomNive".
        EXPECT_EQ(f->DisplayLabel(), r.label ? QString::fromUtf8(r.label) : QString::fromLatin1(r.field));
        EXPECT_EQ(f->Required(), r.required);
        EXPECT_EQ(f->FieldKind(), r.kind);
    }
    // The amount shows as currency in the grid, as a plain number in the grouped lines.
    EXPECT_TRUE(dynamic_cast<TFloatField*>(ds("QryNmMovto")->FindField(QStringLiteral("VAL_TRAN")))->Currency());
    EXPECT_FALSE(dynamic_cast<TFloatField*>(ds("QryNmMovto2")->FindField(QStringLiteral("VAL_TRAN")))->Currency());
    // The entity's name: a look-up of the concept code into QryNmEntid.
    for (const char* set : {"QryNmMovto", "QryNmMovto2"}) {
        TField* entidad = ds(set)->FindField(QStringLiteral("DtfNmbEntidad"));
        // Compares addresses, so the look-up must point to the dataset of this very module and not
        // merely to one of the same name. A movement line with COD_CONC 7 would show the nom_enti
        // of the row whose cod_enti is 7.
        EXPECT_EQ(entidad->LookupDataSet(), ds("QryNmEntid")) << set;
        EXPECT_EQ(entidad->KeyFields(), QStringLiteral("COD_CONC")) << set;
        EXPECT_EQ(entidad->LookupKeyFields(), QStringLiteral("cod_enti")) << set;
        EXPECT_EQ(entidad->LookupResultField(), QStringLiteral("nom_enti")) << set;
    }
    // The grid's sixteen columns read these labels, in this order.
    const char* columns[] = {"FEC_PROC", "COD_CONC", "DtfNmbConcepto", "TIP_REGI", "CLA_CONT", "COD_CUEN",
                             "DtfNmbCuenta", "COD_CCOS", "DtfNmbCcost", "COD_UNEG", "TIP_CONT", "TIP_MANO",
                             "NIT_TERC", "VAL_TRAN", "NAT_TRAN", "OBS_ERVA"};
    // Runs parallel to the columns above: index 2 pairs DtfNmbConcepto with "Nombre Concepto". The
    // loop takes its length from the columns, so a new column needs its label at the same place.
    const char* labels[] = {"Fecha Proceso", "Concepto", "Nombre Concepto", "Tipo Registro", "Clave Contabilización", "Cuenta",
                            "Nombre Cuenta", "Centro Costo", "Nombre Centro de Costo", "Unidad", "Tipo Contabilización",
                            "Tipo Mano Obra", "Tercero", "Valor Transacción", "Naturaleza", "Observaciones"};
    for (size_t i = 0; i < std::size(columns); ++i)
        EXPECT_EQ(ds("QryNmMovto")->FieldByName(QString::fromLatin1(columns[i]))->DisplayLabel(), QString::fromUtf8(labels[i]));
}

TEST_F(DataModuleTest, FourWrappersOfferTheirDataSetsUnderTheDataSetsNames)
{
    // The wrappers are reached through the module's own pointers, which also shows that loading
    // has filled these members.
    const std::pair<TfrxDBDataset*, const char*> rows[] = {
        {dm->frxDBQryGnEmpre, "QryGnEmpre"}, {dm->frxDBQryNmMovto, "QryNmMovto"},
        {dm->frxDBQryNmMovto2, "QryNmMovto2"}, {dm->frxDBQryNmEntid3, "QryNmEntid3"}};
    for (const auto& [wrapper, set] : rows) {
        ASSERT_NE(wrapper, nullptr) << set;
        // The user name is what a report's expressions refer to, so renaming a dataset without its
        // wrapper, or the reverse, would break the match.
        EXPECT_EQ(wrapper->UserName(), QString::fromLatin1(set));
        EXPECT_EQ(wrapper->DataSet(), ds(set));
        // The wrapper must leave its dataset open after a report, since the dataset is not the
        // report's to close.
        EXPECT_FALSE(wrapper->CloseDataSource()) << set;
    }
    // The same 19 as in the table of datasets: calculated and look-up fields are offered to
    // reports along with the 14 columns.
    EXPECT_EQ(dm->frxDBQryNmMovto->OfferedFields().size(), 19);
}

// The order matters: the null references and the failing open can only be seen before a component
// named FrmNmTovex is read, because reading it settles them.
TEST_F(DataModuleTest, DataSetsWaitForTheWindowsConnectionAndFailWithTheirPlaceBefore)
{
    // A module made alone: the window is not there.
    for (const DataSetRow& r : dataSets())
        EXPECT_EQ(ds(r.name)->RemoteServer(), nullptr) << r.name;
    try {
        // Opening must raise the error. If it returns, FAIL ends the test; an exception of another
        // type passes the handler and fails the test as well.
        ds("QryNmParic")->Open();
        FAIL() << "no error";
    } catch (const EReadError& e) {
        // Only the two ends of the message are fixed: the path from module to property, and the
        // missing component. What stands in the parentheses is left open.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("DtmNmTovex.QryNmParic.RemoteServer (")));
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("): Component FrmNmTovex.DCOMCnction not found"))) << e.Message().toStdString();
    }
    // The window comes: every dataset names its connection.
    TComponent window(nullptr);
    // The window gets its name from the resource text, and that name is what the datasets wait
    // for. A plain TComponent is enough as root, because only the names and the connection inside
    // it count.
    ReadComponentResource(&window, ParseResource(QStringLiteral("object FrmNmTovex: TComponent\n"
                                                                "  object DCOMCnction: SDCOMConnection\n"
                                                                "  end\n"
                                                                "end\n"),
                                                 QStringLiteral("FrmNmTovex")));
    TComponent* dcom = window.FindComponent(QStringLiteral("DCOMCnction"));
    for (const DataSetRow& r : dataSets())
        EXPECT_EQ(ds(r.name)->RemoteServer(), dcom) << r.name;
    // With the window read, the check for references still waiting must find nothing to raise an
    // error about.
    EXPECT_NO_THROW(CheckPendingReferences());
}

TEST_F(DataModuleTest, TheMovementQueryKeptAndRestoredStaysTheSame)
{
    SClientDataSet* movto = ds("QryNmMovto");
    // This variable is shared beyond the test, and keeps the query's text after it ends.
    gStSqlMovto = movto->CommandText();
    // A copy of its own, so that the comparison below does not depend on the shared variable.
    const QString design = gStSqlMovto;
    // Several rounds, because a text that gained a line break at each restore would drift further
    // every time.
    for (int i = 0; i < 3; ++i) {
        // The condition can be appended without a space because the kept text ends in a line
        // break: "FROM NM_SAPMC\r\nWHERE COD_EMPR = 1 ...".
        movto->SetCommandText(gStSqlMovto + QStringLiteral("WHERE COD_EMPR = 1 ORDER BY COD_CUEN"));
        movto->SetCommandText(gStSqlMovto);
        EXPECT_EQ(movto->CommandText(), design);
    }
    // Still the five lines of the design: the final line break must not count as a sixth, empty
    // line.
    EXPECT_EQ(movto->SQL().Count(), 5);
}

TEST_F(DataModuleTest, ComponentPointersAreClearedWhenTheirComponentGoes)
{
    // Needed for the test to mean anything: deleting a null pointer does nothing, and the next
    // expectation would hold anyway.
    ASSERT_NE(dm->QryNmEntid3, nullptr);
    delete dm->QryNmEntid3;
    // C++ leaves a pointer unchanged after delete, so null here means the component's departure
    // was passed on to the module.
    EXPECT_EQ(dm->QryNmEntid3, nullptr);
    // The wrapper outlives its dataset and must let go of it too, or it would keep a dangling
    // pointer.
    EXPECT_EQ(dm->frxDBQryNmEntid3->DataSet(), nullptr);
}

} // namespace

namespace {

// One load's data module and window, as the module's creation makes them; the check ends it.
struct LoadSet {
    std::unique_ptr<TDtmNmTovex> dtm{TDataModule::Create<TDtmNmTovex>(nullptr)};
    // The initializer runs for every LoadSet, so each one reads a window of its own, though all of
    // them carry the name FrmNmTovex.
    std::unique_ptr<TComponent> window = [] {
        auto w = std::make_unique<TComponent>(nullptr);
        ReadComponentResource(w.get(), ParseResource(QStringLiteral("object FrmNmTovex: TComponent\n"
                                                                    "  object DCOMCnction: SDCOMConnection\n"
                                                                    "  end\n"
                                                                    "end\n"),
                                                     QStringLiteral("FrmNmTovex")));
        // Runs before the constructor ends, so one set's references are settled before another
        // set's module is created.
        CheckPendingReferences();
        return w;
    }();
    // Looks the component up on each call and needs the window, so it must not be called once the
    // window has been reset.
    TComponent* connection() const { return window->FindComponent(QStringLiteral("DCOMCnction")); }
};

// Both windows have the same name, so a reference found by name alone could land on the wrong one.
// Comparing the connections' addresses tells the two sets apart.
TEST(SecondLoadTest, ASecondDataModuleUsesItsOwnWindowsConnectionWhileTheFirstSetLives)
{
    // Stays alive while the second set loads; that overlap is the case under test.
    LoadSet first;
    LoadSet second;
    EXPECT_EQ(first.dtm->QryNmMovto->RemoteServer(), first.connection());
    EXPECT_EQ(second.dtm->QryNmMovto->RemoteServer(), second.connection());
    EXPECT_EQ(second.dtm->QryGnTerce->RemoteServer(), second.connection());
    // The first window goes: its data module loses the connection, the second keeps its own.
    first.window.reset();
    // The module survives its window, and its reference becomes null instead of pointing to the
    // destroyed connection.
    EXPECT_EQ(first.dtm->QryNmMovto->RemoteServer(), nullptr);
    EXPECT_EQ(second.dtm->QryNmMovto->RemoteServer(), second.connection());
}

} // namespace
