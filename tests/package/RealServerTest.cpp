// The controls against the suite's own application server, in-process, on its demo data.
#include "suite/ServerTestSupport.h"

#include "data/TField.h"
#include "package/TFrmCliAncestro.h"
#include "package/TVNotas.h"
#include "package/TVSDBQbe.h"
#include "package/TVsDivPol.h"
#include "remote/SClientDataSet.h"
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"

namespace {

// Gives each test a new server database and an open, logged-in connection to the server. The kept
// config lets a test read that database directly and compare what is stored with what a control
// shows.
class RealServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection finds the server by its ProgId, so the class has to be registered before
        // Open.
        TVNmZalpoServer::EnsureRegistered();
        // 120 is the number of posting lines in the table; the selection test counts them again
        // after running hostile text.
        config = servertest::freshServer(2, 120);
        owner = std::make_unique<TComponent>(nullptr);
        conn = new SDCOMConnection(owner.get());
        conn->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        conn->Open();
        // Goes through AppServer, so the connection must be open by now. Requests made later on
        // conn belong to this session.
        answer = servertest::login(conn->AppServer(), 1);
    }
    void TearDown() override
    {
        // The hook may hold references to locals of the test that has just ended, so it is dropped
        // before the components are freed.
        SetModalHook({});
        owner.reset();
    }
    // Goes by config and not through the connection, which makes it an independent check on the
    // dataset. The argument is put into the SQL as it stands.
    int count(const QString& where) const
    {
        return servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE ") + where);
    }

    TServerConfig config;
    std::unique_ptr<TComponent> owner;
    SDCOMConnection* conn = nullptr;
    Variant answer;   // the login answer
};

TEST_F(RealServerTest, SelectionsAreAcceptedAndRunByTheServer)
{
    auto* movto = new SClientDataSet(owner.get());
    movto->SetRemoteServer(conn);
    movto->SetProviderName(QStringLiteral("DtsPNmMovto"));
    // The GROUP BY at the end of this test names these same fourteen columns; a column added here
    // has to be added there too.
    movto->SetSQLLines({QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,"),
                        QStringLiteral("       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,"),
                        QStringLiteral("       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,"),
                        QStringLiteral("       NAT_TRAN, OBS_ERVA"), QStringLiteral("FROM NM_SAPMC")});
    auto* qbe = new TVSDBQbe(owner.get());
    qbe->SetDataset(movto);
    qbe->SetSQLUpperCase(true);
    // Conditions read typed dates in this format, so the day entered further down has to be
    // written the same way.
    qbe->SetFormatoFecha(answer[13].ToString());   // the session's date format
    qbe->Inicializar(true);
    qbe->SetCodigoEmpresa(QStringLiteral("1"));
    qbe->Vquery(QStringLiteral(" AND 1=0 "));
    EXPECT_EQ(movto->RecordCount(), 0);

    qbe->AgregarCondicion({"TIP_CONT", TQbeOperador::Igual, "N", ""});
    qbe->Ejecutar();
    // Without this, the comparison on the next line would also pass with 0 rows on both sides.
    ASSERT_GT(movto->RecordCount(), 0);
    EXPECT_EQ(movto->RecordCount(), count(QStringLiteral("COD_EMPR = 1 AND TIP_CONT = 'N'")));

    // A date typed in the session's format selects that whole day.
    qbe->LimpiarCondiciones();
    // Both spellings mean 31 July 2026; a format that begins with d gets the day first, any other
    // the year first.
    const QString day = answer[13].ToString().startsWith(QLatin1Char('d'), Qt::CaseInsensitive) ? QStringLiteral("31/07/2026")
                                                                                                  : QStringLiteral("2026-07-31");
    qbe->AgregarCondicion({"FEC_PROC", TQbeOperador::Igual, day, ""});
    qbe->Ejecutar();
    // The expected count spells out the range that an equal date stands for, from the day's start
    // up to the next day.
    EXPECT_EQ(movto->RecordCount(), count(QStringLiteral("COD_EMPR = 1 AND FEC_PROC >= '2026-07-31' AND FEC_PROC < '2026-08-01'")));
    EXPECT_GT(movto->RecordCount(), 0);

    // Hostile text is a literal the server runs, not a statement it refuses.
    qbe->LimpiarCondiciones();
    qbe->AgregarCondicion({"OBS_ERVA", TQbeOperador::Contiene, "'; DELETE FROM NM_SAPMC; -- /*", ""});
    qbe->Ejecutar();
    EXPECT_EQ(movto->RecordCount(), 0);
    // 1=1 counts the whole table, whatever the company, so a single deleted line would show.
    EXPECT_EQ(count(QStringLiteral("1=1")), 120);

    // The report chooser's grouped selection appends to the WHERE clause.
    qbe->LimpiarCondiciones();
    // Runs without conditions or orders, so the text ends in WHERE COD_EMPR = 1 and the AND added
    // below continues it. Had an order been set, the appended text would land behind ORDER BY and
    // the statement would be invalid.
    qbe->Ejecutar();
    movto->Close();
    movto->SetCommandText(movto->CommandText() + QStringLiteral(" AND  TIP_CONT = 'N' GROUP BY COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, "
                                                                " CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "
                                                                " TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, "
                                                                " NAT_TRAN, OBS_ERVA  ORDER BY COD_CONC, COD_CUEN "));
    movto->Open();
    EXPECT_GT(movto->RecordCount(), 0);
}

