// The error report: the client list's lines, then the server's lines of a session, under the
// company's heading; and the packets CopiarErrores appends to the list.
#include "GnLibreTestSupport.h"

#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "report/TPreparedReport.h"
#include "report/TfrxPreviewForm.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"
#include "vcl/ModalHook.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The generator stores this password for the demo user and SetUp sends the same one to MenuLogin,
// so both must use this constant.
const QString kPassword = QStringLiteral("clave reporte 5");
// Session whose lines the report prints. The next number, 990002, marks a line that must neither
// be printed nor deleted.
constexpr int kSession = 990001;

// Each test gets its own server file, a logged-in connection, the opened company dataset and a
// module with its log started. SetUp must keep that order. A failed ASSERT there ends SetUp, and
// GoogleTest then skips the test body, so no test meets a null m_dtm.
class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before Open, which finds the server by the registered ProgId.
        TVNmZalpoServer::EnsureRegistered();
        m_config.Driver = QStringLiteral("SQLite");
        m_config.Database = QDir(gnlibretest::testDir()).filePath(QStringLiteral("server.db"));
        TServerDatabase db(m_config);
        TDemoDataGenerator::Generate(db, {1, 0, 1, kPassword});
        QSqlQuery c = db.Exec(QStringLiteral("SELECT MIN(COD_EMPR) FROM GN_EMPRE"));
        // A QSqlQuery stands before its first row after Exec; without next() the value would be
        // invalid and the company 0.
        c.next();
        m_company = c.value(0).toInt();
        // Each arg() call fills the lowest marker left, so company, session and text must be given
        // in that order. The text lands between the quotes of the last SQL value.
        const QString row = QStringLiteral("INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, RMT_LOGP, COD_USUA, "
                                           "COD_PROG, FEC_PROC, RMT_THRD, TXT_ERRO) VALUES ('ADMIN', '2026-01-05 10:00:00', "
                                           "'A', %1, %2, 'ADMIN', 'NMZALPO', '2026-01-05 00:00:00', 1, '%3')");
        db.Exec(row.arg(m_company).arg(kSession).arg(QStringLiteral("servidor uno")));
        // The text closes the template's quote and opens it again, so SQLite evaluates 'linea A'
        // || char(13) || char(10) || 'linea B' and so on. One row is stored, holding three lines
        // parted by CR LF.
        db.Exec(row.arg(m_company).arg(kSession).arg(QStringLiteral("linea A' || char(13) || char(10) || 'linea B' || "
                                                                   "char(13) || char(10) || 'linea C")));
        db.Exec(row.arg(m_company).arg(kSession + 1).arg(QStringLiteral("otra sesion")));
        // The connection is given only a ProgId, no path; the current configuration is what leads
        // the server to this test's file.
        TServerConfig::SetCurrent(m_config);

        m_conn = std::make_unique<SDCOMConnection>(nullptr);
        m_conn->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        m_conn->Open();
        TAppServer& server = m_conn->AppServer();
        // MenuLogin fills datum, which then goes first in the ProgramLogin request; the second
        // call therefore depends on the first.
        Variant user(QString::fromLatin1(TDemoDataGenerator::DemoUser)), password(kPassword), datum, error;
        ASSERT_EQ(server.Invoke(QStringLiteral("MenuLogin"), user, password, datum, error), 0);
        Variant request = VarArrayOf({datum, user, QString(), QStringLiteral("A"), m_company,
                                      QString::fromLatin1(TDemoDataGenerator::Program), QStringLiteral("127.0.0.1"),
                                      QStringLiteral("TCP")});
        // Bounds 0 to -1 make an array with no elements, ready to be replaced by the server's
        // answer.
        Variant answer = Variant::CreateArray(0, -1);
        // Emptied so that a text shown by the next assertion comes from ProgramLogin and not from
        // MenuLogin.
        error = Variant(QString());
        ASSERT_EQ(server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error), 0) << error.ToString().toStdString();

        m_empre = std::make_unique<SClientDataSet>(nullptr);
        m_empre->SetRemoteServer(m_conn.get());
        m_empre->SetProviderName(QStringLiteral("DtsGnEmpre"));
        // The provider's query takes the company as a parameter, so it has to exist before Open
        // sends the request.
        m_empre->Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(qint16(m_company));
        m_empre->Open();

        m_dtm.reset(TDataModule::Create<TDtmGnLibre>(nullptr));
        // These values come back in the printed footer as "Usuario: ADMIN" and "VelmoR: NMZALPO".
        m_dtm->gStCodUsua = QStringLiteral("ADMIN");
        m_dtm->gStCodProg = QStringLiteral("NMZALPO");
        m_dtm->gSmCodigoEmpresa = qint16(m_company);
        m_dtm->InicLog();
    }

    // Shows the report and closes its preview at once; the pages stay prepared.
    void show(bool cliente = true)
    {
        bool shown = false;
        // The hook runs where the modal preview would wait for a user; closing the preview there
        // lets GenerarRptError return.
        const TModalHook previous = SetModalHook([&](QWidget*) {
            shown = true;
            m_dtm->RptErrores()->PreviewForm()->Close();
        });
        m_dtm->GenerarRptError(kSession, m_empre.get(), cliente);
        // The hook holds references to locals of show(), so it must not stay installed after the
        // return.
        SetModalHook(previous);
        // Without this check, a report that never opened its preview would pass unnoticed.
        EXPECT_TRUE(shown);
    }

    // The reference points into the report's own pages; fetch it again after another show().
    const PreparedPage& page(int i = 0) const { return *m_dtm->RptErrores()->PreparedPages().Page(i); }

    // Copies the bands of that name in the order they stand on the first page; later pages are not
    // searched.
    std::vector<PreparedBand> bands(const QString& name) const
    {
        std::vector<PreparedBand> out;
        for (const PreparedBand& b : page().bands)
            if (b.name == name)
                out.push_back(b);
        return out;
    }

    TServerConfig m_config;
    int m_company = 0;
    // Members are destroyed in reverse order: the module first, then the dataset, then the
    // connection to which the dataset holds a plain pointer.
    std::unique_ptr<SDCOMConnection> m_conn;
    std::unique_ptr<SClientDataSet> m_empre;
    std::unique_ptr<TDtmGnLibre> m_dtm;
};

