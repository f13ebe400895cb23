// Opening the movement dataset (SClientDataSet on provider DtsPNmMovto, with the provider's own
// statement: one company's lines) over a demo database whose company 1 holds 100,000 posting
// lines, in-process and through a daemon host on loopback; and the keyed account look-up the
// report's calculated fields make (DtsPNmCtaCo2). Each figure is wall-clock time, the median of
// several rounds that run it and its floors in turn, beside its floor: the same statement run
// bare on the same SQLite file through QtSql, the library the server reads with (BareSqlite),
// and the ratio floor / figure. The same statement through the sqlite3 library itself is shown
// beside it, as the bottom no Qt program reaches.
//
//   bench_movement_open [--lines N]
// The database is made once, before any timing, in a folder of its own that goes afterwards.
#include "BareSqlite.h"

#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "suite/server/ServerProviders.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include "common/PlainBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("clave de banco de pruebas");
// Set in main() once the host is listening, and read when a remote connection is made, so the host
// must start first.
quint16 g_port = 0;

// Opens a connection, in-process or to the loopback host, and logs in in two steps. MenuLogin
// checks the user and fills datum; ProgramLogin then takes that datum as the first item of its
// request, so the order cannot change. A refusal is thrown with the server's own message.
std::unique_ptr<SDCOMConnection> connectAndLogin(bool remote)
{
    auto conn = std::make_unique<SDCOMConnection>(nullptr);
    conn->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    if (remote)
        conn->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(g_port));
    conn->SetTimeout(600000);
    conn->Open();
    TAppServer& s = conn->AppServer();
    Variant user(QString::fromLatin1(TDemoDataGenerator::DemoUser)), password(kPassword), datum, error;
    // Anything but 0 is a failure here, whereas ProgramLogin below is taken as refused on 1.
    if (s.Invoke(QStringLiteral("MenuLogin"), user, password, datum, error) != 0)
        throw Exception(error.ToString());
    Variant request = Variant::ArrayOf({datum, user, Variant(QString()), Variant(QStringLiteral("A")), Variant(1),
                                        Variant(QString::fromLatin1(TDemoDataGenerator::Program)),
                                        Variant(QStringLiteral("127.0.0.1")), Variant(QStringLiteral("TCP"))}),
            answer = Variant::CreateArray(0, -1);
    if (s.Invoke(QStringLiteral("ProgramLogin"), request, answer, error) == 1)
        throw Exception(error.ToString());
    return conn;
}

// Takes the provider's own statement, so the bare runs and the server execute the same SQL. Each
// named parameter, such as :P_COD_EMPR, becomes a ? and is then bound in order of appearance: the
// company first, then the code. A name used twice would become two markers, each needing a value.
QString statementOf(const QString& provider)
{
    const TProviderDef* def = serverproviders::Find(provider);
    if (!def)
        throw Exception(QStringLiteral("no provider %1").arg(provider));
    // The bare run binds by position.
    QString sql = def->Statement;
    sql.replace(QRegularExpression(QStringLiteral(":[A-Za-z_]+")), QStringLiteral("?"));
    return sql;
}

