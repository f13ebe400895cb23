// Values between the driver and the platform: date-time texts as SQLite holds them (the
// server's own and Qt's binding of a QDateTime), and the columns of expressions.
#include "ServerTestSupport.h"

#include "rtl/DateTime.h"
#include "rtl/Exception.h"

using namespace servertest;

namespace {

TEST(ServerDatabaseTest, ReadsDateTimeTextsOfBothWriters)
{
    struct Row {
        const char* text;
        TDateTime expected;
        const char* stored;   // as the server writes it back
    };
    const Row rows[] = {
        {"2026-01-31", EncodeDate(2026, 1, 31), "2026-01-31 00:00:00"},
        {"2026-01-31 10:20", ComposeDateTime(EncodeDate(2026, 1, 31), EncodeTime(10, 20, 0, 0)), "2026-01-31 10:20:00"},
        {"2026-01-31 10:20:30", ComposeDateTime(EncodeDate(2026, 1, 31), EncodeTime(10, 20, 30, 0)), "2026-01-31 10:20:30"},
        {"2026-01-31T10:20:30.123", ComposeDateTime(EncodeDate(2026, 1, 31), EncodeTime(10, 20, 30, 123)), "2026-01-31 10:20:30.123"},
        {"1899-12-29 06:00:00", ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0)), "1899-12-29 06:00:00"},
    };
    for (const Row& row : rows) {
        const Variant v = TServerDatabase::FromSql(QVariant(QString::fromLatin1(row.text)), TColumnKind::DateTime);
        EXPECT_EQ(v.BaseType(), varDate) << row.text;
        EXPECT_DOUBLE_EQ(v.ToDate(), row.expected) << row.text;
        // And back to the text SQLite keeps.
        EXPECT_EQ(TServerDatabase::SqliteDateText(TServerDatabase::FromDateTime(row.expected)), QString::fromLatin1(row.stored));
    }
    for (const char* bad : {"31/01/2026", "2026-02-30", "2026-01-31 25:00", "2026-01-31 10:20x"})
        EXPECT_THROW(TServerDatabase::FromSql(QVariant(QString::fromLatin1(bad)), TColumnKind::DateTime), EDatabaseError) << bad;
}

TEST(ServerDatabaseTest, ExpressionColumnsTakeTheTypeOfTheirValues)
{
    const TServerConfig config = freshServer(1, 30);
    TServerDatabase db(config);
    db.ScopeToUser(QStringLiteral("DEMO"));   // a client's text reads company tables only in a scope
    const TProviderResult r = db.Select(
        QStringLiteral("SELECT COUNT(*) AS CONTEO, SUM(VAL_TRAN) AS TOTAL, MAX(OBS_ERVA) AS ULTIMA, COD_EMPR FROM NM_SAPMC "
                       "WHERE COD_EMPR = :E GROUP BY COD_EMPR"),
        {{QStringLiteral("E"), ftSmallint, Variant(1)}}, true);
    ASSERT_EQ(r.Columns.size(), 4u);
    EXPECT_EQ(r.Columns[0].Name, QStringLiteral("CONTEO"));
    EXPECT_EQ(r.Columns[0].Type, ftInteger);
    EXPECT_EQ(r.Columns[1].Type, ftFloat);
    EXPECT_EQ(r.Columns[2].Type, ftString);
    EXPECT_EQ(r.Columns[2].Size, r.Rows[0][2].ToString().size());
    EXPECT_EQ(r.Columns[3].Type, ftSmallint);
    EXPECT_EQ(r.Rows[0][0].ToInt(), 30);
    // A read-only query leaves the connection writable for the server's own statements.
    EXPECT_NO_THROW(db.Exec(QStringLiteral("DELETE FROM GN_NOTAS")));
}

} // namespace
