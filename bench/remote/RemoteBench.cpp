// Opening a client dataset of N posting-like rows, and a late-bound call's round trip, on the
// in-process path and over loopback TCP. Each has its floor (the same name ending in _Floor):
// in-process, the server's own work called directly (the provider making its rows, the
// method found by name and called); over loopback, the same frames of bytes exchanged over a
// bare QTcpSocket connection (BareLoopback), the answering side doing the same source work.
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "remote/TServerRegistry.h"
#include "remote/CborCodec.h"

#include "BareLoopback.h"
#include "common/FloorMain.h"

#include <QCborArray>
#include <QHash>
#include <QVariant>
#include <functional>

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

TProviderRequest rowsRequest(int rows)
{
    TProviderRequest request;
    request.ProviderName = QStringLiteral("DtsPMovto");
    request.Params.push_back({QStringLiteral("PIN_ROWS"), ftInteger, Variant(rows)});
    return request;
}

// The frames the host sends for a provider's answer: up to 1,000 rows in one, else the first
// 1,000 with the columns and "more", then a batch of 1,000 per frame.
std::vector<QByteArray> answerFrames(const TProviderResult& result)
{
    constexpr size_t kBatchRows = 1000;
    std::vector<QByteArray> frames;
    if (result.Rows.size() <= kBatchRows) {
        QCborMap reply;
        reply.insert(QStringLiteral("rows"), cbor::FromResult(result));
        frames.push_back(BareLoopback::Frame(reply));
        return frames;
    }
    TProviderResult head;
    head.Columns = result.Columns;
    QCborMap first = cbor::FromResult(head);
    first.insert(QStringLiteral("rows"), cbor::FromRows(result, 0, kBatchRows));
    QCborMap part;
    part.insert(QStringLiteral("rows"), first);
    part.insert(QStringLiteral("more"), true);
    frames.push_back(BareLoopback::Frame(part));
    for (size_t done = kBatchRows; done < result.Rows.size(); done += kBatchRows) {
        QCborMap batch;
        batch.insert(QStringLiteral("batch"), cbor::FromRows(result, done, kBatchRows));
        batch.insert(QStringLiteral("more"), done + kBatchRows < result.Rows.size());
        frames.push_back(BareLoopback::Frame(batch));
    }
    return frames;
}

void OpenDataSet_Floor(benchmark::State& state)
{
    const int n = int(state.range(0));
    const TProviderRequest request = rowsRequest(n);
    BenchServer server;
    if (state.range(1) == 0) {
        // Bare in-process: the provider asked directly, its rows kept.
        for (auto _ : state) {
            TProviderResult result = server.Provide(request);
            benchmark::DoNotOptimize(result.Rows.size());
        }
    } else {
        // Bare loopback: the answering side makes the rows as the server does and sends the
        // bytes the host sends for them (encoded once, beforehand); the asking side parses
        // every frame. The encoding and the dataset are the layer's own costs.
        const std::vector<QByteArray> frames = answerFrames(server.Provide(request));
        BareLoopback loopback([&](const QCborMap&) {
            benchmark::DoNotOptimize(server.Provide(request).Rows.size());
            return frames;
        });
        QCborMap ask;
        ask.insert(QStringLiteral("op"), QStringLiteral("provide"));
        ask.insert(QStringLiteral("request"), cbor::FromRequest(request));
        const QByteArray askFrame = BareLoopback::Frame(ask);
        for (auto _ : state) {
            qsizetype rows = 0;
            for (const QCborMap& answer : loopback.Exchange(askFrame)) {
                const QCborValue batch = answer.value(QStringLiteral("batch"));
                rows += batch.isArray() ? batch.toArray().size()
                                        : answer.value(QStringLiteral("rows")).toMap().value(QStringLiteral("rows")).toArray().size();
            }
            if (rows != n) {
                state.SkipWithError("the bare loopback answer lost rows");
                break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel(state.range(1) ? "loopback" : "in-process");
}
BENCHMARK(OpenDataSet_Floor)->ArgsProduct({{1000, 100000}, {0, 1}})->Unit(benchmark::kMillisecond);

void CallRoundTrip_Floor(benchmark::State& state)
{
    if (state.range(0) == 0) {
        // Bare in-process: the method found by name and called.
        QHash<QString, std::function<int(QVariantList&)>> methods;
        methods.insert(QStringLiteral("Ping"), [](QVariantList& a) { return a[0].toInt(); });
        QVariantList args{42};
        for (auto _ : state)
            benchmark::DoNotOptimize(methods.value(QStringLiteral("Ping"))(args));
    } else {
        // Bare loopback: the call's request frame, answered with its result and arguments.
        BareLoopback loopback([](const QCborMap& request) {
            const QCborArray args = request.value(QStringLiteral("args")).toArray();
            QCborMap answer;
            answer.insert(QStringLiteral("result"), args.at(0).toInteger());
            answer.insert(QStringLiteral("args"), args);
            return std::vector<QByteArray>{BareLoopback::Frame(answer)};
        });
        QCborMap call;
        call.insert(QStringLiteral("op"), QStringLiteral("call"));
        call.insert(QStringLiteral("method"), QStringLiteral("Ping"));
        call.insert(QStringLiteral("args"), QCborArray{42});
        const QByteArray callFrame = BareLoopback::Frame(call);
        for (auto _ : state)
            benchmark::DoNotOptimize(loopback.Exchange(callFrame).front().value(QStringLiteral("result")).toInteger());
    }
    state.SetLabel(state.range(0) ? "loopback" : "in-process");
}
BENCHMARK(CallRoundTrip_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunBenchmarksWithFloors(argc, argv);
}