// The ratio is floor over figure for times: a floor of 20 ms and a figure of 40 ms give 0.50, and
// 1.00 means as fast as the floor.
void row(const char* what, double figure, double floor, const char* unit, bool higherIsBetter = false)
{
    std::printf("%-34s %10.3f %s   floor %10.3f %s   ratio %5.2f\n", what, figure, unit, floor, unit,
                higherIsBetter ? figure / floor : floor / figure);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int lines = 100000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lines") == 0)
            lines = std::atoi(argv[i + 1]);
    try {
        QTemporaryDir dir;
        TServerConfig config;
        config.Database = QDir(dir.path()).filePath(QStringLiteral("movement.db"));
        {
            // Two companies of `lines` lines each: the open reads company 1's.
            TServerDatabase db(config);
            // With the default of 100,000 this asks for 200,000 lines over two companies. The
            // braces end the life of the database object before the host and the bare connections
            // open the same file.
            TDemoDataGenerator::Generate(db, {2, 2 * lines, 1, kPassword});
        }
        TServerConfig::SetCurrent(config);
        TVNmZalpoServer::EnsureRegistered();
        TRemoteServerHost host;
        host.SetMaxFrameSize(1024ll * 1024 * 1024);
        // Port 0 lets the system choose a free port, so the real number can only be read after the
        // start.
        host.Start(QHostAddress(QHostAddress::LocalHost), 0);
        g_port = host.Port();

        // Opens the file read-only, so it has to come after the data was generated.
        BareSqlite bare(config.Database);
        const QString movement = statementOf(QStringLiteral("DtsPNmMovto"));
        int bareRows = 0, sqliteRows = 0, localRows = 0, remoteRows = 0;
        auto local = connectAndLogin(false), remote = connectAndLogin(true);
        // Declared after the connections, so they are destroyed before the connections they point
        // to.
        SClientDataSet localMovto(nullptr), remoteMovto(nullptr);
        for (auto [ds, conn] : {std::pair{&localMovto, local.get()}, std::pair{&remoteMovto, remote.get()}}) {
            ds->SetRemoteServer(conn);
            ds->SetProviderName(QStringLiteral("DtsPNmMovto"));
        }
        // Closing first makes each round fetch the lines again instead of finding the dataset
        // already open. The count is kept for the check after the rounds.
        auto reopen = [](SClientDataSet& ds, int& rows) {
            ds.Close();
            ds.Open();
            rows = ds.RecordCount();
        };
        // The results keep the order of this list: 0 QtSql, 1 sqlite3, 2 in-process, 3 loopback.
        // The printing below relies on those indexes.
        const std::vector<double> open = plainbench::InterleavedMedianMs(
            7, {[&] { bareRows = bare.ReadAllQt(movement, 1); }, [&] { sqliteRows = bare.ReadAll(movement, 1); },
                [&] { reopen(localMovto, localRows); }, [&] { reopen(remoteMovto, remoteRows); }});
        localMovto.Close();
        remoteMovto.Close();
        // Times are comparable only if all four runs read the same number of lines, so a
        // difference stops the benchmark before any figure is printed.
        if (sqliteRows != bareRows || localRows != bareRows || remoteRows != bareRows)
            throw Exception(QStringLiteral("the runs read %1, %2, %3 and %4 lines")
                                .arg(bareRows).arg(sqliteRows).arg(localRows).arg(remoteRows));
        std::printf("movement open: %d lines of company 1 (wall clock, median of 7 rounds)\n", bareRows);
        std::printf("%-34s %10.3f ms   (sqlite3 itself: %.3f ms)\n", "floor: QtSql bare", open[0], open[1]);
        row("goal open, in-process (>= 0.50)", open[2], open[0], "ms");
        row("goal open, loopback (>= 0.30)", open[3], open[0], "ms");

        const QString lookUp = statementOf(QStringLiteral("DtsPNmCtaCo2"));
        // Both bare look-ups are prepared outside the timed rounds, so these measure only binding,
        // running and reading.
        bare.PrepareLookUp(lookUp);
        bare.PrepareLookUpQt(lookUp);
        // The codes are taken in turn, so each is looked up 1,000 times in a round of 3,000.
        const QString codes[] = {QStringLiteral("5105060000"), QStringLiteral("2505050000"), QStringLiteral("5105690000")};
        constexpr int kLookUps = 3000;
        int found = 0, localFound = 0, remoteFound = 0;
        struct Account {
            SClientDataSet ds{nullptr};
            TParam* cuen = nullptr;
        } localAccount, remoteAccount;
        for (auto [a, conn] : {std::pair{&localAccount, local.get()}, std::pair{&remoteAccount, remote.get()}}) {
            a->ds.SetRemoteServer(conn);
            a->ds.SetProviderName(QStringLiteral("DtsPNmCtaCo2"));
            a->ds.Params().CreateParam(ftSmallint, QStringLiteral("P_COD_EMPR"), ptInput).SetAsSmallInt(1);
            // The parameter's address is kept so that each look-up changes just its value; the
            // company stays at 1 throughout.
            a->cuen = &a->ds.Params().CreateParam(ftString, QStringLiteral("P_COD_CUEN"), ptInput);
        }
        // Each look-up closes the dataset, sets the code and opens it again. The row count adds up
        // over all rounds and serves only to show that something was found.
        auto lookUps = [&](Account& a, int& rows) {
            for (int i = 0; i < kLookUps; ++i) {
                a.ds.Close();
                a.cuen->SetAsString(codes[i % 3]);
                a.ds.Open();
                rows += a.ds.RecordCount();
            }
        };
        std::vector<double> us = plainbench::InterleavedMedianMs(
            7, {[&] { for (int i = 0; i < kLookUps; ++i) found += bare.LookUpQt(1, codes[i % 3]); },
                [&] { for (int i = 0; i < kLookUps; ++i) found += bare.LookUp(1, codes[i % 3]); },
                [&] { lookUps(localAccount, localFound); }, [&] { lookUps(remoteAccount, remoteFound); }});
        // Turns milliseconds per round into microseconds per look-up: a round of 45 ms gives 45 *
        // 1000 / 3000 = 15 us.
        for (double& u : us)
            u = u * 1000.0 / kLookUps;
        // Codes missing from the data would time empty look-ups. The two bare runs share one
        // counter, while each dataset has its own.
        if (found == 0 || localFound == 0 || remoteFound == 0)
            throw Exception(QStringLiteral("the look-up codes are not in the demo data"));
        std::printf("keyed look-up: one account by company and code (median of 7 rounds of %d)\n", kLookUps);
        std::printf("%-34s %10.3f us   (sqlite3 itself: %.3f us)\n", "floor: QtSql bare", us[0], us[1]);
        row("goal look-up, in-process (>= 0.50)", us[2], us[0], "us");
        // Printed without a ratio, since the round trip has no counterpart in the bare runs.
        std::printf("%-34s %10.3f us   (no goal: a network round trip per look-up)\n", "look-up, loopback", us[3]);
        host.Stop();
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}
