/*
 * Stands in for the remote server: it runs the client's SQL on a SQLite file and turns the rows
 * into typed columns and Variants. A factory registered under ProgId creates the server, and the
 * file it reads is the path kept in gDatabase. SetDatabase must therefore be called before a
 * dataset is opened, while CreateDatabase works on the path it is given. Both the server and
 * CreateDatabase reach the file through withDb, which opens and drops a connection for each call.
 */
#include "PackageTestServer.h"

#include "remote/TServerRegistry.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <map>
#include <vector>

namespace packagetest {

namespace {

QString gDatabase;

// Runs fn on a connection of its own to the file.
template <class F> auto withDb(const QString& file, F&& fn)
{
    // Qt keeps connections in a table by name, and adding a name again replaces the earlier one,
    // so each call uses a fresh UUID.
    const QString name = QUuid::createUuid().toString();
    // Declared before db and so destroyed after it, also when fn throws. Qt expects no
    // QSqlDatabase copy to be alive when a connection is removed.
    struct Remover {
        QString name;
        ~Remover() { QSqlDatabase::removeDatabase(name); }
    } remover{name};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open())
        throw EDatabaseError(db.lastError().text());
    auto result = fn(db);
    db.close();
    return result;
}

// Gives the field type and, for strings, the length; the other types report 0. SQLite's own column
// types would not do, since dates are stored there as TEXT. The name is matched in any case, and
// an unknown one throws, so a new column in a test's SQL needs an entry here.
TFieldType columnType(const QString& name, int& size)
{
    static const std::map<QString, std::pair<TFieldType, int>> types = {
        {QStringLiteral("COD_EMPR"), {ftSmallint, 0}}, {QStringLiteral("FEC_PROC"), {ftDateTime, 0}},
        {QStringLiteral("COD_CONC"), {ftInteger, 0}},  {QStringLiteral("COD_CUEN"), {ftString, 16}},
        {QStringLiteral("VAL_TRAN"), {ftFloat, 0}},    {QStringLiteral("OBS_ERVA"), {ftString, 255}},
        {QStringLiteral("ACT_USUA"), {ftString, 16}},
    };
    const auto it = types.find(name.toUpper());
    if (it == types.end())
        throw EDatabaseError(QStringLiteral("unknown column %1").arg(name));
    size = it->second.second;
    return it->second.first;
}

class PackageTestServer : public TAppServer {
public:
    TProviderResult Provide(const TProviderRequest& r) override
    {
        if (r.ProviderName.compare(QLatin1String("DtsPNmMovto"), Qt::CaseInsensitive) != 0)
            return TAppServer::Provide(r);
        return withDb(gDatabase, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            if (!q.exec(r.CommandText))
                throw EDatabaseError(q.lastError().text());
            TProviderResult out;
            // The record describes the columns even when the query finds no rows, so an empty
            // result still carries its structure.
            const QSqlRecord rec = q.record();
            std::vector<TFieldType> types;
            for (int i = 0; i < rec.count(); ++i) {
                int size = 0;
                types.push_back(columnType(rec.fieldName(i), size));
                out.Columns.push_back({rec.fieldName(i).toUpper(), types.back(), size, false});
            }
            while (q.next()) {
                std::vector<Variant> row;
                for (int i = 0; i < rec.count(); ++i) {
                    const QVariant v = q.value(i);
                    // Tested before the conversions, which would turn a null into 0 or an empty
                    // string.
                    if (v.isNull())
                        row.push_back(Variant::Null());
                    else if (types[std::size_t(i)] == ftDateTime) {
                        // Only the date is kept: 2024-02-01T08:30:00.000 reaches the client as 1
                        // February 2024.
                        const QDate d = QDateTime::fromString(v.toString(), Qt::ISODate).date();
                        row.push_back(Variant::FromDate(EncodeDate(d.year(), d.month(), d.day())));
                    } else if (types[std::size_t(i)] == ftFloat)
                        row.push_back(Variant(v.toDouble()));
                    else if (types[std::size_t(i)] == ftString)
                        row.push_back(Variant(v.toString()));
                    else
                        row.push_back(Variant(v.toInt()));
                }
                out.Rows.push_back(std::move(row));
            }
            return out;
        });
    }

};

// Its constructor registers the factory during static initialisation, before a test can connect;
// each call of the factory makes a new server.
const TServerRegistration registration(ProgId, QString(), [] { return std::make_unique<PackageTestServer>(); });

} // namespace

// The path is read on every request, so a change applies from the next one.
void SetDatabase(const QString& file) { gDatabase = file; }

void CreateDatabase(const QString& file)
{
    withDb(file, [](QSqlDatabase& db) {
        QSqlQuery q(db);
        // Four rows belong to company 12 and one to company 7, so a filter by company has
        // something to leave out. Among them are a time of day, a null text, a percent sign, and a
        // text with quotes and comment marks that is stored as plain data; each doubled quote
        // becomes one.
        const QStringList statements = {
            QStringLiteral("CREATE TABLE NM_SAPMC (COD_EMPR INTEGER, FEC_PROC TEXT, COD_CONC INTEGER, "
                           "COD_CUEN TEXT, VAL_TRAN REAL, OBS_ERVA TEXT)"),
            // Date-times are stored as ISO text with a time of day, as Qt's SQLite driver writes them.
            QStringLiteral("INSERT INTO NM_SAPMC VALUES (12, '2024-01-31T00:00:00.000', 100, '510506', 1500.5, 'Sueldo')"),
            QStringLiteral("INSERT INTO NM_SAPMC VALUES (12, '2024-02-01T08:30:00.000', 200, '510527', 20.25, 'Auxilio 50%')"),
            QStringLiteral("INSERT INTO NM_SAPMC VALUES (12, '2024-02-15T00:00:00.000', 300, '237005', 7, NULL)"),
            QStringLiteral("INSERT INTO NM_SAPMC VALUES (12, '2024-02-20T00:00:00.000', 400, '237010', 9, "
                           "'x'' OR ''1''=''1'' ; DROP TABLE NM_SAPMC; -- /*')"),
            QStringLiteral("INSERT INTO NM_SAPMC VALUES (7, '2024-01-31T00:00:00.000', 100, '510506', 99, 'Otra empresa')"),
        };
        // Run one at a time, because Qt's SQLite driver accepts a single statement per exec.
        for (const QString& s : statements)
            if (!q.exec(s))
                throw EDatabaseError(q.lastError().text());
        // withDb stores what the function returns in a variable, so it needs some value here.
        return 0;
    });
}

} // namespace packagetest
