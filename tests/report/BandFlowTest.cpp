// The units both report engines share: the band flow with its group breaks, the group
// tracker, the aggregate store and the paginator.
#include "report/AggregateStore_p.h"
#include "report/BandFlow_p.h"
#include "report/GroupTracker_p.h"
#include "report/Paginator_p.h"
#include "report/TReportTable.h"

#include <gtest/gtest.h>

using namespace report_detail;

namespace {

// Writes what prints as "H0:a" (header), "F0:a" (footer, with the record it prints on), "R:x".
class Recorder : public GroupedBands {
public:
    // Keeps a reference, so the table must outlive the recorder and must be the same one passed to
    // RunBandFlow: the labels come from the record it stands on.
    explicit Recorder(TReportTable& table) : m_table(table) {}
    // Level 0 is the outer group, on column A; level 1 is the inner one, on column B.
    size_t GroupLevels() const override { return 2; }
    Variant GroupValue(size_t level) override { return m_table.FieldValue(level == 0 ? "A" : "B"); }
    void PrintGroupHeader(size_t level) override { log << QStringLiteral("H%1:%2").arg(level).arg(current()); }
    void PrintGroupFooter(size_t level) override { log << QStringLiteral("F%1:%2").arg(level).arg(current()); }
    void PrintRecord() override { log << QStringLiteral("R:%1").arg(current()); }
    QStringList log;

private:
    // Read at the moment of printing, so a footer's label shows whether the flow still stood on
    // the group's last record or had already moved on.
    QString current() const { return m_table.FieldValue("ID").ToString(); }
    TReportTable& m_table;
};

// Each row gives ID, A and B in that order.
TReportTable table(const std::vector<std::array<const char*, 3>>& rows)
{
    TReportTable t({QStringLiteral("ID"), QStringLiteral("A"), QStringLiteral("B")});
    for (const auto& r : rows)
        t.AppendRow({Variant(r[0]), Variant(r[1]), Variant(r[2])});
    return t;
}

} // namespace

TEST(BandFlow, GroupsOpenOnTheirFirstRecordAndCloseOnTheirLast)
{
    TReportTable t = table({{"1", "x", "p"}, {"2", "x", "q"}, {"3", "y", "q"}});
    Recorder r(t);
    RunBandFlow(t, r);
    // From record 1 to 2 only B changes, so level 1 alone closes and reopens. From 2 to 3 A
    // changes while B stays "q", yet both levels close, inner first, and reopen outer first: an
    // outer break ends the inner group too.
    EXPECT_EQ(r.log, QStringList({"H0:1", "H1:1", "R:1", "F1:1", "H1:2", "R:2", "F1:2", "F0:2", "H0:3", "H1:3",
                                  "R:3", "F1:3", "F0:3"}));
}

TEST(BandFlow, AnEmptySourcePrintsNoGroup)
{
    TReportTable t = table({});
    Recorder r(t);
    RunBandFlow(t, r);
    EXPECT_TRUE(r.log.isEmpty());
}

TEST(GroupTracker, TellsTheOutermostLevelThatChanged)
{
    struct Row {
        const char *a, *b;
        size_t changed;
    };
    // The number is what Advance must return: the outermost changed level, or 2, the number of
    // levels, when nothing changed. The first row gives 0 because every group opens there. The
    // fourth gives 0 since A changed, though B is still "q".
    const Row rows[] = {{"x", "p", 0}, {"x", "p", 2}, {"x", "q", 1}, {"y", "q", 0}, {"y", "q", 2}};
    GroupTracker groups(2);
    EXPECT_FALSE(groups.Started());
    for (const Row& row : rows)
        EXPECT_EQ(groups.Advance({Variant(row.a), Variant(row.b)}), row.changed) << row.a << row.b;
    EXPECT_TRUE(groups.Started());
}

namespace {
// Stands in where an evaluation context is required but the aggregates have no expression that
// would ask it for a value.
class NoValues : public ExprContext {
public:
    Variant Field(const QString&, const QString&) override { return Variant(); }
    Variant Identifier(const QString&) override { return Variant(); }
    Variant Aggregate(int) override { return Variant(); }
};
} // namespace

TEST(AggregateStore, CountsPrintedRecordsOfItsBandAndRestartsWithItsGroupAndPage)
{
    AggregateStore store;
    // The three COUNT specs differ only in countInvisible and perPage, so any difference in their
    // totals comes from those flags.
    AggregateSpec inGroup{QStringLiteral("COUNT"), nullptr, nullptr, false, nullptr, false};
    const int printed = store.Add(inGroup);
    AggregateSpec all = inGroup;
    all.countInvisible = true;
    const int everything = store.Add(all);
    AggregateSpec perPage = inGroup;
    perPage.perPage = true;
    const int onPage = store.Add(perPage);
    NoValues values;
    // One printed record, then one that is not: the plain count reaches 1, the one with
    // countInvisible 2.
    store.Accumulate(nullptr, true, values);
    store.Accumulate(nullptr, false, values);
    EXPECT_EQ(store.Value(printed).ToInt(), 1);
    EXPECT_EQ(store.Value(everything).ToInt(), 2);
    // A new page restarts the perPage count alone; the plain one keeps its 1 until its group is
    // reset below.
    store.ResetPage();
    EXPECT_EQ(store.Value(onPage).ToInt(), 0);
    EXPECT_EQ(store.Value(printed).ToInt(), 1);
    store.ResetGroup(nullptr);
    EXPECT_EQ(store.Value(printed).ToInt(), 0);
}

TEST(AggregateStore, MinMaxAndAvgOfNoRecordAreNull)
{
    AggregateStore store;
    for (const char* f : {"MIN", "MAX", "AVG"}) {
        AggregateSpec definition{QString::fromLatin1(f), nullptr, nullptr, false, nullptr, false};
        // Nothing is accumulated before the value is read, so the result must be Null and not 0,
        // which could pass for a real minimum or average.
        EXPECT_TRUE(store.Value(store.Add(definition)).IsNull()) << f;
    }
}

TEST(Paginator, TheBodyEndsAboveTheFootersReserve)
{
    Paginator pages;
    pages.Open(816, 1056, 40, 1000);
    EXPECT_TRUE(pages.IsOpen());
    pages.ReserveFooter(100);
    // The body ends at 1000 - 100 = 900. Printing starts at 40, so a band of 860 ends exactly on
    // the limit and fits, while 861 does not.
    EXPECT_DOUBLE_EQ(pages.BodyBottom(), 900);
    EXPECT_TRUE(pages.Fits(860));
    EXPECT_FALSE(pages.Fits(861));
    pages.Advance(800);
    // The position is now 40 + 800 = 840, which leaves 900 - 840 = 60.
    EXPECT_DOUBLE_EQ(pages.Room(), 60);
    pages.Page().bands.push_back({QStringLiteral("MasterData1"), 40, 800, PreparedBandKind::Detail});
    // Close hands the finished page over with its bands, so they must be added before it.
    const PreparedPage page = pages.Close();
    EXPECT_FALSE(pages.IsOpen());
    EXPECT_EQ(page.width, 816);
    ASSERT_EQ(page.bands.size(), 1u);
    EXPECT_EQ(page.bands[0].kind, PreparedBandKind::Detail);
}
