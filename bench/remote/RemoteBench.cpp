// Opening a client dataset of N posting-like rows, and a late-bound call's round trip, on the
// in-process path and over loopback TCP.
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "remote/TServerRegistry.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const QString kId = QStringLiteral("VBench.VBenchDmr");

// Rows shaped like payroll posting lines: codes, account text, date, amounts, nature.
class BenchServer : public TAppServer {
public:
    BenchServer()
    {
        RegisterMethod(QStringLiteral("Ping"), 1, [](std::vector<Variant>& a) { return a[0].ToInt(); });
    }
    TProviderResult Provide(const TProviderRequest& request) override
    {
        const int n = request.Params.empty() ? 0 : request.Params[0].Value.ToInt();
        TProviderResult r;
        r.Columns = {{"COD_EMPR", ftSmallint, 0, true}, {"COD_CONC", ftInteger, 0, true},
                     {"CTA_CONT", ftString, 20, true},  {"NOM_CTAC", ftString, 60, false},
                     {"FEC_MOVI", ftDateTime, 0, true}, {"VAL_DEBI", ftFloat, 0, false},
                     {"VAL_CRED", ftFloat, 0, false},   {"NAT_CUEN", ftFixedChar, 1, true},
                     {"NIT_TERC", ftFloat, 0, false},   {"COD_CCOS", ftString, 10, false}};
        r.Rows.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            r.Rows.push_back({Variant(qint16(1 + i % 5)), Variant(100 + i % 300),
                              Variant(QStringLiteral("5105%1").arg(i % 997, 6, 10, QLatin1Char('0'))),
                              Variant(QStringLiteral("SUELDOS Y SALARIOS PERSONAL ADMINISTRATIVO")),
                              Variant::FromDate(45000 + i % 365), Variant(i * 1.25), Variant::Null(),
                              Variant(i % 2 ? "D" : "C"), i % 7 ? Variant(800000000.0 + i) : Variant::Null(),
                              Variant(QStringLiteral("CC%1").arg(i % 40))});
        return r;
    }
};

const TServerRegistration registration(kId, QString(), [] { return std::make_unique<BenchServer>(); });

TRemoteServerHost& Host()
{
    static TRemoteServerHost host;
    if (!host.IsListening())
        host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    return host;
}

std::unique_ptr<SDCOMConnection> Connect(bool tcp)
{
    auto c = std::make_unique<SDCOMConnection>(nullptr);
    c->SetServerName(kId);
    if (tcp)
        c->SetComputerName(QStringLiteral("127.0.0.1:%1").arg(Host().Port()));
    c->SetTimeout(600000);
    c->SetConnected(true);
    return c;
}

void OpenDataSet(benchmark::State& state)
{
    auto conn = Connect(state.range(1) != 0);
    SClientDataSet cds(nullptr);
    cds.SetRemoteServer(conn.get());
    cds.SetProviderName(QStringLiteral("DtsPMovto"));
    cds.Params().Add(QStringLiteral("PIN_ROWS"), ftInteger).SetAsInteger(int(state.range(0)));
    for (auto _ : state) {
        cds.Close();
        cds.Open();
        benchmark::DoNotOptimize(cds.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel(state.range(1) ? "loopback" : "in-process");
}
BENCHMARK(OpenDataSet)->ArgsProduct({{1000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

void CallRoundTrip(benchmark::State& state)
{
    auto conn = Connect(state.range(0) != 0);
    Variant v(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(conn->AppServer().Invoke(QStringLiteral("Ping"), v));
    state.SetLabel(state.range(0) ? "loopback" : "in-process");
}
BENCHMARK(CallRoundTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
