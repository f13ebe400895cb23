// The two programs as a user runs them: the generator fills a file, the daemon serves it on
// loopback, a client logs in and reads, and the daemon stops on SIGTERM.
#include "ServerTestSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

using namespace servertest;

namespace {

#ifndef VELMOR_SERVER_EXE
// Runs the generator and the daemon as child processes and judges them from outside, by exit code,
// printed text, files left behind and a real client connection. The generator must finish before
// anything opens the database it writes; after that either the daemon or an in-process server
// reads the file. The executables' paths come from two macros that the build can define
// beforehand.
#define VELMOR_SERVER_EXE ""
#define VELMOR_DEMO_EXE ""
#endif

// Returns the exit code, or -1 when the generator did not start, did not finish within two minutes
// or crashed. The optional output is filled only once the process has finished.
int runGenerator(const QStringList& args, const QProcessEnvironment& env, QString* out = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString::fromUtf8(VELMOR_DEMO_EXE), args);
    if (!p.waitForFinished(120000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    // After a crash exitCode() is not meaningful, so it is read only for a normal exit.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(ServerProgramsTest, GeneratorFillsAFileThatTheDaemonServesOnLoopback)
{
    const QString dir = testsupport::freshDir(testKey());
    const QString db = QDir(dir).filePath(QStringLiteral("demo.db"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password travels in the environment rather than the arguments, and the output is checked
    // below for not repeating it.
    env.insert(QStringLiteral("VELMOR_DEMO_PASSWORD"), kPassword);
    QString out;
    ASSERT_EQ(runGenerator({QStringLiteral("--db"), db, QStringLiteral("--companies"), QStringLiteral("2"), QStringLiteral("--lines"),
                            QStringLiteral("300"), QStringLiteral("--seed"), QStringLiteral("3")},
                           env, &out),
              0);
    EXPECT_TRUE(out.contains(QStringLiteral("300 posting lines"))) << out.toStdString();
    EXPECT_FALSE(out.contains(kPassword));

    QProcess daemon;
    // Port 0 lets the system choose, so the test has to learn the real port from the daemon's
    // first output line.
    daemon.start(QString::fromUtf8(VELMOR_SERVER_EXE), {QStringLiteral("--db"), db, QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    QString banner;
    // Output can arrive in pieces, so it is gathered up to a line end. Ten seconds of silence or
    // an early exit also ends the loop, and the match below then fails showing what was printed.
    while (!banner.contains(QLatin1Char('\n')) && daemon.waitForReadyRead(10000))
        banner += QString::fromUtf8(daemon.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(banner);
    ASSERT_TRUE(m.hasMatch()) << banner.toStdString() << daemon.readAllStandardError().toStdString();

    {
        // The inner scope closes the client before the daemon is told to stop.
        SDCOMConnection conn(nullptr);
        conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgIdNet));
        conn.SetComputerName(QStringLiteral("127.0.0.1:") + m.captured(1));
        conn.Open();
        login(conn.AppServer(), 2);
        SClientDataSet company(nullptr);
        company.SetRemoteServer(&conn);
        company.SetProviderName(QStringLiteral("DtsGnEmpre"));
        company.Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(2);
        company.Open();
        ASSERT_EQ(company.RecordCount(), 1);
        EXPECT_EQ(company.FieldByName(QStringLiteral("NOM_EMPR"))->AsString(), QStringLiteral("Comercializadora del Valle Ltda."));
    }
    daemon.terminate();
    ASSERT_TRUE(daemon.waitForFinished(10000));
    // A process killed by an unhandled SIGTERM counts as a crash exit, so a normal exit with code
    // 0 shows that the daemon shut itself down.
    EXPECT_EQ(daemon.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(daemon.exitCode(), 0);
}

TEST(ServerProgramsTest, GeneratorWithoutAPasswordWritesARandomOneForTheOwnerOnly)
{
    const QString db = QDir(testsupport::freshDir(testKey())).filePath(QStringLiteral("demo.db"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A value inherited from the caller's environment would keep the generator from making its own
    // password.
    env.remove(QStringLiteral("VELMOR_DEMO_PASSWORD"));
    ASSERT_EQ(runGenerator({QStringLiteral("--db"), db, QStringLiteral("--lines"), QStringLiteral("10")}, env), 0);
    QFile file(db + QStringLiteral(".password"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Masks the group and other bits, which must all be clear: mode 0600 passes, while 0644 would
    // leave two read bits set.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Trimming drops the line end, which would otherwise count towards the 16 characters.
    const QString password = QString::fromUtf8(file.readLine()).trimmed();
    EXPECT_GE(password.size(), 16);

    TServerConfig config;
    config.Database = db;
    TServerConfig::SetCurrent(config);
    TVNmZalpoServer server;
    // A datum of 64 characters shows that the written password is the one stored for DEMO.
    EXPECT_EQ(menuLogin(server, QStringLiteral("DEMO"), password).size(), 64);
}

TEST(ServerProgramsTest, DaemonRefusesABadAddressAndAnUnreadableConfiguration)
{
    struct Row {
        QStringList args;
        const char* error;
    };
    const QString db = QDir(testsupport::freshDir(testKey())).filePath(QStringLiteral("x.db"));
    // Each row has one bad setting; 70000 lies above 65535, the highest TCP port.
    const Row rows[] = {
        {{QStringLiteral("--db"), db, QStringLiteral("--listen"), QStringLiteral("no-es-una-direccion")},
         "Dirección no válida: \"no-es-una-direccion\""},
        {{QStringLiteral("--config"), QStringLiteral("/nonexistent/server.ini")},
         "No se puede leer el archivo de configuración \"/nonexistent/server.ini\""},
        {{QStringLiteral("--db"), db, QStringLiteral("--port"), QStringLiteral("70000")}, "Puerto no válido: \"70000\""},
    };
    for (const Row& row : rows) {
        QProcess p;
        p.start(QString::fromUtf8(VELMOR_SERVER_EXE), row.args);
        // A daemon that accepted the setting would go on serving and fail here by timeout.
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains(QString::fromUtf8(row.error))) << row.error;
    }
}

} // namespace
