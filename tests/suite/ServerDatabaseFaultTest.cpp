// The server's database locked by another program or its connection lost, on SQLite and on
// PostgreSQL: a statement waits for a lock no longer than [Limits] LockSeconds and fails with a
// clear error; a lost connection fails once, clearly, and the next call opens a fresh one in
// the session's scope.
#include "DatabaseFaultSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"

using namespace servertest;

namespace {

const QString kLocked = QStringLiteral("La base de datos del servidor sigue bloqueada por otro programa tras esperar 1 segundo; "
                                       "vuelva a intentarlo más tarde");
const QString kLost = QStringLiteral("Se perdió la conexión con la base de datos del servidor; vuelva a intentarlo");

// The session on one engine: "SQLite" on a fresh file, "PG" on a schema of the test's own on
// the fixture's server (skipped, saying why, when it is not there).
class DatabaseFault {
protected:
    void setUpOn(const std::string& driver)
    {
        m_driver = driver;
        TVNmZalpoServer::EnsureRegistered();
        TServerConfig c;
        c.LockSeconds = 1;
        if (isPg()) {
            QString why;
            const TServerConfig pg = pgServer(why);
            if (!why.isEmpty())
                GTEST_SKIP() << "PostgreSQL test server not reachable: " << why.toStdString();
            c = pg;
            c.LockSeconds = 1;
            m_config = pgFreshServer(c);
            // The server's connections carry a name of the test's own: only they are ended.
            m_application = QStringLiteral("velmor-fault-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
            qputenv("PGAPPNAME", m_application.toUtf8());
        } else {
            m_config = freshServer(2, 120, c);
        }
        // The session's user may read company 1 only.
        exec(m_config, QStringLiteral("DELETE FROM GN_UEMPR WHERE COD_USUA = 'DEMO' AND COD_EMPR <> 1"));
        m_company1 = count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1"));
    }
    void tearDown()
    {
        m_conn.reset();
        if (isPg())
            dropPgSchema(m_config);
        qunsetenv("PGAPPNAME");
    }

    bool isPg() const { return m_driver == "PG"; }

    TAppServer& session()
    {
        if (!m_conn) {
            m_conn = std::make_unique<SDCOMConnection>(nullptr);
            m_conn->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
            m_conn->Open();
            login(m_conn->AppServer());
        }
        return m_conn->AppServer();
    }

    // What a client's text (or else the provider's own statement, on the session's company)
    // reads of the posting lines: their number, or the error.
    QString readLines(bool clientText = true)
    {
        session();
        SClientDataSet ds(nullptr);
        ds.SetRemoteServer(m_conn.get());
        ds.SetProviderName(clientText ? QStringLiteral("DtsPTemporal") : QStringLiteral("DtsPNmMovto"));
        if (clientText)
            ds.SetCommandText(QStringLiteral("SELECT COD_EMPR FROM NM_SAPMC"));
        try {
            ds.Open();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString::number(ds.RecordCount());
    }

    // A note of the session's: its number, or the error.
    QString addNote()
    {
        Variant form(QStringLiteral("FrmNmZALPO")), text(QStringLiteral("nota")), id;
        try {
            session().Invoke(QStringLiteral("AgregarNota"), form, text, id);
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return id.ToInt() > 0 ? QStringLiteral("added") : QStringLiteral("no number");
    }

    std::string m_driver;
    TServerConfig m_config;
    QString m_application;
    int m_company1 = 0;
    std::unique_ptr<SDCOMConnection> m_conn;
};

class ServerDatabaseFault : public ::testing::TestWithParam<std::string>, public DatabaseFault {
protected:
    void SetUp() override { setUpOn(GetParam()); }
    void TearDown() override { tearDown(); }
};

template <const char* Driver> class OnDriver : public ::testing::Test, public DatabaseFault {
protected:
    void SetUp() override { setUpOn(Driver); }
    void TearDown() override { tearDown(); }
};
constexpr char kSqlite[] = "SQLite";
constexpr char kPg[] = "PG";
using SqliteDatabaseFault = OnDriver<kSqlite>;
using PgDatabaseFault = OnDriver<kPg>;

// Another program writes without committing (SQLite: holds the write lock; PostgreSQL: holds
// the table): the session's own write waits a second and fails clearly, reading goes on, and
// once the other lets go the write is done.
TEST_P(ServerDatabaseFault, AWriteWaitsForAnotherProgramsLockOnlyAsLongAsTheSetting)
{
    ASSERT_EQ(addNote(), QStringLiteral("added"));
    OtherProgram other(m_config);
    other.Exec(QStringLiteral("BEGIN"));
    if (isPg())
        other.Exec(QStringLiteral("LOCK TABLE GN_NOTAS IN EXCLUSIVE MODE"));
    else
        other.Exec(QStringLiteral("DELETE FROM GN_NOTAS"));
    EXPECT_EQ(addNote(), kLocked);
    EXPECT_EQ(readLines(), QString::number(m_company1));
    other.Exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(addNote(), QStringLiteral("added"));
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_NOTAS")), 2);
}

// PostgreSQL (SQLite in WAL lets readers through a writer): a table another program holds whole stops the session's reads, the server's own
// and a client's text alike, for the lock wait only.
TEST_F(PgDatabaseFault, ATableHeldWholeStopsReadsForTheLockWaitOnly)
{
    ASSERT_EQ(readLines(), QString::number(m_company1));
    OtherProgram other(m_config);
    other.Exec(QStringLiteral("BEGIN"));
    other.Exec(QStringLiteral("LOCK TABLE NM_SAPMC IN ACCESS EXCLUSIVE MODE"));
    EXPECT_EQ(readLines(), kLocked);
    EXPECT_EQ(readLines(false), kLocked);
    other.Exec(QStringLiteral("COMMIT"));
    EXPECT_EQ(readLines(), QString::number(m_company1));
    EXPECT_EQ(readLines(false), QString::number(m_company1));
}

// SQLite: a session that starts while another program holds the whole file gets the clear
// error after the lock wait, and starts once it lets go.
TEST_F(SqliteDatabaseFault, ASessionStartingWhileTheFileIsHeldGetsTheLockError)
{
    auto other = std::make_unique<OtherProgram>(m_config);
    other->LockFile();
    SDCOMConnection menu(nullptr);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.Open();
    Variant user(QStringLiteral("DEMO")), password(kPassword), datum, error;
    try {
        menu.AppServer().Invoke(QStringLiteral("MenuLogin"), user, password, datum, error);
        ADD_FAILURE() << "logged in";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), kLocked);
    }
    other.reset();
    EXPECT_EQ(menu.AppServer().Invoke(QStringLiteral("MenuLogin"), user, password, datum, error), 0) << error.ToString().toStdString();
}

// The connection breaks under a logged-in session (PostgreSQL: its backend is ended; SQLite:
// its file is removed, then put back): one clear error, then the next call opens a fresh
// connection that still reads the user's companies only. A removed SQLite file is not
// created afresh, empty, in the meantime.
TEST_P(ServerDatabaseFault, ALostConnectionFailsOnceAndTheNextCallOpensItAgainInTheSessionsScope)
{
    ASSERT_EQ(readLines(), QString::number(m_company1));
    const QString file = m_config.Database;
    const QString backup = file + QStringLiteral(".copia");
    if (isPg()) {
        OtherProgram other(m_config);
        EXPECT_GE(other.EndConnections(m_application), 1);
        EXPECT_EQ(readLines(), kLost);
    } else {
        {
            OtherProgram copy(m_config);
            copy.Exec(QStringLiteral("VACUUM INTO '%1'").arg(backup));
        }
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
        EXPECT_EQ(readLines(), QStringLiteral("El archivo de la base de datos del servidor \"%1\" se quitó o se reemplazó "
                                              "mientras estaba abierto")
                                   .arg(file));
        EXPECT_EQ(addNote(), QStringLiteral("No se encuentra el archivo de la base de datos del servidor \"%1\"").arg(file));
        EXPECT_FALSE(QFileInfo::exists(file));
        ASSERT_TRUE(QFile::copy(backup, file));
    }
    EXPECT_EQ(readLines(), QString::number(m_company1));
    EXPECT_EQ(addNote(), QStringLiteral("added"));
    EXPECT_EQ(readLines(), QString::number(m_company1));
}

INSTANTIATE_TEST_SUITE_P(Drivers, ServerDatabaseFault, ::testing::Values(std::string("SQLite"), std::string("PG")),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