TEST_F(RealServerTest, NotesButtonAsksTheServerAndAddsNotesThroughItsWindow)
{
    auto* notas = new TVNotas(owner.get());
    notas->SetName(QStringLiteral("NotasVelmor"));
    notas->SetForma(QStringLiteral("FrmNmZALPO"));
    notas->SetTituloForma(QStringLiteral("Reporte imputación contable SAP"));
    notas->SetServidor(conn);
    EXPECT_FALSE(notas->ExistenNotas());

    std::vector<QString> errors;
    // Errors raised while a button is clicked arrive here instead of leaving Click, so the test
    // reads them from the vector.
    Application()->SetOnException([&](TComponent*, Exception* e) { errors.push_back(e ? e->Message() : QString()); });
    // The hook runs while notas->Click() below is showing its window, and BtnCerrar at its end is
    // what lets that call return.
    SetModalHook([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Notas - Reporte imputación contable SAP"));
        auto* form = dynamic_cast<TForm*>(TControl::FromWidget(w));
        ASSERT_NE(form, nullptr);
        auto* list = dynamic_cast<TLabel*>(form->FindComponent(QStringLiteral("LblNotas")));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), QStringLiteral("(sin notas)"));
        auto* add = dynamic_cast<TButton*>(form->FindComponent(QStringLiteral("BtnAgregar")));
        add->Click();   // nothing typed: refused before the server is asked
        EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("Escriba el texto de la nota")});
        dynamic_cast<TEdit*>(form->FindComponent(QStringLiteral("EdtNota")))->SetText(QStringLiteral("Cuadrar julio"));
        add->Click();
        // Only the end of the caption is compared, which leaves open whatever is written before
        // the user's name.
        EXPECT_TRUE(list->Caption().endsWith(QStringLiteral("DEMO: Cuadrar julio"))) << list->Caption().toStdString();
        dynamic_cast<TButton*>(form->FindComponent(QStringLiteral("BtnCerrar")))->Click();
    });
    notas->Click();
    // The handler refers to the local errors vector and must not outlive this test.
    Application()->SetOnException(nullptr);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(notas->ExistenNotas());
    // Reads the notes anew through the control, which shows that the text typed in the window was
    // stored and not merely displayed.
    const auto list = notas->ConsultarNotas();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Usuario, QStringLiteral("DEMO"));   // the session's user
    EXPECT_EQ(list[0].Texto, QStringLiteral("Cuadrar julio"));

    notas->SetForma(QStringLiteral("FrmOtra"));   // notes belong to their window
    EXPECT_FALSE(notas->ExistenNotas());
}

TEST_F(RealServerTest, NotesOfASessionThatDidNotLogInAreRefused)
{
    // Gets the same server name but no login; the one made on conn in SetUp does not count for
    // this connection.
    auto* other = new SDCOMConnection(owner.get());
    other->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    auto* notas = new TVNotas(owner.get());
    notas->SetForma(QStringLiteral("FrmNmZALPO"));
    notas->SetServidor(other);
    try {
        notas->ExistenNotas();
        FAIL() << "answered without a login";
    } catch (const Exception& e) {
        // Looks only for the name of the refused call, not for the full wording.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ExistenNotas"))) << e.Message().toStdString();
    }
    notas->SetServidor(nullptr);
    EXPECT_THROW(notas->ExistenNotas(), Exception);
}

TEST_F(RealServerTest, RemoteFunctionCallReportsDoneOrFailedWithTheText)
{
    // The result is 0 for done and 1 for failed. The connected flag chooses between the fixture's
    // connection and a null one.
    struct Case {
        const char* function;
        bool connected;
        int result;
        Variant out;
        const char* error;
    };
    const Case cases[] = {
        {"VersionServidor", true, 0, Variant(QString::fromLatin1(TVNmZalpoServer::Version)), ""},
        {"NoHay", true, 1, Variant(), "El servidor no tiene la función remota \"NoHay\""},
        {"VersionServidor", false, 1, Variant(), "No hay conexión con el servidor de aplicaciones"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Both outputs start with old content to show that the call overwrites them on success and
        // on failure alike.
        Variant out = Variant(QStringLiteral("left over"));
        QString error = QStringLiteral("left over");
        EXPECT_EQ(TFrmCliAncestro::ExecRemoteFunction(c.connected ? conn : nullptr, QString::fromLatin1(c.function), Variant(),
                                                      out, error),
                  c.result);
        if (c.result == 0)
            EXPECT_EQ(out.ToString(), c.out.ToString());
        else
            EXPECT_TRUE(out.IsEmptyOrNull());   // nothing left over from before the call
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
}

TEST_F(RealServerTest, PoliticalDivisionButtonWritesTheNames)
{
    // Owns the edit and the button, and is destroyed before TearDown frees the connection that the
    // button uses.
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    auto* divpol = new TVsDivPol(&form);
    divpol->SetServidor(conn);
    divpol->SetEdit(edit);
    // The four codes together choose the text: 169, 5, 1 and 1 give Colombia, Antioquia, Medellín
    // and Centro, joined from country down to locality.
    divpol->SetCodPais(169);
    divpol->SetCodDepto(5);
    divpol->SetCodMunic(1);
    divpol->SetCodLocal(1);
    divpol->Click();
    EXPECT_EQ(edit->Text(), QStringLiteral("Colombia - Antioquia - Medellín - Centro"));
}

} // namespace
