// The counters of GN_CORMT and the flag journal on real SQLite and PostgreSQL databases,
// including eight processes drawing from one counter at once.
#include "GnLibreSqlFixture.h"

#include "rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <set>

using gnlibretest::GnLibreSqlTest;

#ifndef VELMOR_COUNTER_WORKER
// Draws numbers through GenerarRMT and writes flags through the journal, then compares the results
// with what GN_CORMT and GN_DLOGF hold. A draw names a company, a table and a field; the counter
// row keeps the last number given and is checked against the largest number already in the table.
// The journal has to be started with InicBanderas before GenerarBandera can draw a number, insert
// a row and write a line, and CerrarBanderas ends it. The last test shares one counter among
// separate worker processes, so it checks the locking between connections and not just between
// calls.
#define VELMOR_COUNTER_WORKER ""
#endif

namespace {

// GenerarRMT takes its arguments as one variant array, by position: company, table, field.
Variant request(int company, const QString& table, const QString& field)
{
    return VarArrayOf({Variant(company), Variant(table), Variant(field)});
}

class CounterTest : public GnLibreSqlTest {
protected:
    qint32 draw(int company = 1) { return m_dtm->GenerarRMT(request(company, QStringLiteral("GN_DLOGF"), QStringLiteral("RMT_FLAG"))); }
    // The INSERT names no columns, so the values depend on the column order of GN_DLOGF; the
    // company goes fourth and the flag number ninth.
    void flagRow(int company, int number)
    {
        db().ExecSQL(QStringLiteral("INSERT INTO GN_DLOGF VALUES ('U', '2026-01-01 00:00:00', 'A', %1, 1, 'U', 'P', NULL, %2, 't')")
                         .arg(company).arg(number));
    }
};

TEST_P(CounterTest, FirstDrawCreatesTheCounterFromTheTable)
{
    EXPECT_EQ(draw(), 1);
    // RMT_MAXI holds the last number given, not the next one: after the first draw it is 1, and
    // the following draw returns 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT COD_EMPR, NOM_TABL, RMT_MAXI FROM GN_CORMT")),
              (std::vector<QStringList>{{"1", "GN_DLOGF", "1"}}));
    EXPECT_EQ(draw(), 2);
    // A table already numbered: the counter starts past its largest number.
    flagRow(2, 41);
    // Company 1 already has a counter at 2, yet company 2 gets 41 + 1 = 42: each company counts
    // for itself.
    EXPECT_EQ(draw(2), 42);
}

TEST_P(CounterTest, StoredValueIsRepairedAgainstTheTablesLargestNumber)
{
    struct Row { int stored; int largest; int expected; };
    // The result is the larger of the two numbers plus one: 10 against 7 gives 11, 10 against 15
    // gives 16.
    for (const Row& r : {Row{10, 7, 11}, Row{10, 10, 11}, Row{10, 15, 16}}) {
        SCOPED_TRACE(r.largest);
        // Both tables are emptied so that neither the counter nor the flag row of the previous
        // round affects this one.
        db().ExecSQL(QStringLiteral("DELETE FROM GN_CORMT"));
        db().ExecSQL(QStringLiteral("DELETE FROM GN_DLOGF"));
        db().ExecSQL(QStringLiteral("INSERT INTO GN_CORMT VALUES (1, 'GN_DLOGF', %1)").arg(r.stored));
        flagRow(1, r.largest);
        // A table name in lower case finds the counter stored in upper case.
        EXPECT_EQ(m_dtm->GenerarRMT(request(1, QStringLiteral("gn_dlogf"), QStringLiteral("RMT_FLAG"))), r.expected);
        EXPECT_EQ(value(QStringLiteral("SELECT RMT_MAXI FROM GN_CORMT")).toInt(), r.expected);
        // Still one row: the lower-case name must reuse the stored counter, not add a second one
        // beside it.
        EXPECT_EQ(count(QStringLiteral("GN_CORMT")), 1);
    }
    // The company code keeps its low 16 bits.
    EXPECT_EQ(m_dtm->GenerarRMT(request(65537, QStringLiteral("GN_DLOGF"), QStringLiteral("RMT_FLAG"))), 16 + 1);
}

TEST_P(CounterTest, NamesThatAreNoIdentifiersFailBeforeAnyStatement)
{
    // Each bad name is tried as table and as field: one with a second statement behind it, one
    // with a space, an empty one and one with two dots.
    for (const char* bad : {"GN_DLOGF; DROP TABLE GN_CORMT", "GN DLOGF", "", "a.b.c"}) {
        EXPECT_THROW(m_dtm->GenerarRMT(request(1, QString::fromLatin1(bad), QStringLiteral("RMT_FLAG"))), Exception) << bad;
        EXPECT_THROW(m_dtm->GenerarRMT(request(1, QStringLiteral("GN_DLOGF"), QString::fromLatin1(bad))), Exception) << bad;
    }
    // No counter row was created, and the query itself would fail had the DROP TABLE in the first
    // name been executed.
    EXPECT_EQ(count(QStringLiteral("GN_CORMT")), 0);
    EXPECT_EQ(m_dtm->GenerarRMT(request(1, QStringLiteral("GN_DLOGF"), QStringLiteral("RMT_FLAG"))), 1);
}

