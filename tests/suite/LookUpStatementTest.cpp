// The per-line look-ups the reports make: each is answered through an index of its table, and
// the statement Select keeps prepared answers each call with that call's values.
#include "ServerTestSupport.h"

#include "rtl/Exception.h"
#include "suite/server/ServerProviders.h"
#include "suite/server/SqlText.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace servertest;

namespace {

TEST(LookUpStatementTest, EveryLookUpSearchesAnIndex)
{
    const TServerConfig config = freshServer(1, 30);
    TServerDatabase db(config);
    for (const char* name : {"DtsPNmCtaCo2", "DtsPNmConce2", "DtsPNmEntid3", "DtsPGnTerce", "DtsPNmSapre",
                             "DtsPNmBepro", "DtsPNmEntid2"}) {
        const TProviderDef* def = serverproviders::Find(QString::fromLatin1(name));
        ASSERT_NE(def, nullptr) << name;
        const sqltext::TPositional p = sqltext::ToPositional(def->Statement);
        QSqlQuery q(db.Connection());
        ASSERT_TRUE(q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + p.Sql)) << name;
        for (int i = 0; i < p.Names.size(); ++i)
            q.addBindValue(QStringLiteral("1"));
        ASSERT_TRUE(q.exec()) << name;
        int steps = 0;
        while (q.next()) {
            const QString detail = q.value(q.record().indexOf(QStringLiteral("detail"))).toString();
            if (detail.startsWith(QLatin1String("USE TEMP B-TREE")))
                continue;   // the order of the few rows found
            EXPECT_TRUE(detail.startsWith(QLatin1String("SEARCH")) && detail.contains(QLatin1String("USING")))
                << name << ": " << detail.toStdString();
            ++steps;
        }
        EXPECT_GT(steps, 0) << name;
    }
}

TEST(LookUpStatementTest, AKeptStatementAnswersEachCallWithItsValues)
{
    const TServerConfig config = freshServer(1, 30);
    TServerDatabase db(config);
    const QString sql = serverproviders::Find(QStringLiteral("DtsPNmCtaCo2"))->Statement;
    // Every account of the company, asked one after another (blank-padded, as grouped lines
    // pass them) and again in reverse, each answered by its own row.
    QSqlQuery all(db.Connection());
    ASSERT_TRUE(all.exec(QStringLiteral("SELECT COD_CUEN, NOM_CUEN FROM NM_SAPCN WHERE COD_EMPR = 1")));
    std::vector<std::pair<QString, QString>> accounts;
    while (all.next())
        accounts.emplace_back(all.value(0).toString(), all.value(1).toString());
    all.finish();
    ASSERT_GT(accounts.size(), 3u);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 0; k < accounts.size(); ++k) {
            const auto& [code, name] = accounts[pass ? accounts.size() - 1 - k : k];
            const TProviderResult r = db.Select(sql,
                                                {{QStringLiteral("SRV_COD_EMPR"), ftSmallint, Variant(qint16(1))},
                                                 {QStringLiteral("P_COD_EMPR"), ftSmallint, Variant(qint16(1))},
                                                 {QStringLiteral("P_COD_CUEN"), ftString, Variant(code + QStringLiteral("   "))}},
                                                false);
            ASSERT_EQ(r.Rows.size(), 1u) << code.toStdString();
            EXPECT_EQ(r.Rows[0][2].ToString(), name);
        }
    }
    // A code no account has: no row, and the statement still answers afterwards.
    const TProviderResult none = db.Select(sql, {{QStringLiteral("P_COD_EMPR"), ftSmallint, Variant(qint16(1))},
                                                 {QStringLiteral("P_COD_CUEN"), ftString, Variant(QStringLiteral("0"))}},
                                           false);
    EXPECT_TRUE(none.Rows.empty());
    // A missing value is refused with its name, and the next call is answered.
    EXPECT_THROW(db.Select(sql, {{QStringLiteral("P_COD_EMPR"), ftSmallint, Variant(qint16(1))}}, false), EDatabaseError);
    EXPECT_EQ(db.Select(sql, {{QStringLiteral("P_COD_EMPR"), ftSmallint, Variant(qint16(1))},
                              {QStringLiteral("P_COD_CUEN"), ftString, Variant(accounts[0].first)}},
                        false)
                  .Rows.size(),
              1u);
    // Done reading, the kept statement holds no read: another connection may write.
    TServerDatabase other(config);
    QSqlQuery write(other.Connection());
    EXPECT_TRUE(write.exec(QStringLiteral("UPDATE NM_SAPCN SET NOM_CUEN = NOM_CUEN || '' WHERE COD_EMPR = 1")));
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPCN WHERE COD_EMPR = 1")), int(accounts.size()));
}

} // namespace
