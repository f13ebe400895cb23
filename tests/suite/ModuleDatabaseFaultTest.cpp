// The application server's database locked by another program or gone while the module runs,
// on SQLite and on PostgreSQL: one clear error through the error display, no PDF, and the
// module works again once the database is back.
#include "DatabaseFaultSupport.h"
#include "ModuleFaultSupport.h"

namespace {

using hosttest::ModuleFault;
using servertest::OtherProgram;

const QString kLocked = QStringLiteral("La base de datos del servidor sigue bloqueada por otro programa tras esperar 1 segundo; "
                                       "vuelva a intentarlo más tarde");
const QString kLost = QStringLiteral("Se perdió la conexión con la base de datos del servidor; vuelva a intentarlo");

class ModuleDatabaseFault : public ModuleFault {
protected:
    void SetUp() override
    {
        ModuleFault::SetUp();
        m_config.LockSeconds = 1;
        TServerConfig::SetCurrent(m_config);
    }
    void TearDown() override
    {
        ModuleFault::TearDown();
        if (m_config.IsPostgres())
            servertest::dropPgSchema(m_config);
        qunsetenv("PGAPPNAME");
    }

    // The server on a PostgreSQL schema of the test's own; its connections carry a name of
    // the test's own, so that only they are ended. False (the test skips) without the server.
    bool usePostgres()
    {
        QString why;
        TServerConfig c = servertest::pgServer(why);
        if (!why.isEmpty()) {
            m_skip = "PostgreSQL test server not reachable: " + why.toStdString();
            return false;
        }
        c.LockSeconds = 1;
        m_config = servertest::pgFreshServer(c);
        m_application = QStringLiteral("velmor-fault-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        qputenv("PGAPPNAME", m_application.toUtf8());
        return true;
    }

    // One box and one new error-log line, both with `text`, and no PDF.
    void expectOneError(const QStringList& boxes, const QString& text)
    {
        ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxes[0].startsWith(text) && boxes[0].endsWith(QStringLiteral("\n\n(EDatabaseError)")))
            << boxes[0].toStdString();
        const QStringList lines = errorLines();
        ASSERT_EQ(lines.size(), ++m_errors) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.back().startsWith(QStringLiteral("D\tEDatabaseError\t") + text)) << lines.back().toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_pdf));
    }

    // With nothing in the way, a selection and then the relation by account, another and the
    // report by cost centre (which reads the lines again) write their PDF.
    void expectPreviews()
    {
        for (const int option : {0, 1}) {
            SCOPED_TRACE(option);
            QFile::remove(m_pdf);
            const QStringList selected = select();
            EXPECT_TRUE(selected.isEmpty()) << selected.join(QLatin1Char('|')).toStdString();
            const QStringList boxes = preview(option, [] {});
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
            EXPECT_GT(QFileInfo(m_pdf).size(), 0);
        }
    }

    // The module loaded, a first preview run, and a new selection for the next, whose report
    // by cost centre (option 1) reads the lines from the server again while the chooser is open.
    void loadAndPreview(THost& h)
    {
        ASSERT_TRUE(h.LoadModule());
        ASSERT_TRUE(select().isEmpty());
        ASSERT_TRUE(preview(0, [] {}).isEmpty());
        QFile::remove(m_pdf);
        ASSERT_TRUE(select().isEmpty());
    }

    // Another program deletes every posting line without committing while the chooser is
    // open: the report runs on the committed lines (as many pages as before), with no error.
    void reportAroundAnUncommittedChange()
    {
        THost& h = host();
        loadAndPreview(h);
        ASSERT_TRUE(preview(1, [] {}).isEmpty());
        const int pages = m_pages;
        ASSERT_GT(pages, 1);
        QFile::remove(m_pdf);
        ASSERT_TRUE(select().isEmpty());
        OtherProgram other(m_config);
        const QStringList boxes = preview(1, [&] {
            other.Exec(QStringLiteral("BEGIN"));
            other.Exec(QStringLiteral("DELETE FROM NM_SAPMC"));
        });
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(QFileInfo(m_pdf).size(), 0);
        EXPECT_EQ(m_pages, pages);
        EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(QLatin1Char('|')).toStdString();
        other.Exec(QStringLiteral("ROLLBACK"));
    }

    std::string m_skip;
    QString m_application;
    int m_errors = 0;   // error-log lines so far
};

