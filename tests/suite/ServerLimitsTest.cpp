// One client's query cannot hold the server: every query has a time limit, answers have row and
// size limits counted while they are read, and on the daemon the others are served meanwhile.
#include "ServerTestSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "suite/server/TLoginThrottle.h"
#include "suite/server/TSqliteGuard.h"

#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <thread>

using namespace servertest;

namespace {

// Four copies of the movement lines crossed: far more rows than any limit waits for.
const QString kEndless = QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC A, NM_SAPMC B, NM_SAPMC C, NM_SAPMC D, NM_SAPMC E");

class ServerLimitsTest : public ServerPathTest {
protected:
    void useLimits(int seconds, int rows, int megabytes)
    {
        // The fixture's database; servers made from now on take these limits.
        m_config.QuerySeconds = seconds;
        m_config.MaxRows = rows;
        m_config.MaxAnswerMB = megabytes;
        TServerConfig::SetCurrent(m_config);
    }

    std::unique_ptr<SClientDataSet> dataset(SDCOMConnection& conn, const char* provider, const QString& text)
    {
        auto ds = std::make_unique<SClientDataSet>(nullptr);
        ds->SetRemoteServer(&conn);
        ds->SetProviderName(QString::fromLatin1(provider));
        ds->SetCommandText(text);
        return ds;
    }

