// The module's parameter window made as the load makes it (shared data module, report data
// module, then the window, whose show starts the session) against the suite's real server.
#include "suite/ServerTestSupport.h"

#include "data/TColumn.h"
#include "data/TDBGridColumns.h"
#include "vcl/TEdit.h"
#include "vcl/TMenuItem.h"
#include "data/TDataSource.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "package/TVNotas.h"
#include "package/TVSDBQbe.h"
#include "package/TVelmorDBgrid.h"
#include "package/TVsCmbCodigo.h"
#include "remote/SClientDataSet.h"
#include "report/DNmZalpo.h"
#include "report/TfrxReport.h"
#include "report/UNmRMenu.h"
#include "report/UNmZALPO.h"
#include "vcl/ModalHook.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TGroupBox.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// Every test gets its own server database, data modules and window. Much of what they touch is
// process-wide (the gSt globals, the environment, the modal hook and the Application() handlers),
// so SetUp assigns the values again for each test and TearDown takes the hooks down.
class ParameterWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The directory is keyed by the test, so two tests never share files. Both variables are
        // read before they are overwritten, because TearDown puts the saved values back.
        const QString dir = testsupport::freshDir(servertest::testKey());
        m_savedData = qgetenv("XDG_DATA_HOME");
        m_savedDrive = qgetenv("VELMOR_DRIVE_C");
        qputenv("XDG_DATA_HOME", (dir + QStringLiteral("/data")).toLocal8Bit());
        qputenv("VELMOR_DRIVE_C", (dir + QStringLiteral("/c")).toLocal8Bit());
        TVNmZalpoServer::EnsureRegistered();
        // The second argument is the number of demo lines, which the report fixture passes from
        // lines(). The company tests need company 2 to exist beside company 1.
        config = servertest::freshServer(2, 40);
        // The load's values: DCOM to this computer, the suite's server, user DEMO of company 1.
        gStProtocolo = QStringLiteral("DCOM");
        gStServidor.clear();
        gStServerGUID = QString::fromLatin1(TVNmZalpoServer::ClassId);
        gStServerName = QString::fromLatin1(TVNmZalpoServer::ProgId);
        gStServerGUIDNet = QString::fromLatin1(TVNmZalpoServer::ClassIdNet);
        gStServerNameNet = QString::fromLatin1(TVNmZalpoServer::ProgIdNet);
        gStPublicToken = QStringLiteral("0f1e2d3c4b5a6978");
        {
            // Plays the menu's part: a connection of its own logs in and leaves the session data
            // in the global. This must come before the window is created, whose show uses the
            // session, and the inner scope destroys the connection before the window opens its
            // own.
            SDCOMConnection menu(nullptr);
            menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
            menu.Open();
            gStDatoSesion = servertest::menuLogin(menu.AppServer());
        }
        gStUsuarioParam = QStringLiteral("DEMO");
        gStUsuarioAuxParam.clear();
        gStPermisos = QStringLiteral("1A");
        gStPrograma.clear();
        gStVersion = QStringLiteral("1.0");
        gStFecha.clear();
        // The tag goes in as 0, so the 1 that the first test expects can only come from creating
        // the modules and the window.
        Application()->SetTag(0);
        // Installed before anything is created, so that errors during the window's start are
        // collected too. A null exception is stored as an empty string and still makes errores
        // non-empty.
        Application()->SetOnException([this](TComponent*, Exception* e) { errores.push_back(e ? e->Message() : QString()); });
        // A modal window would hold the test in its own event loop, so the hook records the
        // failure and closes it at once.
        SetModalHook([](QWidget* w) {
            ADD_FAILURE() << "an unexpected modal window opened: " << w->windowTitle().toStdString();
            w->close();
        });
        // The references run both ways: the window's data source names a dataset of dtm, and that
        // dataset names the window's connection. The second kind stays pending until the window
        // exists, which is why the pending references are checked only after the third creation.
        libre = TDataModule::Create<TDtmGnLibre>(Application());
        dtm = TDataModule::Create<TDtmNmTovex>(Application());
        form = TForm::Create<TFrmNmTovex>(Application());
        CheckPendingReferences();
    }

    void TearDown() override
    {
        // Freed in the reverse order of creation, the window first and the shared module last. A
        // pointer is still null when SetUp stopped before reaching it.
        for (TComponent* c : std::initializer_list<TComponent*>{form, dtm, libre})
            if (c)
                c->Free();
        // Queued events run while this test's hook and exception handler are still in place. The
        // handler captures this, so it has to be removed before the fixture object is destroyed.
        QCoreApplication::processEvents();
        SetModalHook({});
        Application()->SetOnException(nullptr);
        Application()->SetOnHint(nullptr);
        Application()->ResetTerminated();
        Application()->SetTag(0);
        qputenv("XDG_DATA_HOME", m_savedData);
        qputenv("VELMOR_DRIVE_C", m_savedDrive);
    }

    // Reaches the server object behind the window's own connection, which works because it lives
    // in this process. A cast to a reference throws when the object is of another class, so no
    // null has to be handled.
    TVNmZalpoServer& server() { return dynamic_cast<TVNmZalpoServer&>(form->DCOMCnction->AppServer()); }
    // The count runs on from the window's start, so tests compare it with an earlier reading or
    // with the one request made at the start.
    int requests(const char* provider) { return server().ProviderRequests(QString::fromLatin1(provider)); }

    // As the user picks a company in the list.
    void elegir(int index)
    {
        // Qt emits activated only for a user's action, not for setCurrentIndex, so it is emitted
        // by hand. That also makes picking the current item count as a pick: setCurrentIndex(0) on
        // item 0 changes nothing, yet the signal still goes out.
        auto* cb = qobject_cast<QComboBox*>(form->cmbEmpresa->Widget());
        ASSERT_NE(cb, nullptr);
        cb->setCurrentIndex(index);
        emit cb->activated(index);
    }

    TServerConfig config;
    TDtmGnLibre* libre = nullptr;
    TDtmNmTovex* dtm = nullptr;
    TFrmNmTovex* form = nullptr;
    std::vector<QString> errores;