// SQLite in WAL, and PostgreSQL: another program's uncommitted change stops no report.
TEST_F(ModuleDatabaseFault, AnUncommittedChangeOfAnotherProgramLeavesTheReportOnTheCommittedLines)
{
    reportAroundAnUncommittedChange();
}

TEST_F(ModuleDatabaseFault, AnUncommittedChangeOfAnotherProgramLeavesThePostgresReportOnTheCommittedLines)
{
    if (!usePostgres())
        GTEST_SKIP() << m_skip;
    reportAroundAnUncommittedChange();
}

// SQLite: a session starts while another program holds the whole file: the load ends in a
// clear error after the lock wait, and loads once the other program lets go.
TEST_F(ModuleDatabaseFault, ALoadWhileAnotherProgramHoldsTheFileIsAnErrorAndLoadsOnceItLetsGo)
{
    THost& h = host();
    auto other = std::make_unique<OtherProgram>(m_config);
    other->LockFile();
    QStringList boxes;
    const TModalHook outer = SetModalHook([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            boxes << box->text();
            box->buttons().front()->click();
        }
    });
    try {
        h.LoadModule();
    } catch (const Exception& e) {
        boxes << e.ClassName() + QStringLiteral(": ") + e.Message();
    }
    SetModalHook(outer);
    expectOneError(boxes, kLocked);
    if (h.Loaded())
        h.UnloadModule();
    other.reset();
    ASSERT_TRUE(h.LoadModule());
    expectPreviews();
}

// SQLite: the file removed while the chooser is open (the open connection would go on
// reading, and writing to a file no one sees): a clear error; while it is missing another,
// and no empty database in its place; put back, the same loaded module previews again.
TEST_F(ModuleDatabaseFault, TheSqliteFileRemovedIsAnErrorAndTheModuleWorksOnceItIsBack)
{
    THost& h = host();
    const QString file = m_config.Database;
    const QString backup = file + QStringLiteral(".copia");
    ASSERT_TRUE(QFile::copy(file, backup));
    loadAndPreview(h);
    const QStringList boxes = preview(1, [&] {
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
    });
    expectOneError(boxes, QStringLiteral("El archivo de la base de datos del servidor \"%1\" se quitó o se reemplazó mientras "
                                         "estaba abierto")
                              .arg(file));
    expectOneError(preview(0, [] {}), QStringLiteral("No se encuentra el archivo de la base de datos del servidor \"%1\"").arg(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(QFile::copy(backup, file));
    expectPreviews();
}

// PostgreSQL: another program locks a table the report reads while the chooser is open: a
// clear error after the lock wait; once it lets go, the same loaded module previews again.
TEST_F(ModuleDatabaseFault, APostgresTableLockedByAnotherProgramIsAnErrorAndTheNextPreviewWorks)
{
    if (!usePostgres())
        GTEST_SKIP() << m_skip;
    THost& h = host();
    loadAndPreview(h);
    OtherProgram other(m_config);
    const QStringList boxes = preview(1, [&] {
        other.Exec(QStringLiteral("BEGIN"));
        other.Exec(QStringLiteral("LOCK TABLE NM_SAPMC IN ACCESS EXCLUSIVE MODE"));
    });
    other.Exec(QStringLiteral("COMMIT"));
    expectOneError(boxes, kLocked);
    expectPreviews();
}

// PostgreSQL: the server's database connections are ended while the chooser is open: a clear
// error; the next preview of the same loaded module opens a fresh connection and works.
TEST_F(ModuleDatabaseFault, APostgresConnectionEndedIsAnErrorAndTheNextPreviewWorks)
{
    if (!usePostgres())
        GTEST_SKIP() << m_skip;
    THost& h = host();
    loadAndPreview(h);
    OtherProgram other(m_config);
    int ended = 0;
    const QStringList boxes = preview(1, [&] { ended = other.EndConnections(m_application); });
    EXPECT_GE(ended, 1);
    expectOneError(boxes, kLost);
    expectPreviews();
}

} // namespace