    QString refusal(SClientDataSet& ds)
    {
        try {
            ds.Open();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QStringLiteral("(opened)");
    }
};

TEST_P(ServerLimitsTest, AnswersPastTheirLimitsAreRefusedWhileReading)
{
    useLimits(1, 50, 1);
    SDCOMConnection& conn = connect();
    login(conn.AppServer());
    struct Row {
        QString text;
        const char* error;
    };
    const Row rows[] = {
        {kEndless, "La consulta excedió el tiempo límite de 1 segundos"},
        {QStringLiteral("SELECT * FROM NM_SAPMC"), "La respuesta excede el límite de 50 filas"},
        {QStringLiteral("SELECT A.OBS_ERVA || B.OBS_ERVA || A.OBS_ERVA || B.OBS_ERVA AS T FROM NM_SAPMC A, NM_SAPMC B "
                        "WHERE A.COD_EMPR = 1 AND B.COD_EMPR = 1 AND A.COD_CONC = B.COD_CONC LIMIT 49"),
         nullptr},
        {QStringLiteral("SELECT A.OBS_ERVA || B.OBS_ERVA || C.OBS_ERVA || A.OBS_ERVA || B.OBS_ERVA || C.OBS_ERVA || "
                        "A.OBS_ERVA || B.OBS_ERVA AS T FROM NM_SAPMC A, NM_SAPMC B, NM_SAPMC C, GN_DIVIP D LIMIT 49"),
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        auto ds = dataset(conn, "DtsPTemporal", row.text);
        if (row.error)
            EXPECT_EQ(refusal(*ds), QString::fromUtf8(row.error));
        else
            EXPECT_NO_THROW(ds->Open());
    }
    // The connection goes on serving after each refusal.
    auto company = dataset(conn, "DtsPTemporal", QStringLiteral("SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = 1"));
    company->Open();
    EXPECT_EQ(company->RecordCount(), 1);
}

TEST_P(ServerLimitsTest, AnAnswerLargerThanItsMegabytesIsRefused)
{
    useLimits(60, 0, 1);
    SDCOMConnection& conn = connect();
    login(conn.AppServer());
    auto big = dataset(conn, "DtsPTemporal", QStringLiteral("SELECT A.OBS_ERVA, B.OBS_ERVA AS O2 FROM NM_SAPMC A, NM_SAPMC B"));
    EXPECT_EQ(refusal(*big), QStringLiteral("La respuesta excede el límite de 1 MB"));
}

TEST_P(ServerLimitsTest, OthersAreServedWhileOneQueryRunsAndAStopEndsIt)
{
    useLimits(600, 0, 0);
    SDCOMConnection& slowConn = connect();
    login(slowConn.AppServer());
    auto endless = dataset(slowConn, "DtsPTemporal", kEndless);
    std::atomic<bool> done{false};
    QString why;
    if (!remote()) {
        // In-process the query runs on the caller's thread: a stop request ends it.
        std::thread stopper([&] {
            QThread::msleep(300);
            TSqliteGuard::RequestStop();
        });
        why = refusal(*endless);
        stopper.join();
        TSqliteGuard::ClearStop();
        EXPECT_EQ(why, QStringLiteral("El servidor de aplicaciones se está deteniendo"));
        return;
    }
    // Over the daemon the query holds only its own connection's worker.
    std::thread slow([&] {
        SDCOMConnection own(nullptr);
        own.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        own.SetComputerName(QStringLiteral("127.0.0.1:%1").arg(m_host->Port()));
        own.SetTimeout(120000);
        own.Open();
        login(own.AppServer());
        auto q = dataset(own, "DtsPTemporal", kEndless);
        why = refusal(*q);
        done = true;
    });
    QThread::msleep(300);   // let it start; what follows holds whether it has or not
    for (int i = 0; i < 3; ++i) {
        SDCOMConnection& other = connect();
        login(other.AppServer());
        auto company = dataset(other, "DtsGnEmpre", QString());
        company->Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(1);
        company->Open();
        EXPECT_EQ(company->RecordCount(), 1);
    }
    EXPECT_FALSE(done);
    TSqliteGuard::RequestStop();
    slow.join();
    TSqliteGuard::ClearStop();
    EXPECT_EQ(why, QStringLiteral("El servidor de aplicaciones se está deteniendo"));
}

TEST_P(ServerLimitsTest, RepeatedLoginFailuresAreCountedPerUserAndPeer)
{
    m_config.FailuresBeforeDelay = 2;
    m_config.MaxDelaySeconds = 1;
    TServerConfig::SetCurrent(m_config);
    SDCOMConnection& conn = connect();
    const QString place = QFileInfo(m_config.Database).absoluteFilePath();
    for (const char* user : {"DEMO", "NADIE", "DEMO", "NADIE"}) {
        Variant u(QString::fromLatin1(user)), p(QStringLiteral("mala")), datum, error;
        EXPECT_EQ(conn.AppServer().Invoke(QStringLiteral("MenuLogin"), u, p, datum, error), 1);
        EXPECT_EQ(error.ToString(), QStringLiteral("Usuario o contraseña incorrectos"));
    }
    TLoginThrottle& t = TLoginThrottle::Instance();
    EXPECT_EQ(t.Failures(TLoginThrottle::UserKey(place, QStringLiteral("DEMO"))), 2);
    EXPECT_EQ(t.Failures(TLoginThrottle::UserKey(place, QStringLiteral("NADIE"))), 2);
    // Over the daemon the peer address is counted too; in-process there is none.
    EXPECT_EQ(t.Failures(TLoginThrottle::PeerKey(place, QStringLiteral("127.0.0.1"))), remote() ? 4 : 0);
    // The right password still opens, and clears the user's count.
    menuLogin(conn.AppServer());
    EXPECT_EQ(t.Failures(TLoginThrottle::UserKey(place, QStringLiteral("DEMO"))), 0);
}

TEST(LoginThrottleTest, DelaysDoubleFromAQuarterSecondUpToTheCeiling)
{
    using std::chrono::milliseconds;
    const struct {
        int failures;
        qint64 ms;
    } rows[] = {{0, 0}, {5, 0}, {6, 250}, {7, 500}, {8, 1000}, {10, 4000}, {12, 10000}, {100, 10000}};
    for (const auto& r : rows)
        EXPECT_EQ(TLoginThrottle::DelayFor(r.failures, 5, milliseconds(10000)).count(), r.ms) << r.failures;
    EXPECT_EQ(TLoginThrottle::DelayFor(50, 5, milliseconds(0)).count(), 0);
}

SERVER_PATHS(ServerLimitsTest);

} // namespace