private:
    QByteArray m_savedData, m_savedDrive;
};

// The look-up providers that are asked once for each new company. The header's DtsGnEmpre and the
// parameter's DtsPNmParic follow other rules and are counted apart.
const char* const kSeven[] = {"DtsPNmRelcc", "DtsPNmCtaCo", "DtsPNmUnest", "DtsPNmConce",
                              "DtsPGnCcost", "DtsPGnNivel1", "DtsPNmEntid"};

// The body triggers nothing itself; it only reads the state that SetUp's creation of the window
// left behind.
TEST_F(ParameterWindowTest, TheShowBindsTheMovementsKeepsTheDesignTextAndStartsTheSession)
{
    // The streamed text is evaluated only when the assertion fails, so front() is never called on
    // an empty vector.
    ASSERT_TRUE(errores.empty()) << errores.front().toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("GESTION ADMON. REC. HUMANOS - Nómina - Reporte Movimiento Contable"));
    EXPECT_EQ(gStPrograma, QStringLiteral("VNmZalpo"));
    EXPECT_EQ(form->DtsFrm->DataSet(), dtm->QryNmMovto);
    EXPECT_EQ(dtm->QryNmMovto->RemoteServer(), form->DCOMCnction);
    // The design text as it stood before the session start's company change rewrote it.
    EXPECT_EQ(gStSqlMovto, QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,\r\n"
                                          "       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,\r\n"
                                          "       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,\r\n"
                                          "       NAT_TRAN, OBS_ERVA\r\n"
                                          "FROM NM_SAPMC\r\n"));
    EXPECT_EQ(Application()->Tag(), 1);
    EXPECT_EQ(Application()->Title(), QStringLiteral("Reporte imputación contable SAP"));
    // The resource names the notes' window "FrmNmZALPO"; the session start gives them the
    // window's own name.
    EXPECT_EQ(form->NotasVelmor->Forma(), form->Name());
    EXPECT_TRUE(form->DBQbe1->SQLUpperCase());
    EXPECT_EQ(form->CodiUsua(), gStUsuario);
    EXPECT_EQ(form->CodiUsua(), QStringLiteral("DEMO"));
    // The company change inside the start loaded the look-ups and the header for company 1.
    for (const char* p : kSeven)
        EXPECT_EQ(requests(p), 1) << p;
    ASSERT_TRUE(dtm->QryGnEmpre->Active());
    EXPECT_EQ(dtm->QryGnEmpre->FieldByName(QStringLiteral("COD_EMPR"))->AsInteger(), 1);

    // The cast gives null both for a missing component and for one of another class, so the
    // assertion after it covers the two cases.
    auto* cdsTemporal = dynamic_cast<SClientDataSet*>(form->FindComponent(QStringLiteral("CdsTemporal")));
    ASSERT_NE(cdsTemporal, nullptr);
    EXPECT_EQ(cdsTemporal->ProviderName(), QStringLiteral("DtsPTemporal"));
    EXPECT_EQ(cdsTemporal->RemoteServer(), form->DCOMCnction);
    EXPECT_EQ(cdsTemporal->FieldCount(), 0);
    EXPECT_NE(form->FindComponent(QStringLiteral("PrinterSetupDialog1")), nullptr);
    auto* fechas = dynamic_cast<TGroupBox*>(form->FindComponent(QStringLiteral("GroupBox1")));
    ASSERT_NE(fechas, nullptr);
    EXPECT_EQ(fechas->Caption(), QStringLiteral("  Rango de Fechas  "));
}

