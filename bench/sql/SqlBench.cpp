// The direct SQL layer on an SQLite file: reading a movement-sized result into a query,
// re-running a prepared query with new parameters, and the error log's batches of cached rows.
// Run: bench_sql [--benchmark_filter=...]; the database goes to a folder of its own, removed afterwards.
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TADQuery.h"
#include "data/TField.h"
#include "rtl/DateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

// A unique folder per run, so two runs never share (or remove) each other's database.
QString dbFile()
{
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(QStringLiteral("bench-sql.db"));
}

// One connection for the whole run, with nm_sapmc holding kRows posting lines.
SDatabase& database()
{
    static SDatabase* db = [] {
        QFile::remove(dbFile());
        auto* d = new SDatabase();
        d->Params().SetValues(QStringLiteral("DATABASE"), dbFile());
        d->ExecSQL(QStringLiteral("CREATE TABLE nm_sapmc (cod_empr SMALLINT, fec_proc TIMESTAMP, cod_conc INTEGER,"
                                  " cod_cuen CHAR(16), nit_terc CHAR(17), val_tran DECIMAL(16,2), obs_erva VARCHAR(255))"));
        d->ExecSQL(QStringLiteral("CREATE TABLE gn_dloge (rmt_erro INTEGER PRIMARY KEY AUTOINCREMENT, cod_empr SMALLINT,"
                                  " act_hora TIMESTAMP, txt_erro TEXT)"));
        d->StartTransaction();
        SQuery ins;
        ins.SetDatabase(d);
        ins.SQL().SetText(QStringLiteral("INSERT INTO nm_sapmc VALUES (:E, :F, :C, :CU, :N, :V, :O)"));
        const TDateTime day = EncodeDate(2024, 3, 31);
        for (int i = 0; i < kRows; ++i) {
            ins.ParamByName(QStringLiteral("E")).SetAsSmallInt(1 + i % 3);
            ins.ParamByName(QStringLiteral("F")).SetAsDateTime(day + i % 28);
            ins.ParamByName(QStringLiteral("C")).SetAsInteger(i % 500);
            ins.ParamByName(QStringLiteral("CU")).SetAsString(QStringLiteral("510506"));
            ins.ParamByName(QStringLiteral("N")).SetAsString(QString::number(800000000 + i % 1000));
            ins.ParamByName(QStringLiteral("V")).SetAsFloat(1000.25 * (i % 97));
            ins.ParamByName(QStringLiteral("O")).SetAsString(QStringLiteral("Causacion de nomina"));
            ins.ExecSQL();
        }
        d->Commit();
        return d;
    }();
    return *db;
}

// The movement query: every line of the table into the dataset, types mapped.
void BM_OpenMovement(benchmark::State& state)
{
    SQuery q;
    q.SetDatabase(&database());
    q.SQL().SetText(QStringLiteral("SELECT * FROM nm_sapmc"));
    for (auto _ : state) {
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenMovement)->Unit(benchmark::kMillisecond);

// A look-up requeried with a new value each time: the prepared statement is reused.
void BM_RequeryLookup(benchmark::State& state)
{
    SQuery q;
    q.SetDatabase(&database());
    q.SQL().SetText(QStringLiteral("SELECT COUNT(*) AS n FROM nm_sapmc WHERE cod_empr = :P_COD_EMPR AND cod_conc = :C"));
    int i = 0;
    for (auto _ : state) {
        q.ParamByName(QStringLiteral("P_COD_EMPR")).SetAsSmallInt(1 + i % 3);
        q.ParamByName(QStringLiteral("C")).SetAsInteger(i++ % 500);
        q.Open();
        benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("n"))->AsInteger());
        q.Close();
    }
}
BENCHMARK(BM_RequeryLookup)->Unit(benchmark::kMicrosecond);

// The error log's cached mode: 50 appended rows, then one apply and commit.
void BM_CachedLogBatch(benchmark::State& state)
{
    TADQuery cache;
    cache.SetConnection(&database());
    cache.SetCachedUpdates(true);
    cache.SetAutoIncField(QStringLiteral("RMT_ERRO"));
    cache.SQL().SetText(QStringLiteral("SELECT rmt_erro, cod_empr, act_hora, txt_erro FROM gn_dloge WHERE 1 = 0"));
    cache.Open();
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            cache.Append();
            cache.FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(1);
            cache.FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(Now());
            cache.FieldByName(QStringLiteral("TXT_ERRO"))->SetAsString(QStringLiteral("<b>1002</b>  Mensaje de error"));
            cache.Post();
        }
        if (cache.ApplyUpdates(-1) != 0)
            state.SkipWithError("apply reported errors");
        cache.CommitUpdates();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_CachedLogBatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QFile::remove(dbFile());
    return 0;
}
