// The direct SQL layer on an SQLite file: reading a movement-sized result into a query,
// re-running a prepared query with new parameters, and the error log's batches of cached rows.
// Each has its floor (the same name ending in _Floor): the same statements run bare on the same
// file through QtSql, the library the layer reads with (prepared QSqlQuery, rows kept as
// QVariant), on a connection of its own.
// Run: bench_sql [--benchmark_filter=...]; the database goes to a folder of its own, removed afterwards.
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TADQuery.h"
#include "data/TField.h"
#include "rtl/DateTime.h"

#include "common/FloorMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <vector>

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

// The floors' connection: QtSql's SQLite driver on the same file, after the layer made it.
const QString kBare = QStringLiteral("bench-sql-floor");

QSqlDatabase bare()
{
    if (!QSqlDatabase::contains(kBare)) {
        database();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBare);
        db.setDatabaseName(dbFile());
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
    }
    return QSqlDatabase::database(kBare, false);
}

void prepare(QSqlQuery& q, const QString& sql, benchmark::State& state)
{
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        state.SkipWithError(q.lastError().text().toStdString().c_str());
}

// Bare: a forward-only query keeping every row's values.
void BM_OpenMovement_Floor(benchmark::State& state)
{
    QSqlQuery q(bare());
    prepare(q, QStringLiteral("SELECT * FROM nm_sapmc"), state);
    for (auto _ : state) {
        if (!q.exec()) {
            state.SkipWithError(q.lastError().text().toStdString().c_str());
            break;
        }
        std::vector<std::vector<QVariant>> rows;
        const int columns = q.record().count();
        while (q.next()) {
            std::vector<QVariant> row;
            row.reserve(size_t(columns));
            for (int i = 0; i < columns; ++i)
                row.push_back(q.value(i));
            rows.push_back(std::move(row));
        }
        q.finish();
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_OpenMovement_Floor)->Unit(benchmark::kMillisecond);

// Bare: one prepared query, new values bound before each run.
void BM_RequeryLookup_Floor(benchmark::State& state)
{
    QSqlQuery q(bare());
    prepare(q, QStringLiteral("SELECT COUNT(*) AS n FROM nm_sapmc WHERE cod_empr = ? AND cod_conc = ?"), state);
    int i = 0;
    for (auto _ : state) {
        q.bindValue(0, 1 + i % 3);
        q.bindValue(1, i++ % 500);
        if (!q.exec() || !q.next()) {
            state.SkipWithError(q.lastError().text().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(q.value(0).toInt());
        q.finish();
    }
}
BENCHMARK(BM_RequeryLookup_Floor)->Unit(benchmark::kMicrosecond);

// Bare: the 50 rows inserted by one prepared statement in one transaction, each new key read.
void BM_CachedLogBatch_Floor(benchmark::State& state)
{
    QSqlDatabase db = bare();
    QSqlQuery q(db);
    prepare(q, QStringLiteral("INSERT INTO gn_dloge (cod_empr, act_hora, txt_erro) VALUES (?, ?, ?)"), state);
    for (auto _ : state) {
        db.transaction();
        for (int i = 0; i < 50; ++i) {
            q.bindValue(0, 1);
            q.bindValue(1, QDateTime::currentDateTime());
            q.bindValue(2, QStringLiteral("<b>1002</b>  Mensaje de error"));
            if (!q.exec()) {
                state.SkipWithError(q.lastError().text().toStdString().c_str());
                break;
            }
            benchmark::DoNotOptimize(q.lastInsertId());
        }
        db.commit();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_CachedLogBatch_Floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int result = RunBenchmarksWithFloors(argc, argv);
    QSqlDatabase::database(kBare, false).close();
    QSqlDatabase::removeDatabase(kBare);
    QFile::remove(dbFile());
    return result;
}
