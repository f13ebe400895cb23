// The demo-data generator: what it writes and that the same options write the same rows.
#include "ServerTestSupport.h"

#include "rtl/Exception.h"

#include <QCryptographicHash>
#include <QImage>
#include <QSqlRecord>

using namespace servertest;

namespace {

TServerConfig freshFile(const QString& name)
{
    TServerConfig c;
    c.Database = QDir(testsupport::freshDir(testKey())).filePath(name);
    return c;
}

// A digest of every row of every table, in a fixed order.
QByteArray digest(const TServerConfig& config)
{
    TServerDatabase db(config);
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const TTableDef& t : serverschema::Tables()) {
        QStringList order;
        for (int i = 1; i <= int(t.Columns.size()); ++i)
            order << QString::number(i);
        QSqlQuery q = db.Exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t.Name, order.join(QLatin1Char(','))));
        h.addData(t.Name.toUtf8());
        while (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                h.addData(q.value(i).toByteArray() + '\x1f');
    }
    return h.result();
}

TEST(DemoDataTest, WritesEveryKindOfLineAndRelation)
{
    const TServerConfig config = freshFile(QStringLiteral("demo.db"));
    TServerDatabase db(config);
    const auto counts = TDemoDataGenerator::Generate(db, {3, 1000, 7, QString()});
    EXPECT_EQ(counts.at(QStringLiteral("NM_SAPMC")), 1000);
    EXPECT_EQ(counts.at(QStringLiteral("GN_EMPRE")), 3);
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")), 1000);
    // Lines spread over the companies; every company has every type in both natures.
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1")), 334);
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT COD_EMPR, TIP_CONT, NAT_TRAN FROM NM_SAPMC) x")), 3 * 8);
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE TIP_CONT NOT IN ('N','A','P','S') "
                                          "OR NAT_TRAN NOT IN ('D','C')")),
              0);
    EXPECT_GT(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE NIT_TERC IS NULL")), 0);
    EXPECT_GT(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE NIT_TERC = ''")), 0);
    // Counterparties resolve: posted numbers that are third parties, or relations of NM_SAPRE.
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC M WHERE NIT_TERC <> '' AND NOT EXISTS "
                                          "(SELECT 1 FROM GN_TERCE T WHERE T.COD_EMPR = M.COD_EMPR AND T.COD_TERC = "
                                          "CAST(M.NIT_TERC AS REAL)) AND NOT EXISTS (SELECT 1 FROM NM_SAPRE R WHERE "
                                          "R.COD_EMPR = M.COD_EMPR AND R.COD_TERC = M.NIT_TERC)")),
              0);
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(DISTINCT TIP_RELA) FROM NM_SAPRE WHERE TIP_RELA IN ('E','O','P','N')")), 4);
    EXPECT_GT(count(config, QStringLiteral("SELECT COUNT(*) FROM GN_TERCE WHERE NOM_TERC IS NOT NULL AND APE_TERC IS NOT NULL")), 100);
    // Every concept line's account is in the chart; every company has a logo that loads.
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC M WHERE NOT EXISTS (SELECT 1 FROM NM_SAPCN C "
                                          "WHERE C.COD_EMPR = M.COD_EMPR AND C.COD_CUEN = M.COD_CUEN)")),
              0);
    QSqlQuery logos = db.Exec(QStringLiteral("SELECT BMP_REPO FROM GN_EMPRE"));
    while (logos.next())
        EXPECT_FALSE(QImage::fromData(logos.value(0).toByteArray(), "PNG").isNull());
}

TEST(DemoDataTest, PostingsBalanceAndSocialSecurityLinesNameTheirEntity)
{
    // 1,001 lines over 2 companies: one company has an odd count, which still balances.
    const TServerConfig config = freshFile(QStringLiteral("demo.db"));
    TServerDatabase db(config);
    TDemoDataGenerator::Generate(db, {2, 1001, 3, QString()});
    // Debits equal credits for every company and process date, to the cent.
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM (SELECT COD_EMPR, FEC_PROC, "
                                          "SUM(CASE NAT_TRAN WHEN 'D' THEN ROUND(VAL_TRAN * 100) ELSE -ROUND(VAL_TRAN * 100) END) AS B "
                                          "FROM NM_SAPMC GROUP BY COD_EMPR, FEC_PROC) x WHERE B <> 0")),
              0);
    EXPECT_GT(count(config, QStringLiteral("SELECT COUNT(DISTINCT FEC_PROC) FROM NM_SAPMC")), 1);
    // Lines of type S carry an entity's code in the concept column, and it names a branch-0 entity.
    EXPECT_GT(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE TIP_CONT = 'S'")), 0);
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC M WHERE TIP_CONT = 'S' AND NOT EXISTS "
                                          "(SELECT 1 FROM NM_ENTID E WHERE E.COD_EMPR = M.COD_EMPR AND E.COD_ENTI = M.COD_CONC "
                                          "AND E.COD_SUCU = 0)")),
              0);
    // Entity codes are unique over the types, so a code names one entity.
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM (SELECT COD_EMPR, COD_ENTI FROM NM_ENTID WHERE COD_SUCU = 0 "
                                          "GROUP BY COD_EMPR, COD_ENTI HAVING COUNT(*) > 1) x")),
              0);
    // Amounts have cents.
    EXPECT_GT(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE ROUND(VAL_TRAN * 100) % 100 <> 0")), 0);
}

TEST(DemoDataTest, SameOptionsWriteTheSameRows)
{
    const TServerConfig a = freshFile(QStringLiteral("a.db")), b = freshFile(QStringLiteral("b.db")), c = freshFile(QStringLiteral("c.db"));
    for (const auto& [config, seed] : {std::pair{a, 5}, std::pair{b, 5}, std::pair{c, 6}}) {
        TServerDatabase db(config);
        TDemoDataGenerator::Generate(db, {2, 400, quint64(seed), QString()});
    }
    EXPECT_EQ(digest(a), digest(b));
    EXPECT_NE(digest(a), digest(c));

    // A second run replaces the first rather than adding to it.
    {
        TServerDatabase db(a);
        TDemoDataGenerator::Generate(db, {2, 400, 5, QString()});
    }
    EXPECT_EQ(digest(a), digest(b));
}

TEST(DemoDataTest, RefusesOptionsOutOfRangeAndKeepsTheData)
{
    const TServerConfig config = freshFile(QStringLiteral("demo.db"));
    TServerDatabase db(config);
    TDemoDataGenerator::Generate(db, {1, 10, 1, QString()});
    EXPECT_THROW(TDemoDataGenerator::Generate(db, {0, 10, 1, QString()}), EConvertError);
    EXPECT_THROW(TDemoDataGenerator::Generate(db, {1, -1, 1, QString()}), EConvertError);
    EXPECT_EQ(count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")), 10);
}

} // namespace