// Three list lines and two server lines of the session give seven bands: header, three
// MasterData1, two MasterData2 and footer.
TEST_F(ErrorReportTest, PrintsTheListLinesFirstThenTheSessionsServerLines)
{
    // Only this line carries a code, 17, which the font check below looks for.
    m_dtm->GrabarLogCli(Variant(17), QStringLiteral("lista uno"));
    m_dtm->GrabarLogQ2Cli(QStringLiteral("lista dos"));
    m_dtm->GrabarLogQ2Cli(QStringLiteral("lista tres"));
    // A single blank asks for the default title, so "Reporte Errores" is expected in the text; an
    // empty title would print none.
    m_dtm->gStTituloRpt = QStringLiteral(" ");
    m_dtm->gStRptDefinicion = QStringLiteral("Definición de prueba");
    show();

    ASSERT_EQ(m_dtm->RptErrores()->PreparedPages().PageCount(), 1);
    std::vector<QString> order;
    for (const PreparedBand& b : page().bands)
        order.push_back(b.name);
    EXPECT_EQ(order, (std::vector<QString>{"PageHeader1", "MasterData1", "MasterData1", "MasterData1", "MasterData2",
                                           "MasterData2", "PageFooter1"}));
    const QString text = page().PlainText();
    for (const char* expected : {"Reporte Errores", "Definición de prueba", "NIT: ", "Página: 1", "Fecha: ", "Hora: ",
                                 "lista uno", "lista dos", "lista tres", "servidor uno", "linea A", "linea C",
                                 "VelmoR: NMZALPO", "Usuario: ADMIN", "Velmor by Quenvar", "Halvorix"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("otra sesion")));
    EXPECT_LT(text.indexOf(QStringLiteral("lista tres")), text.indexOf(QStringLiteral("servidor uno")));

    // Grey behind the first and third list lines and the first server line.
    const auto list = bands(QStringLiteral("MasterData1"));
    const auto server = bands(QStringLiteral("MasterData2"));
    ASSERT_EQ(list.size(), 3u);
    ASSERT_EQ(server.size(), 2u);
    std::vector<float> fills;
    for (const PreparedItem& item : page().items)
        if (item.kind == PreparedItemKind::Fill) {
            // qRgb sets full opacity, so the comparison covers alpha as well as the grey tone.
            EXPECT_EQ(item.color, qRgb(0xE9, 0xE9, 0xE9));
            fills.push_back(item.y);
        }
    ASSERT_EQ(fills.size(), 3u);
    const float inset = 3.77953f;
    EXPECT_NEAR(fills[0], list[0].top + inset, 0.01);
    EXPECT_NEAR(fills[1], list[2].top + inset, 0.01);
    EXPECT_NEAR(fills[2], server[0].top + inset, 0.01);
    // The three-line server text grows its band.
    EXPECT_NEAR(server[0].height, 22.67718, 0.01);
    // Only a lower bound is checked: three text lines need clearly more than the 22.67718 of a
    // single-line band.
    EXPECT_GT(server[1].height, 40);

    // The logged code prints bold, the message regular.
    const TPreparedReport& pages = m_dtm->RptErrores()->PreparedPages();
    // Both flags start false, so a missing code or message fails the test just as a wrong font
    // does.
    bool boldCode = false, regularMessage = false;
    for (const PreparedItem& item : page().items) {
        if (item.kind != PreparedItemKind::Text)
            continue;
        if (item.text == QLatin1String("17"))
            boldCode = pages.Font(item.font).bold;
        if (item.text.contains(QStringLiteral("lista uno")))
            regularMessage = !pages.Font(item.font).bold;
    }
    EXPECT_TRUE(boldCode);
    EXPECT_TRUE(regularMessage);

    // The client flag changes nothing.
    const QString first = text;
    show(false);
    // The two runs may fall in different seconds, so the printed time is cut from both texts
    // before they are compared.
    EXPECT_EQ(page().PlainText().remove(QRegularExpression(QStringLiteral("Hora: \\S+"))),
              QString(first).remove(QRegularExpression(QStringLiteral("Hora: \\S+"))));
}

