// The error log on real SQLite and PostgreSQL databases: direct rows that grow line by line,
// the cached mode with its batch and retry, rows pending when the cache moves or the module
// goes, and the client list.
#include "GnLibreSqlFixture.h"

#include "data/TADQuery.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "rtl/Exception.h"

#include <QDir>

using gnlibretest::GnLibreSqlTest;

namespace {

// Follows log messages from the start of a session to the rows they become in GN_DLOGE. InicLog
// makes GrabarLog and GrabarLogQ2 write straight to the database, while InicLogCache makes the
// same calls collect rows in QryInsGnDlogeCache. Cached rows are written when a batch is full,
// when a session starts on another connection, when the module is freed or on AplicarLogCache. The
// fixture gives unwritten rows a folder of their own and collects what reaches the application's
// exception handler, because errors raised while a module is freed can be seen only there.
const QString kCrLf = QStringLiteral("\r\n");

class ErrorLogTest : public GnLibreSqlTest {
protected:
    // Starts a direct session on the given connection, or on the fixture's own when none is given.
    // The 3, 77 and 5 reappear in the row as company, log number and thread number. The default
    // program code is in lower case to show that it is stored in capitals.
    void startDirect(SDatabase* on = nullptr, const QString& program = QStringLiteral("nmzalpo"))
    {
        m_dtm->InicLog(program, 3, 77, on ? on : &db(), QStringLiteral("ADMIN"), gnlibretest::D(2026, 3, 31),
                       QString(), 5);
    }
    void startCached(TDtmGnLibre& dtm, SDatabase* on)
    {
        dtm.InicLogCache(QStringLiteral("NMZALPO"), 3, 77, on, QStringLiteral("ADMIN"), gnlibretest::D(2026, 3, 31),
                         QString(), 5);
    }
    int logRows() { return count(QStringLiteral("GN_DLOGE")); }
    QString logText() { return value(QStringLiteral("SELECT TXT_ERRO FROM GN_DLOGE")); }

    // Where cached rows wait for another run: the test's own folder.
    void SetUp() override
    {
        // The base comes first because it prepares the database and may skip the test. A skip
        // there returns only from the base's SetUp, so it has to be asked for again before going
        // on.
        GnLibreSqlTest::SetUp();
        if (IsSkipped())
            return;
        m_pending = QDir(gnlibretest::testDir()).filePath(QStringLiteral("pendiente"));
        qputenv("VELMOR_GNLIBRE_PENDING", m_pending.toLocal8Bit());
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed; TearDown does that.
        Application()->SetOnException([this](TComponent*, Exception* e) { m_reported << e->Message(); });
    }
    void TearDown() override
    {
        // The base ends first, so anything reported or left pending while it does so still meets
        // this test's handler and folder.
        GnLibreSqlTest::TearDown();
        Application()->SetOnException(nullptr);
        qunsetenv("VELMOR_GNLIBRE_PENDING");
    }

