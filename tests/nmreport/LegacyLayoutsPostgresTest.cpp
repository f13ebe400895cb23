// The by-counterparty name statement and the sums on PostgreSQL, on the server the test command
// starts (skipped, saying why, where none runs).
#include "LayoutTestSupport.h"

#include "report/AmountText.h"
#include "report/RNmRTerc.h"
#include "report/RNmRcuen.h"
#include "report/TQRCustomBand.h"
#include "report/TQRLabel.h"

#include <QCryptographicHash>
#include <QSqlDatabase>

#ifndef VELMOR_PG_DIR
#define VELMOR_PG_DIR ""
#endif

using namespace layouttest;

namespace {

// An unset variable and one set to nothing both give the fallback, since both read as an empty
// string.
QString env(const char* name, const QString& fallback)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

// Runs the shared fixture on PostgreSQL in a schema of its own. An unreachable server sets
// skipReason and gives back an empty configuration, which TearDown reads as having no schema to
// drop.
class LegacyLayoutsPostgres : public LayoutTest {
protected:
    TServerConfig makeServer() override
    {
        TServerConfig c;
        c.Driver = QStringLiteral("PG");
        c.Host = env("VELMOR_PG_HOST", QString::fromUtf8(VELMOR_PG_DIR));
        c.Port = env("VELMOR_PG_PORT", QStringLiteral("54329")).toInt();
        c.User = env("VELMOR_PG_USER", QStringLiteral("velmor_test"));
        c.Database = env("VELMOR_PG_DATABASE", QStringLiteral("velmor_test"));
        {
            // The probe lives in an inner block because removeDatabase must come after the last
            // QSqlDatabase handle on that connection is gone; otherwise Qt warns that the
            // connection is still in use.
            QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("layouts-pg-probe"));
            probe.setHostName(c.Host);
            probe.setPort(c.Port);
            probe.setUserName(c.User);
            probe.setDatabaseName(c.Database);
            if (!probe.open())
                skipReason = QStringLiteral("PostgreSQL test server not reachable: ") + probe.lastError().text();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("layouts-pg-probe"));
        if (!skipReason.isEmpty())
            return {};
        // A schema of the test's own, so that parallel tests do not meet.
        c.Schema = QStringLiteral("lay_") + QString::fromLatin1(
                       QCryptographicHash::hash(servertest::testKey().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
        // The same test key gives the same schema name, so whatever an interrupted run left behind
        // is dropped before the demo data is generated.
        dropSchema(c);
        TServerDatabase db(c);
        TDemoDataGenerator::Generate(db, {2, 160, 1, servertest::kPassword});
        TServerConfig::SetCurrent(c);
        return c;
    }
    void TearDown() override
    {
        // Copied first, so that the drop does not depend on what the base class leaves in config.
        // The schema goes last, after the fixture's own teardown.
        const TServerConfig c = config;
        LayoutTest::TearDown();
        if (skipReason.isEmpty() && !c.Schema.isEmpty())
            dropSchema(c);
    }
    static void dropSchema(const TServerConfig& c)
    {
        // Connects without the schema that is about to go. Its name can stand unquoted in the
        // statement, being "lay_" and 16 lowercase hex digits.
        TServerConfig plain = c;
        plain.Schema.clear();
        TServerDatabase admin(plain);
        admin.Exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(c.Schema));
    }
};

} // namespace

TEST_F(LegacyLayoutsPostgres, NamesNuloLiteralsAndTotals)
{
    insertCases();
    TRptNmTercero& tercero = create<TRptNmTercero>();
    std::vector<QString> names;
    auto* heading = static_cast<TQRCustomBand*>(tercero.FindComponent(QStringLiteral("QRGroup1")));
    // One label serves all groups and ends up holding the last name, so each caption is read as
    // its heading finishes.
    heading->SetAfterPrint([&](TQRCustomBand*, bool) {
        names.push_back(static_cast<TQRLabel*>(tercero.FindComponent(QStringLiteral("QRLblNomNive")))->Caption());
    });
    tercero.QCKReporte()->Prepare();
    // The same names as on SQLite: a text that is no number finds no row instead of failing.
    EXPECT_EQ(names, (std::vector<QString>{"Ana Gómez ", "Solo Nombre", "Solo Apellido", "", "NULO", "", "", "Ana Gómez "}));
    const auto summary = bandsNamed(*tercero.QCKReporte(), QStringLiteral("SmmBndResumen"));
    ASSERT_EQ(summary.size(), 1u);
    // Amounts whose nature is not "D" count as credit here, and the negative one outweighs the
    // others, hence the parentheses.
    EXPECT_TRUE(summary[0].texts.contains(AmountText(1015)));
    EXPECT_TRUE(summary[0].texts.contains(QStringLiteral("(574.00)")));

    TRptNmCuent& cuenta = create<TRptNmCuent>();
    cuenta.QCKReporte()->Prepare();
    EXPECT_EQ(bandsNamed(*cuenta.QCKReporte(), QStringLiteral("DetailBand1")).size(), 9u);
}