TEST_F(ErrorReportTest, TitleLineAndVariablesComeFromTheModule)
{
    struct Row { const char* title; const char* printed; };
    for (const Row& r : {Row{"", ""}, Row{" ", "Reporte Errores"}, Row{"Errores de nómina", "Errores de nómina"}}) {
        m_dtm->gStTituloRpt = QString::fromUtf8(r.title);
        // The starting text shows that an empty title is really written: v must turn from "antes"
        // into "".
        Variant v(QStringLiteral("antes"));
        m_dtm->RptErroresGetValue(QStringLiteral("gStTituloReporte"), v);
        EXPECT_EQ(v.ToString(), QString::fromUtf8(r.printed));
    }
    Variant v(QStringLiteral("antes"));
    // Names are matched with their letter case: the lower-case spelling of a known variable is
    // treated as unknown, and unknown names leave the value as it was.
    for (const char* other : {"gsttituloreporte", "gStDateFormat", "gSmCodEmpr"}) {
        m_dtm->RptErroresGetValue(QString::fromLatin1(other), v);
        EXPECT_EQ(v.ToString(), QStringLiteral("antes")) << other;
    }
    m_dtm->RptErroresGetValue(QStringLiteral("gStNomProg"), v);
    EXPECT_EQ(v.ToString(), QStringLiteral("NMZALPO"));
    m_dtm->RptErroresGetValue(QStringLiteral("gStCodUsua"), v);
    EXPECT_EQ(v.ToString(), QStringLiteral("ADMIN"));

    // The same rule on the printed page: an empty title leaves the heading out.
    m_dtm->gStTituloRpt.clear();
    show();
    EXPECT_FALSE(page().PlainText().contains(QStringLiteral("Reporte Errores")));
}