TEST_F(ParameterWindowTest, TheGridShowsSixteenColumnsTitledWithTheFieldsLabels)
{
    const char* labels[] = {"Fecha Proceso", "Concepto", "Nombre Concepto", "Tipo Registro", "Clave Contabilización", "Cuenta",
                            "Nombre Cuenta", "Centro Costo", "Nombre Centro de Costo", "Unidad", "Tipo Contabilización",
                            "Tipo Mano Obra", "Tercero", "Valor Transacción", "Naturaleza", "Observaciones"};
    TDBGridColumns* columns = form->DBGFrm->Columns();
    ASSERT_EQ(columns->Count(), 16);
    // The titles are checked for all sixteen columns, the width of 64 only from index 2 on, which
    // leaves out "Fecha Proceso" and "Concepto".
    for (int i = 0; i < 16; ++i) {
        TColumn* c = columns->Items(i);
        EXPECT_EQ(c->Title()->Caption(), QString::fromUtf8(labels[i])) << i;
        if (i >= 2) {
            EXPECT_EQ(c->Width(), 64) << i;
        }
    }
    // "Nombre Centro de Costo" is never filled. The selection of the company's lines:
    form->DBQbe1->Ejecutar();
    ASSERT_TRUE(dtm->QryNmMovto->Active());
    // Without this the loop below would pass on an empty dataset and prove nothing about the
    // field.
    ASSERT_GT(dtm->QryNmMovto->RecordCount(), 0);
    for (dtm->QryNmMovto->First(); !dtm->QryNmMovto->Eof(); dtm->QryNmMovto->Next())
        EXPECT_EQ(dtm->QryNmMovto->FieldByName(QStringLiteral("DtfNmbCcost"))->AsString(), QString());
}

// Each look-up stands at 1 after the start, stays at 1 when company 1 is picked again, goes to 2
// for company 2 and stays at 2 when that is repeated. The header grows by the same step on all
// three picks.
TEST_F(ParameterWindowTest, ACompanyChangeRequeriesTheLookupsOncePerCompanyAndAlwaysReloadsTheHeader)
{
    ASSERT_TRUE(errores.empty()) << errores.front().toStdString();
    ASSERT_EQ(form->cmbEmpresa->ItemIndex(), 0);
    const int header = requests("DtsGnEmpre");
    // The same company again: no look-up is asked, the header is reloaded.
    elegir(0);
    for (const char* p : kSeven)
        EXPECT_EQ(requests(p), 1) << p;
    // The cost of one header reload is measured instead of assumed. Later picks must add exactly
    // the same number, so the total ends at the starting count plus three times this step.
    const int perChange = requests("DtsGnEmpre") - header;
    EXPECT_GE(perChange, 1);
    // Another company: all seven for it, and the header once more.
    elegir(1);
    EXPECT_TRUE(errores.empty()) << (errores.empty() ? std::string() : errores.front().toStdString());
    for (const char* p : kSeven)
        EXPECT_EQ(requests(p), 2) << p;
    EXPECT_EQ(requests("DtsGnEmpre"), header + 2 * perChange);
    // The counts show that requests were made, not for which company, so the loaded rows are
    // checked for company 2.
    EXPECT_EQ(dtm->QryGnEmpre->FieldByName(QStringLiteral("COD_EMPR"))->AsInteger(), 2);
    EXPECT_EQ(dtm->QryNmCtaCo->FieldByName(QStringLiteral("cod_empr"))->AsInteger(), 2);
    elegir(1);
    for (const char* p : kSeven)
        EXPECT_EQ(requests(p), 2) << p;
    EXPECT_EQ(requests("DtsGnEmpre"), header + 3 * perChange);
}

