// The two costs the shared data module avoids: reopening a dataset whose parameters did not
// change (ReConsultar compares first) and asking the server again for a political division
// (LocalQuerys searches its loaded tables). Run: bench_gnlibre [--benchmark_filter=...]
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// 2,000 rows over 20 companies, looked up by company and account as the counterparty
// resolution does for each posting line.
struct QueryFixture {
    SDatabase db;
    SQuery query;
    TDtmGnLibre dtm{nullptr};
    QueryFixture()
    {
        db.Params().SetValues(QStringLiteral("DATABASE"), scratch().filePath(QStringLiteral("bench.db")));
        db.ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS NM_TERCE (COD_EMPR INTEGER, NIT_TERC VARCHAR(17), NOM_TERC VARCHAR(80))"));
        db.ExecSQL(QStringLiteral("DELETE FROM NM_TERCE"));
        db.StartTransaction();
        for (int i = 0; i < 2000; ++i)
            db.ExecSQL(QStringLiteral("INSERT INTO NM_TERCE VALUES (:E, :N, :M)"),
                       std::vector<Variant>{i % 20, QStringLiteral("9000%1").arg(i % 100), QStringLiteral("Tercero %1").arg(i)});
        db.Commit();
        query.SetName(QStringLiteral("QryTercero"));
        query.SetDatabase(&db);
        query.SQL().Add(QStringLiteral("SELECT NOM_TERC FROM NM_TERCE WHERE COD_EMPR = :PSM_COD_EMPR AND NIT_TERC = :PST_NIT_TERC"));
    }
};

void BM_ReConsultarSameValues(benchmark::State& state)
{
    QueryFixture f;
    f.dtm.ReConsultar(&f.query, {3, QStringLiteral("900023")});
    for (auto _ : state)
        f.dtm.ReConsultar(&f.query, {3, QStringLiteral("900023")});
}
BENCHMARK(BM_ReConsultarSameValues);

void BM_ReConsultarChangedValues(benchmark::State& state)
{
    QueryFixture f;
    int i = 0;
    for (auto _ : state) {
        f.dtm.ReConsultar(&f.query, {3, QStringLiteral("9000%1").arg(i % 100)});
        ++i;
    }
}
BENCHMARK(BM_ReConsultarChangedValues);

// The in-process server with the demo's political divisions, a session logged in.
void BM_LocalQuerys(benchmark::State& state)
{
    TVNmZalpoServer::EnsureRegistered();
    const QString password = QStringLiteral("clave bench 1");
    TServerConfig config;
    config.Driver = QStringLiteral("SQLite");
    config.Database = scratch().filePath(QStringLiteral("server.db"));
    {
        TServerDatabase db(config);
        TDemoDataGenerator::Generate(db, {1, 0, 1, password});
    }
    TServerConfig::SetCurrent(config);
    SDCOMConnection conn(nullptr);
    conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    Variant user(QString::fromLatin1(TDemoDataGenerator::DemoUser)), pass(password), datum, error;
    conn.AppServer().Invoke(QStringLiteral("MenuLogin"), user, pass, datum, error);
    Variant request = VarArrayOf({datum, user, QString(), QStringLiteral("A"), 1,
                                  QString::fromLatin1(TDemoDataGenerator::Program), QStringLiteral("127.0.0.1"),
                                  QStringLiteral("TCP")});
    Variant answer = Variant::CreateArray(0, -1);
    if (conn.AppServer().Invoke(QStringLiteral("ProgramLogin"), request, answer, error) != 0) {
        state.SkipWithError(error.ToString().toStdString().c_str());
        return;
    }
    std::unique_ptr<TDtmGnLibre> dtm(TDataModule::Create<TDtmGnLibre>(nullptr));
    QString p, d, m, l;
    dtm->LocalQuerys(&conn, 169, 5, 1, 0, p, d, m, l);   // the one load
    int i = 0;
    for (auto _ : state) {
        dtm->LocalQuerys(&conn, 169, 5 + i % 20, 1 + i % 7, i % 3, p, d, m, l);
        benchmark::DoNotOptimize(m);
        ++i;
    }
}
BENCHMARK(BM_LocalQuerys);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
