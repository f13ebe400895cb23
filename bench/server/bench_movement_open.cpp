// Opening the movement dataset (SClientDataSet on provider DtsPNmMovto, with the provider's own
// statement: one company's lines) over a demo database whose company 1 holds 100,000 posting
// lines, in-process and through a daemon host on loopback; and the keyed account look-up the
// report's calculated fields make (DtsPNmCtaCo2). Each figure is wall-clock time, the median of
// several runs, beside its floor measured in the same run: the same statement run bare on the
// same SQLite file through QtSql, the library the server reads with (BareSqlite), and the ratio
// floor / figure. The same statement through the sqlite3 library itself is shown beside it,
// as the bottom no Qt program reaches.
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
quint16 g_port = 0;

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

// Median wall-clock milliseconds of `runs` calls of f (after one call not counted).
double medianMs(int runs, const std::function<void()>& f)
{
    f();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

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
            TDemoDataGenerator::Generate(db, {2, 2 * lines, 1, kPassword});
        }
        TServerConfig::SetCurrent(config);
        TVNmZalpoServer::EnsureRegistered();
        TRemoteServerHost host;
        host.SetMaxFrameSize(1024ll * 1024 * 1024);
        host.Start(QHostAddress(QHostAddress::LocalHost), 0);
        g_port = host.Port();

        BareSqlite bare(config.Database);
        const QString movement = statementOf(QStringLiteral("DtsPNmMovto"));
        int bareRows = 0, sqliteRows = 0;
        const double bareOpen = medianMs(5, [&] { bareRows = bare.ReadAllQt(movement, 1); });
        const double sqliteOpen = medianMs(5, [&] { sqliteRows = bare.ReadAll(movement, 1); });
        if (sqliteRows != bareRows)
            throw Exception(QStringLiteral("the bare runs disagree: %1 and %2 lines").arg(bareRows).arg(sqliteRows));

        std::printf("movement open: %d lines of company 1 (wall clock, median of 5)\n", bareRows);
        std::printf("%-34s %10.3f ms   (sqlite3 itself: %.3f ms)\n", "floor: QtSql bare", bareOpen, sqliteOpen);
        for (bool remote : {false, true}) {
            auto conn = connectAndLogin(remote);
            SClientDataSet movto(nullptr);
            movto.SetRemoteServer(conn.get());
            movto.SetProviderName(QStringLiteral("DtsPNmMovto"));
            int rows = 0;
            const double ms = medianMs(5, [&] {
                movto.Close();
                movto.Open();
                rows = movto.RecordCount();
            });
            if (rows != bareRows)
                throw Exception(QStringLiteral("the open read %1 lines, the bare run %2").arg(rows).arg(bareRows));
            row(remote ? "goal open, loopback (>= 0.30)" : "goal open, in-process (>= 0.50)", ms, bareOpen, "ms");
        }

        const QString lookUp = statementOf(QStringLiteral("DtsPNmCtaCo2"));
        bare.PrepareLookUp(lookUp);
        bare.PrepareLookUpQt(lookUp);
        const QString codes[] = {QStringLiteral("5105060000"), QStringLiteral("2505050000"), QStringLiteral("5105690000")};
        constexpr int kLookUps = 3000;
        int found = 0;
        const double bareLookUp = medianMs(5, [&] {
            for (int i = 0; i < kLookUps; ++i)
                found += bare.LookUpQt(1, codes[i % 3]);
        }) * 1000.0 / kLookUps;
        const double sqliteLookUp = medianMs(5, [&] {
            for (int i = 0; i < kLookUps; ++i)
                found += bare.LookUp(1, codes[i % 3]);
        }) * 1000.0 / kLookUps;
        if (found == 0)
            throw Exception(QStringLiteral("the look-up codes are not in the demo data"));
        std::printf("keyed look-up: one account by company and code (median of 5 x %d)\n", kLookUps);
        std::printf("%-34s %10.3f us   (sqlite3 itself: %.3f us)\n", "floor: QtSql bare", bareLookUp, sqliteLookUp);
        for (bool remote : {false, true}) {
            auto conn = connectAndLogin(remote);
            SClientDataSet account(nullptr);
            account.SetRemoteServer(conn.get());
            account.SetProviderName(QStringLiteral("DtsPNmCtaCo2"));
            TParam& empr = account.Params().CreateParam(ftSmallint, QStringLiteral("P_COD_EMPR"), ptInput);
            TParam& cuen = account.Params().CreateParam(ftString, QStringLiteral("P_COD_CUEN"), ptInput);
            empr.SetAsSmallInt(1);
            int rows = 0;
            const double us = medianMs(5, [&] {
                for (int i = 0; i < kLookUps; ++i) {
                    account.Close();
                    cuen.SetAsString(codes[i % 3]);
                    account.Open();
                    rows += account.RecordCount();
                }
            }) * 1000.0 / kLookUps;
            if (rows == 0)
                throw Exception(QStringLiteral("the look-up found nothing"));
            if (remote)
                std::printf("%-34s %10.3f us   (no goal: a network round trip per look-up)\n", "look-up, loopback", us);
            else
                row("goal look-up, in-process (>= 0.50)", us, bareLookUp, "us");
        }
        host.Stop();
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}