TEST_F(ParameterWindowTest, DatesTypedIntoTheRangeChangeNothingAndPrepararPaginaIsBoundToNothing)
{
    // Read before the edits are filled. Neither SetText may rewrite the command or fetch other
    // rows.
    const QString before = dtm->QryNmMovto->CommandText();
    const int lines = dtm->QryNmMovto->RecordCount();
    dynamic_cast<TEdit*>(form->FindComponent(QStringLiteral("EdtFecInic")))->SetText(QStringLiteral("01/01/2026"));
    dynamic_cast<TEdit*>(form->FindComponent(QStringLiteral("EdtFecFina")))->SetText(QStringLiteral("31/01/2026"));
    EXPECT_EQ(dtm->QryNmMovto->CommandText(), before);
    EXPECT_EQ(dtm->QryNmMovto->RecordCount(), lines);
    // The menu item "Preparar Página ..." opens no dialog (the modal hook fails on any).
    form->PrepararPgina1->Click();
    // An opening that was only queued by the click would run here, while the failing hook is still
    // set.
    QCoreApplication::processEvents();
}

} // namespace

namespace {

// This proves that a handler is attached to each template, not what the handler does.
TEST_F(ParameterWindowTest, EveryTemplateOfTheDataModuleGetsTheModulesPreviewHandling)
{
    int reports = 0;
    for (int i = 0; i < dtm->ComponentCount(); ++i)
        if (auto* report = dynamic_cast<TfrxReport*>(dtm->Components(i))) {
            ++reports;
            EXPECT_TRUE(bool(report->OnPreview())) << report->Name().toStdString();
        }
    // Guards the loop, which would pass without a check if no report were found. A template added
    // to or removed from the module changes this number.
    EXPECT_EQ(reports, 6);
}

TEST_F(ParameterWindowTest, PrintAndPreviewBothOpenTheChooserAndTheParameterIsAskedOncePerCompany)
{
    // The buttons must open this very instance, which the hook checks by its widget. Closing it at
    // once means that no report is run.
    TFrmMenu* menu = TForm::Create<TFrmMenu>(Application());
    int chooserOpened = 0;
    SetModalHook([&](QWidget* w) {
        EXPECT_EQ(w, menu->Widget());
        ++chooserOpened;
        w->close();
    });
    form->BitBtnImprimir->Click();
    form->BitBtnPrelimin->Click();
    EXPECT_TRUE(errores.empty()) << (errores.empty() ? std::string() : errores.front().toStdString());
    EXPECT_EQ(chooserOpened, 2);
    // Two clicks for company 1 cost one request; after the change to company 2 the next click
    // brings the count to 2.
    EXPECT_EQ(requests("DtsPNmParic"), 1);
    elegir(1);
    form->BitBtnPrelimin->Click();
    EXPECT_EQ(chooserOpened, 3);
    EXPECT_EQ(requests("DtsPNmParic"), 2);
    // The hook above refers to this test's locals, so it is replaced before they go out of scope,
    // and the failing one is back before the chooser is freed.
    SetModalHook([](QWidget* w) {
        ADD_FAILURE() << "an unexpected modal window opened: " << w->windowTitle().toStdString();
        w->close();
    });
    menu->Free();
}

} // namespace
