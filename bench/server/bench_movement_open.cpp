// Opening the movement dataset (SClientDataSet on provider DtsPNmMovto) over a demo database of
// 100,000 posting lines, in-process and through a daemon host on loopback; the per-line account
// look-up the report's calculated fields make; and the demo generator itself.
//
//   bench_movement_open [--lines N] [google benchmark flags]
// The database is made once in a temporary folder (VELMOR_BENCH_DB names a file to keep it).
#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

namespace {

const QString kPassword = QStringLiteral("clave de banco de pruebas");
int g_lines = 100000;
quint16 g_port = 0;

const QString kMovement = QStringLiteral(
    "SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,\r\n       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,\r\n"
    "       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,\r\n       NAT_TRAN, OBS_ERVA\r\nFROM NM_SAPMC\r\n");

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

void BM_OpenMovement(benchmark::State& state)
{
    auto conn = connectAndLogin(state.range(0) != 0);
    SClientDataSet movto(nullptr);
    movto.SetRemoteServer(conn.get());
    movto.SetProviderName(QStringLiteral("DtsPNmMovto"));
    movto.SetCommandText(kMovement);
    int rows = 0;
    for (auto _ : state) {
        movto.Close();
        movto.Open();
        rows = movto.RecordCount();
    }
    state.counters["rows"] = rows;
    state.counters["rows/s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(state.range(0) ? "loopback" : "in-process");
}

// One reopening of the account look-up, as each posting line's calculated fields make it.
void BM_AccountLookup(benchmark::State& state)
{
    auto conn = connectAndLogin(state.range(0) != 0);
    SClientDataSet account(nullptr);
    account.SetRemoteServer(conn.get());
    account.SetProviderName(QStringLiteral("DtsPNmCtaCo2"));
    TParam& empr = account.Params().CreateParam(ftSmallint, QStringLiteral("P_COD_EMPR"), ptInput);
    TParam& cuen = account.Params().CreateParam(ftString, QStringLiteral("P_COD_CUEN"), ptInput);
    empr.SetAsSmallInt(1);
    const QString codes[] = {QStringLiteral("5105060000"), QStringLiteral("2505050000"), QStringLiteral("5105690000")};
    int i = 0;
    for (auto _ : state) {
        account.Close();
        cuen.SetAsString(codes[i++ % 3]);
        account.Open();
        benchmark::DoNotOptimize(account.RecordCount());
    }
    state.SetLabel(state.range(0) ? "loopback" : "in-process");
}

void BM_GenerateDemoData(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        TServerConfig c;
        c.Database = QDir(dir.path()).filePath(QStringLiteral("gen.db"));
        TServerDatabase db(c);
        TDemoDataGenerator::Generate(db, {3, int(state.range(0)), 1, QString()});
    }
    state.counters["lines/s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_OpenMovement)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AccountLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateDemoData)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--lines") == 0)
            g_lines = std::atoi(argv[i + 1]);
    QTemporaryDir dir;
    TServerConfig config;
    config.Database = qEnvironmentVariable("VELMOR_BENCH_DB");
    if (config.Database.isEmpty())
        config.Database = QDir(dir.path()).filePath(QStringLiteral("movement.db"));
    {
        TServerDatabase db(config);
        TDemoDataGenerator::Generate(db, {3, g_lines, 1, kPassword});
    }
    TServerConfig::SetCurrent(config);
    TVNmZalpoServer::EnsureRegistered();
    TRemoteServerHost host;
    host.SetMaxFrameSize(1024ll * 1024 * 1024);
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    g_port = host.Port();

    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lines") == 0) {
            ++i;
            continue;
        }
        args.push_back(argv[i]);
    }
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