TEST_P(CounterTest, NullCounterCountsAsMissingAndTheKeysErrorPropagates)
{
    db().ExecSQL(QStringLiteral("INSERT INTO GN_CORMT VALUES (1, 'GN_DLOGF', NULL)"));
    // The row exists but its number is null, so the draw takes the counter as missing and tries to
    // insert it; the key refuses the second row and that error reaches the caller.
    EXPECT_THROW(draw(), EDatabaseError);
}

TEST_P(CounterTest, FlagJournalWritesALineAndANumberedRowPerFlag)
{
    const QString file = QDir(gnlibretest::testDir()).filePath(QStringLiteral("band/sub/flags.txt"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // Text already in the file, to show below that the journal appends and does not overwrite.
        earlier.write("antes\r\n");
    }
    // Without a journal the file is not open: nothing is drawn.
    EXPECT_THROW(m_dtm->GenerarBandera(QStringLiteral("x")), EInOutError);
    EXPECT_EQ(count(QStringLiteral("GN_CORMT")), 0);

    m_dtm->gSmCodigoEmpresa = 4;
    m_dtm->gInRmtLogP = 9;
    m_dtm->gStCodUsua = QStringLiteral("   ");
    m_dtm->InicBanderas(file, &db(), QStringLiteral("ADMIN"), gnlibretest::D(2026, 2, 28));
    EXPECT_EQ(m_dtm->gStCodUsua, QStringLiteral("   "));   // blanks count as set
    // The test never sets a program code: the start of the journal fills it in, without an .exe
    // ending.
    EXPECT_FALSE(m_dtm->gStCodProg.isEmpty());
    EXPECT_FALSE(m_dtm->gStCodProg.contains(QStringLiteral(".exe"), Qt::CaseInsensitive));
    EXPECT_TRUE(m_dtm->gBoBanderasAbierto);
    // The counter keeps the company of the journal's start; the rows take the current one.
    m_dtm->GenerarBandera(QStringLiteral("inicio"));
    m_dtm->gSmCodigoEmpresa = 5;
    m_dtm->GenerarBandera(QStringLiteral("fin"));
    m_dtm->CerrarBanderas(0, 0);
    EXPECT_FALSE(m_dtm->gBoBanderasAbierto);
    // Closing also lets go of the journal's query and leaves the pointer null.
    EXPECT_EQ(m_dtm->gQrTemporalB, nullptr);

    // The second row has company 5 but number 2, not 1, because its number came from the counter
    // of company 4.
    EXPECT_EQ(rows(QStringLiteral("SELECT COD_EMPR, RMT_LOGP, RMT_FLAG, TXT_FLAG, ACT_ESTA FROM GN_DLOGF ORDER BY RMT_FLAG")),
              (std::vector<QStringList>{{"4", "9", "1", "inicio", "A"}, {"5", "9", "2", "fin", "A"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COD_EMPR, RMT_MAXI FROM GN_CORMT")), (std::vector<QStringList>{{"4", "2"}}));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antes\r\ninicio\r\nfin\r\n"));
    // Closed: the mark is clear, a second close only clears it again.
    m_dtm->CerrarBanderas(0, 0);
    EXPECT_THROW(m_dtm->GenerarBandera(QStringLiteral("x")), EInOutError);
}

TEST_P(CounterTest, EightProcessesNeverGetTheSameNumberAndSkipNone)
{
    const QString worker = QString::fromUtf8(VELMOR_COUNTER_WORKER);
    ASSERT_FALSE(worker.isEmpty());
    QStringList settings = db().Params().Items();
    // On PostgreSQL the test's tables are in a schema of their own, which the connection
    // parameters do not carry, so the workers are told its name separately.
    if (isPg())
        settings << QStringLiteral("SCHEMA=") + m_schema;
    constexpr int kProcesses = 8;
    constexpr int kDraws = 40;
    std::vector<std::unique_ptr<QProcess>> processes;
    // All the workers are started before any is waited for; waiting inside this loop would run
    // them one after another and leave nothing to compete.
    for (int p = 0; p < kProcesses; ++p) {
        auto process = std::make_unique<QProcess>();
        process->start(worker, QStringList{QString::number(kDraws)} + settings);
        processes.push_back(std::move(process));
    }
    // A multiset keeps repeated numbers and sorts them; a set would drop a duplicate and hide
    // which fault occurred.
    std::multiset<int> numbers;
    for (auto& process : processes) {
        // Up to two minutes for each process. The exit code is checked next, so a worker that
        // failed shows its own error output.
        ASSERT_TRUE(process->waitForFinished(120000));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        for (const QByteArray& line : process->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                numbers.insert(line.trimmed().toInt());
    }
    ASSERT_EQ(numbers.size(), size_t(kProcesses * kDraws));
    int expected = 1;
    // The numbers come in ascending order and must read 1, 2, 3 up to 8 * 40 = 320. A repeated or
    // skipped number breaks the sequence from that point on.
    for (int n : numbers)
        EXPECT_EQ(n, expected++);
    EXPECT_EQ(value(QStringLiteral("SELECT RMT_MAXI FROM GN_CORMT")).toInt(), kProcesses * kDraws);
}

// Parameterized tests run only when instantiated; this line does so for the database drivers.
SQL_DRIVERS(CounterTest);

} // namespace
