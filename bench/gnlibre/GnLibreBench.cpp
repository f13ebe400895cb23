// The two costs the shared data module avoids: reopening a dataset whose parameters did not
// change (ReConsultar compares first) and asking the server again for a political division
// (LocalQuerys searches its loaded tables). Each has its floor (the same name ending in
// _Floor): the same work done bare, with QtSql or plain containers and nothing of ours.
// Run: bench_gnlibre [--benchmark_filter=...]
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include "common/FloorMain.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>
#include <vector>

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

// The in-process server with the demo's political divisions, a session logged in, and the
// module's look-up tables loaded once; made once for every run that needs it.
struct DivisionsFixture {
    SDCOMConnection conn{nullptr};
    std::unique_ptr<TDtmGnLibre> dtm;
    QString error;

    DivisionsFixture()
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
        conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        Variant user(QString::fromLatin1(TDemoDataGenerator::DemoUser)), pass(password), datum, fault;
        conn.AppServer().Invoke(QStringLiteral("MenuLogin"), user, pass, datum, fault);
        Variant request = VarArrayOf({datum, user, QString(), QStringLiteral("A"), 1,
                                      QString::fromLatin1(TDemoDataGenerator::Program), QStringLiteral("127.0.0.1"),
                                      QStringLiteral("TCP")});
        Variant answer = Variant::CreateArray(0, -1);
        if (conn.AppServer().Invoke(QStringLiteral("ProgramLogin"), request, answer, fault) != 0) {
            error = fault.ToString();
            return;
        }
        dtm.reset(TDataModule::Create<TDtmGnLibre>(nullptr));
        QString p, d, m, l;
        dtm->LocalQuerys(&conn, 169, 5, 1, 0, p, d, m, l);   // the one load
    }

    static DivisionsFixture& Get()
    {
        static DivisionsFixture fixture;
        return fixture;
    }
};

void BM_LocalQuerys(benchmark::State& state)
{
    DivisionsFixture& f = DivisionsFixture::Get();
    if (!f.error.isEmpty()) {
        state.SkipWithError(f.error.toStdString().c_str());
        return;
    }
    QString p, d, m, l;
    int i = 0;
    for (auto _ : state) {
        f.dtm->LocalQuerys(&f.conn, 169, 5 + i % 20, 1 + i % 7, i % 3, p, d, m, l);
        benchmark::DoNotOptimize(m);
        ++i;
    }
}
BENCHMARK(BM_LocalQuerys);

// Bare: the last values kept beside the query and compared with the new ones; no reopen.
void BM_ReConsultarSameValues_Floor(benchmark::State& state)
{
    const QVariantList last{3, QStringLiteral("900023")};
    for (auto _ : state) {
        const QVariantList now{3, QStringLiteral("900023")};
        benchmark::DoNotOptimize(now == last);
    }
}
BENCHMARK(BM_ReConsultarSameValues_Floor);

// Bare: the same statement prepared once through QtSql on the same file, new values bound
// and the one row read each time.
void BM_ReConsultarChangedValues_Floor(benchmark::State& state)
{
    QueryFixture f;   // the same rows
    const QString name = QStringLiteral("bench-gnlibre-floor");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(scratch().filePath(QStringLiteral("bench.db")));
        if (!db.open()) {
            state.SkipWithError(db.lastError().text().toStdString().c_str());
            return;
        }
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT NOM_TERC FROM NM_TERCE WHERE COD_EMPR = ? AND NIT_TERC = ?"));
        int i = 0;
        for (auto _ : state) {
            q.bindValue(0, 3);
            q.bindValue(1, QStringLiteral("9000%1").arg(i % 100));
            if (!q.exec()) {
                state.SkipWithError(q.lastError().text().toStdString().c_str());
                break;
            }
            if (q.next())
                benchmark::DoNotOptimize(q.value(0).toString());
            q.finish();
            ++i;
        }
    }
    QSqlDatabase::removeDatabase(name);
}
BENCHMARK(BM_ReConsultarChangedValues_Floor);

// Bare: the same four tables copied once into plain vectors, searched the same way (first
// match of the codes, in table order).
void BM_LocalQuerys_Floor(benchmark::State& state)
{
    DivisionsFixture& f = DivisionsFixture::Get();
    if (!f.error.isEmpty()) {
        state.SkipWithError(f.error.toStdString().c_str());
        return;
    }
    struct Division {
        int codes[4] = {0, 0, 0, 0};
        QString name;
    };
    auto copy = [](SClientDataSet* dataset, int keys, const QString& nameField) {
        const char* fields[] = {"cod_pais", "cod_dpto", "cod_mpio", "cod_loca"};
        std::vector<Division> out;
        dataset->First();
        while (!dataset->Eof()) {
            Division d;
            for (int k = 0; k < keys; ++k)
                d.codes[k] = dataset->FieldByName(QString::fromLatin1(fields[k]))->AsInteger();
            d.name = dataset->FieldByName(nameField)->AsString();
            out.push_back(d);
            dataset->Next();
        }
        return out;
    };
    const std::vector<Division> tables[] = {copy(f.dtm->QryPais(), 1, QStringLiteral("nom_pais")),
                                            copy(f.dtm->QryDpto(), 2, QStringLiteral("nom_mpio")),
                                            copy(f.dtm->QryMpio(), 3, QStringLiteral("nom_mpio")),
                                            copy(f.dtm->QryLoca(), 4, QStringLiteral("nom_mpio"))};
    const QString missing = QStringLiteral("NO EXISTE");
    auto find = [&](int table, const int* codes) -> const Division* {
        const auto& rows = tables[table];
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [&](const Division& d) { return std::equal(codes, codes + table + 1, d.codes); });
        return it == rows.end() ? nullptr : &*it;
    };
    QString p, d, m, l;
    auto names = [&](int i) {
        const int codes[] = {169, 5 + i % 20, 1 + i % 7, i % 3};
        const Division* found[4];
        for (int t = 0; t < 4; ++t)
            found[t] = find(t, codes);
        p = found[0] ? found[0]->name : missing;
        d = found[1] ? found[1]->name : missing;
        m = found[2] ? found[2]->name : missing;
        l = found[3] ? found[3]->name : (codes[3] != 0 ? missing : QString());
    };
    // The bare search must find what the module finds.
    for (int i = 0; i < 140; ++i) {
        QString op, od, om, ol;
        f.dtm->LocalQuerys(&f.conn, 169, 5 + i % 20, 1 + i % 7, i % 3, op, od, om, ol);
        names(i);
        if (op != p || od != d || om != m || ol != l) {
            state.SkipWithError("the bare search finds other names than the module");
            return;
        }
    }
    int i = 0;
    for (auto _ : state) {
        names(i++);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_LocalQuerys_Floor);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarksWithFloors(argc, argv);
}