TEST_F(ErrorReportTest, CopiedPacketsAddListLinesAndABadPacketAddsNone)
{
    TClientDataSet packet(nullptr);
    packet.FieldDefs().Add(QStringLiteral("TEX_EROR"), ftMemo);
    packet.CreateDataSet();
    // The first text exceeds the list's limit and is cut from 1500 to 1024 characters; the second
    // shows that a bracketed prefix is kept.
    for (const QString& text : {QString(1500, QLatin1Char('z')), QStringLiteral("[SQL Server]tal cual")}) {
        packet.Append();
        packet.FieldByName(QStringLiteral("TEX_EROR"))->SetAsString(text);
        packet.Post();
    }
    m_dtm->GrabarLogQ2Cli(QStringLiteral("previa"));
    // Cleared here so that the check after the copies shows that CopiarErrores does not raise it.
    m_dtm->gBoIndErro = false;
    m_dtm->CopiarErrores(packet.SaveToString());
    // The same packet again is appended, not merged: one earlier line plus two times two makes
    // five.
    m_dtm->CopiarErrores(packet.SaveToString());
    TClientDataSet* list = m_dtm->CdsRptErrores();
    ASSERT_EQ(list->RecordCount(), 5);
    list->First();
    list->Next();
    EXPECT_EQ(list->FieldByName(QStringLiteral("TXT_ERRO"))->AsString(), QString(1024, QLatin1Char('z')));
    list->Next();
    EXPECT_EQ(list->FieldByName(QStringLiteral("TXT_ERRO"))->AsString(), QStringLiteral("[SQL Server]tal cual"));
    EXPECT_FALSE(m_dtm->gBoIndErro);

    // The first packet breaks off after a complete row, the second is no XML at all. The count
    // must stay at five, so not even the readable row may be added.
    for (const char* bad : {"<DATAPACKET><ROWDATA><ROW TEX_EROR=\"x\"/>", "no es un paquete"}) {
        EXPECT_THROW(m_dtm->CopiarErrores(QString::fromLatin1(bad)), EDatabaseError) << bad;
        EXPECT_EQ(list->RecordCount(), 5);
    }
}

TEST_F(ErrorReportTest, ClearingASessionsLogGoesThroughTheServer)
{
    // Opens the file anew for each count, so it reads what the server has stored and not the
    // module's state.
    auto count = [&](const QString& sql) {
        TServerDatabase db(m_config);
        QSqlQuery q = db.Exec(sql);
        q.next();
        return q.value(0).toInt();
    };
    // The server deletes only the session user's lines, whatever user the call names.
    {
        TServerDatabase db(m_config);
        // SetUp wrote these lines under ADMIN; they must belong to the logged-in user for the
        // server to delete them.
        db.Exec(QStringLiteral("UPDATE GN_DLOGE SET COD_USUA = 'DEMO' WHERE RMT_LOGP = %1").arg(kSession));
        db.Exec(QStringLiteral("INSERT INTO GN_LOGPR (COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, ACT_USUA, ACT_HORA, ACT_ESTA) "
                               "VALUES (%1, %2, 'DEMO', 'NMZALPO', 'DEMO', '2026-01-05 10:00:00', 'A')")
                    .arg(m_company).arg(kSession));
    }
    const QString logpr = QStringLiteral("SELECT COUNT(*) FROM GN_LOGPR WHERE RMT_LOGP = %1").arg(kSession);
    // Blanks around the names and lower case must not keep the lines from being found.
    m_dtm->LimpiarLogErrores(m_conn.get(), qint16(m_company), kSession, QStringLiteral(" demo "), QStringLiteral("nmzalpo "));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE WHERE RMT_LOGP = %1").arg(kSession)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM GN_DLOGE WHERE RMT_LOGP = %1").arg(kSession + 1)), 1);
    EXPECT_EQ(count(logpr), 0);

    // The first deletion fails: its message, and the second is not tried.
    {
        TServerDatabase db(m_config);
        db.Exec(QStringLiteral("INSERT INTO GN_LOGPR (COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, ACT_USUA, ACT_HORA, ACT_ESTA) "
                               "VALUES (%1, %2, 'DEMO', 'NMZALPO', 'DEMO', '2026-01-05 10:00:00', 'A')")
                    .arg(m_company).arg(kSession));
        // With the table renamed, the deletion of the detail lines fails on the server. The row
        // just inserted in GN_LOGPR then shows whether the second deletion was tried.
        db.Exec(QStringLiteral("ALTER TABLE GN_DLOGE RENAME TO GN_DLOGE_X"));
    }
    try {
        m_dtm->LimpiarLogErrores(m_conn.get(), qint16(m_company), kSession, QStringLiteral("DEMO"), QStringLiteral("NMZALPO"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error al Borrar el Detalle del Log de Errores: ")))
            << e.Message().toStdString();
        // The prefix alone has 47 characters, so a longer message proves that the cause was
        // appended.
        EXPECT_GT(e.Message().size(), 48);
    }
    EXPECT_EQ(count(logpr), 1);
}

} // namespace