    QString m_pending;
    QStringList m_reported;
};

TEST_P(ErrorLogTest, DirectLogKeepsOneRowPerSessionKeyAndAppendsLines)
{
    startDirect();
    EXPECT_EQ(m_dtm->gStCodProg, QStringLiteral("NMZALPO"));
    const QString longLine(2000, QLatin1Char('x'));
    // The code before the message is normalized: 1001.6 is rounded to 1002, the text 0012 becomes
    // 12, A-7 stays as it is, and a null leaves the tags empty.
    m_dtm->GrabarLog(Variant(1001.6), longLine);
    m_dtm->GrabarLog(Variant(QStringLiteral("0012")), longLine);
    m_dtm->GrabarLog(Variant(QStringLiteral("A-7")), QStringLiteral("tercera"));
    m_dtm->GrabarLog(Variant::Null(), QStringLiteral("cuarta"));
    EXPECT_TRUE(m_dtm->gBoIndErro);
    ASSERT_EQ(logRows(), 1);
    // The message that opens a row is cut to 1024 characters, code included. The tag, the code and
    // two spaces take 13, which leaves 1011 of the 2000.
    const QString first = (QStringLiteral("<b>1002</b>  ") + longLine).left(1024);
    // Lines appended to an existing row are not cut: the second message keeps all of its 2000
    // characters.
    EXPECT_EQ(logText(), first + kCrLf + QStringLiteral("<b>12</b>  ") + longLine + kCrLf
                             + QStringLiteral("<b>A-7</b>  tercera") + kCrLf + QStringLiteral("<b></b>  cuarta"));
    // The codes' columns are fixed width: PostgreSQL pads them.
    const auto row = rows(QStringLiteral("SELECT ACT_USUA, ACT_ESTA, COD_EMPR, RMT_LOGP, RTRIM(COD_USUA), RTRIM(COD_PROG), "
                                         "RMT_THRD FROM GN_DLOGE"));
    EXPECT_EQ(row.at(0), (QStringList{"ADMIN", "A", "3", "77", "ADMIN", "NMZALPO", "5"}));

    // Another thread number is another key: a row of its own.
    m_dtm->InicLog(QStringLiteral("NMZALPO"), 3, 77, &db(), QStringLiteral("OTRO"), gnlibretest::D(2026, 3, 31), QString(), 6);
    EXPECT_EQ(m_dtm->gStCodUsua, QStringLiteral("ADMIN"));   // the first user code stays
    // The error mark belongs to the session: the new start clears what the earlier messages had
    // set.
    EXPECT_FALSE(m_dtm->gBoIndErro);
    m_dtm->GrabarLogQ2(longLine);
    m_dtm->GrabarLogQ2(longLine);
    EXPECT_EQ(logRows(), 2);
    // GrabarLogQ2 adds no code, and here even the message that opens the row keeps its full 2000
    // characters, unlike with GrabarLog.
    EXPECT_EQ(value(QStringLiteral("SELECT TXT_ERRO FROM GN_DLOGE WHERE RMT_THRD = 6")), longLine + kCrLf + longLine);
}

TEST_P(ErrorLogTest, MessagesLoseTheDriversPrefixes)
{
    startDirect();
    // The leading bracketed names go, and so does the dbo. in front of the object name inside the
    // message.
    m_dtm->GrabarLogQ2(QStringLiteral("[FireDAC][Phys][ODBC][Microsoft][SQL Server Native Client 11.0][SQL Server]"
                                      "Violation of PRIMARY KEY in object 'dbo.GN_DLOGE'"));
    EXPECT_EQ(logText(), QStringLiteral("Violation of PRIMARY KEY in object 'GN_DLOGE'"));
}

TEST_P(ErrorLogTest, ProgramCodeComesFromTheProgramMaster)
{
    // Unknown to the master: the session goes on with an empty program code.
    startDirect(nullptr, QStringLiteral("NOEXISTE"));
    EXPECT_EQ(m_dtm->gStCodProg, QString());
    m_dtm->GrabarLogQ2(QStringLiteral("sin programa"));
    // Trimmed because the column has a fixed width and PostgreSQL returns it padded with blanks.
    EXPECT_EQ(value(QStringLiteral("SELECT COD_PROG FROM GN_DLOGE")).trimmed(), QString());
    // An empty code looks up the executable's name, which the master does not know either.
    startDirect(nullptr, QStringLiteral("  "));
    EXPECT_EQ(m_dtm->gStCodProg, QString());
}

TEST_P(ErrorLogTest, DatabaseErrorsCarryTheLogsPrefix)
{
    startDirect();
    // Dropped after the session has started, so that the start succeeds and the failure falls on
    // the write itself.
    db().ExecSQL(QStringLiteral("DROP TABLE GN_DLOGE"));
    try {
        m_dtm->GrabarLog(Variant(1), QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        // Only the beginning is compared, since the rest of the message comes from the driver and
        // differs between the two databases.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Error GrabarLog: "))) << e.Message().toStdString();
    }
}

TEST_P(ErrorLogTest, CachedRowsAreWrittenInBatchesOfFiftyAndRetried)
{
    startCached(*m_dtm, &db());
    // 49 messages stay one short of the batch: nothing is in the table yet, and all of them count
    // as changes in the cache.
    for (int i = 1; i <= 49; ++i)
        m_dtm->GrabarLog(Variant(i), QStringLiteral("mensaje %1").arg(i));
    EXPECT_EQ(logRows(), 0);
    EXPECT_EQ(m_dtm->QryInsGnDlogeCache()->ChangeCount(), 49);
    m_dtm->GrabarLog(Variant(50), QStringLiteral("mensaje 50"));
    EXPECT_EQ(logRows(), 50);
    EXPECT_EQ(m_dtm->QryInsGnDlogeCache()->ChangeCount(), 0);
    // Every message is a row of its own, numbered by the database.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT RMT_ERRO) FROM GN_DLOGE")), QStringLiteral("50"));

    // A failed apply keeps the rows; the next message past the batch tries again.
    db().ExecSQL(QStringLiteral("ALTER TABLE GN_DLOGE RENAME TO GN_DLOGE_X"));
    for (int i = 51; i <= 100; ++i)
        m_dtm->GrabarLogQ2(QStringLiteral("mensaje %1").arg(i));
    // Message 100 filled the batch and its write failed without an exception for the caller; all
    // 50 rows are still pending.
    EXPECT_EQ(m_dtm->QryInsGnDlogeCache()->ChangeCount(), 50);
    db().ExecSQL(QStringLiteral("ALTER TABLE GN_DLOGE_X RENAME TO GN_DLOGE"));
    // This is the 51st pending row. It triggers a write although it does not complete a new batch,
    // so the limit means fifty or more: 50 + 51 = 101 rows.
    m_dtm->GrabarLogQ2(QStringLiteral("mensaje 101"));
    EXPECT_EQ(logRows(), 101);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TXT_ERRO) FROM GN_DLOGE")), QStringLiteral("101"));
    // A failed batch that can be tried again is not reported to the application.
    EXPECT_TRUE(m_reported.isEmpty());
}

TEST_P(ErrorLogTest, PendingRowsLandOnceWhenTheCacheMovesOrTheModuleIsFreed)
{
    startCached(*m_dtm, &db());
    for (int i = 1; i <= 10; ++i)
        m_dtm->GrabarLogQ2(QStringLiteral("antes %1").arg(i));
    EXPECT_EQ(logRows(), 0);
    // A new session on another connection: the ten rows are written on the old one first.
    std::unique_ptr<SDatabase> other = newDatabase();
    startCached(*m_dtm, other.get());
    EXPECT_EQ(logRows(), 10);
    for (int i = 1; i <= 7; ++i)
        m_dtm->GrabarLogQ2(QStringLiteral("despues %1").arg(i));
    // The seven new messages wait in the cache for the new connection, so the count does not move
    // yet.
    EXPECT_EQ(logRows(), 10);
    // Freed while the second connection still exists, since the pending rows are written through
    // it: 10 + 7 = 17.
    m_dtm.reset();
    EXPECT_EQ(logRows(), 17);
    // As many different texts as rows: no message was written twice on the way.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TXT_ERRO) FROM GN_DLOGE")), QStringLiteral("17"));
    EXPECT_TRUE(m_reported.isEmpty()) << m_reported.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ErrorLogTest, RowsThatCannotBeWrittenAtTheEndWaitForTheNextCachedSession)
{
    startCached(*m_dtm, &db());
    for (int i = 1; i <= 4; ++i)
        m_dtm->GrabarLog(Variant(i), QStringLiteral("pendiente %1").arg(i));
    db().ExecSQL(QStringLiteral("ALTER TABLE GN_DLOGE RENAME TO GN_DLOGE_X"));
    // The table is missing at this point, so the final write fails and the four rows have to go
    // somewhere else.
    m_dtm.reset();
    // One report for the whole set, not one for each row, and all four rows are kept in a single
    // file.
    ASSERT_EQ(m_reported.size(), 1);
    EXPECT_TRUE(m_reported[0].startsWith(QStringLiteral("Log de Errores: 4 filas pendientes no se pudieron grabar")))
        << m_reported[0].toStdString();
    EXPECT_EQ(QDir(m_pending).entryList(QDir::Files).size(), 1);
    // The table has to be back before the next session starts, because that session takes up the
    // waiting rows.
    db().ExecSQL(QStringLiteral("ALTER TABLE GN_DLOGE_X RENAME TO GN_DLOGE"));

    m_dtm.reset(newModule());
    startCached(*m_dtm, &db());
    // Starting a cached session is enough to consume the file; had it stayed, a later session
    // would take up the same rows again.
    EXPECT_TRUE(QDir(m_pending).entryList(QDir::Files).isEmpty());
    m_dtm->GrabarLog(Variant(5), QStringLiteral("pendiente 5"));
    m_dtm->AplicarLogCache();
    EXPECT_EQ(logRows(), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT TXT_ERRO) FROM GN_DLOGE")), QStringLiteral("5"));
    // The text comes back complete, with the code tag it was given before the rows went through
    // the file.
    EXPECT_EQ(value(QStringLiteral("SELECT TXT_ERRO FROM GN_DLOGE WHERE TXT_ERRO LIKE '%pendiente 1'")),
              QStringLiteral("<b>1</b>  pendiente 1"));
    // Still the one report from before: the second session added none.
    EXPECT_EQ(m_reported.size(), 1);
}

TEST_P(ErrorLogTest, ClientListTakesTrimmedLinesOfAtMost1024Characters)
{
    // This form takes no connection: the client list lives in memory and needs none.
    m_dtm->InicLog();
    m_dtm->GrabarLogCli(Variant(17), QStringLiteral("  [SQL Server]falla  "));
    m_dtm->GrabarLogQ2Cli(QString(1500, QLatin1Char('y')));
    TClientDataSet* list = m_dtm->CdsRptErrores();
    ASSERT_EQ(list->RecordCount(), 2);
    list->First();
    // The outer blanks and the driver prefix are both gone, and the code is placed in front of
    // what remains.
    EXPECT_EQ(list->FieldByName(QStringLiteral("TXT_ERRO"))->AsString(), QStringLiteral("<b>17</b>  falla"));
    list->Next();
    EXPECT_EQ(list->FieldByName(QStringLiteral("TXT_ERRO"))->AsString(), QString(1024, QLatin1Char('y')));
    // A new session empties it.
    startDirect();
    EXPECT_EQ(list->RecordCount(), 0);
}

TEST_P(ErrorLogTest, TitleLinesGoToTheCallersTextFile)
{
    const QString file = QDir(gnlibretest::testDir()).filePath(QStringLiteral("errores.txt"));
    // The text file belongs to the caller: until it has been assigned and opened, writing a title
    // is an input/output error.
    EXPECT_THROW(m_dtm->GrabarTitulo(QStringLiteral("Resumen")), EInOutError);
    m_dtm->gTxArcErro.Assign(file);
    m_dtm->gTxArcErro.Rewrite();
    m_dtm->GrabarTitulo(QStringLiteral("Resumen"));
    // Closed before it is read back, so that buffered text is in the file.
    m_dtm->gTxArcErro.Close();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The routine adds a blank after the title, before the line break.
    EXPECT_EQ(f.readAll(), QByteArray("Resumen \r\n"));
    TDateTime end = 0;
    m_dtm->CerrarLog(0, end);
    // A date-time counts days from the end of 1899, so 40000 falls in 2009: any present moment is
    // above it, and the initial 0 is not.
    EXPECT_GT(end, 40000);
}

SQL_DRIVERS(ErrorLogTest);

} // namespace
