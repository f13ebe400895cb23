// The statement texts of the log, the flag journal, the counters and the session settings, per
// engine, seen through the statement monitor of connections that record instead of executing
// (SQL Server and Oracle cannot run here).
#include "GnLibreTestSupport.h"

#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TSQLMonitor.h"
#include "gnlibre/UGnLibre.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Joins without a final line break. A query's SQL().Text() ends with one, so comparisons with it
// add kCrLf.
QString lines(const QStringList& l) { return l.join(kCrLf); }

// Sent before each log line to learn whether the session already has one for this thread; that
// decides between insert and update.
const QString kCount = lines({"SELECT COUNT(COD_EMPR) AS CONTEO", "FROM GN_DLOGE", "WHERE COD_EMPR = :PSM_COD_EMPR",
                              "  AND RMT_LOGP = :PIN_RMT_LOGP", "  AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA)",
                              "  AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG)", "  AND RMT_THRD = :PIN_RMT_THRD"});
const QString kProgr = lines({"SELECT COD_PROG", "FROM GN_PROGR", "WHERE UPPER (COD_PROG) = UPPER (:PSTCODPROG)"});

// Texts are compared character by character, so the trailing blanks count. With withNumber,
// RMT_ERRO and its parameter are added at the end of both lists, which keeps columns and values
// paired.
QString insertText(bool withNumber)
{
    QStringList l{" INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, ", "                       COD_EMPR, RMT_LOGP, COD_USUA, ",
                  "                       COD_PROG, FEC_PROC, ", "                       RMT_THRD, TXT_ERRO  "};
    if (withNumber)
        l << ", RMT_ERRO ";
    l << ") " << " VALUES (:PST_ACT_USUA, :PDT_ACT_HORA, :PST_ACT_ESTA, "
      << "         :PSM_COD_EMPR, :PIN_RMT_LOGP, :PST_COD_USUA, " << "         :PST_COD_PROG, :PDT_FEC_PROC, "
      << "         :PIN_RMT_THRD, :PST_TXT_ERRO  ";
    if (withNumber)
        l << ", :PIN_RMT_ERRO ";
    l << ") ";
    return lines(l);
}

// Appends a message to the stored text after a CR LF. SQL Server joins with + and needs the cast
// first; the other engines tested share the || form.
QString updateText(bool sqlServer)
{
    return lines({" UPDATE GN_DLOGE SET ",
                  sqlServer ? " TXT_ERRO = CAST(TXT_ERRO AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + :PST_TXT_ERRO "
                            : " TXT_ERRO = TXT_ERRO || CHR(13)||CHR(10) || :PST_TXT_ERRO ",
                  " WHERE COD_EMPR = :PSM_COD_EMPR ", "   AND RMT_LOGP = :PIN_RMT_LOGP ",
                  "   AND UPPER(RTRIM(COD_USUA)) = UPPER(:PST_COD_USUA) ",
                  "   AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_COD_PROG) ", "   AND RMT_THRD = :PIN_RMT_THRD "});
}

// The database keeps a plain pointer to the monitor, so the monitor must outlive the returned
// object.
std::unique_ptr<SDatabase> recorder(const QString& driverId, TSQLMonitor& monitor)
{
    auto db = std::make_unique<SDatabase>();
    db->SetDriverName(driverId);
    db->Params().SetValues(QStringLiteral("SERVER"), QStringLiteral("192.0.2.10"));
    db->SetMonitor(&monitor);
    return db;
}

// Both flags false stands for the engines without special treatment, here PostgreSQL and SQLite.
struct EngineRow {
    const char* driverId;
    bool sqlServer;
    bool oracle;
};

class LogDialectTest : public ::testing::TestWithParam<EngineRow> {
protected:
    void SetUp() override { m_dtm.reset(TDataModule::Create<TDtmGnLibre>(nullptr)); }
    std::unique_ptr<TDtmGnLibre> m_dtm;
    TSQLMonitor m_monitor{false};
};

// The engine decides, whatever the letter case of its DriverID.
TEST_P(LogDialectTest, DirectLogSendsTheEnginesTexts)
{
    const EngineRow& e = GetParam();
    auto db = recorder(QString::fromLatin1(e.driverId), m_monitor);
    m_dtm->InicLog(QStringLiteral("NMZALPO"), 3, 77, db.get(), QStringLiteral("ADMIN"), gnlibretest::D(2026, 3, 31),
                   QString(), 5);
    // InicLog writes the update's text for the engine but does not send it; the text can only be
    // read from the query itself, found by its component name.
    auto* upd = static_cast<SQuery*>(m_dtm->FindComponent(QStringLiteral("QryUpdGnDloge")));
    EXPECT_EQ(upd->SQL().Text(), updateText(e.sqlServer) + kCrLf);
    // Starting the log sends a single statement, the look-up of the program.
    EXPECT_EQ(m_monitor.Texts(), QStringList{kProgr});

    // Drops the program look-up, so that the list below holds only what GrabarLog sends.
    m_monitor.Clear();
    m_dtm->GrabarLog(Variant(7), QStringLiteral("mensaje"));
    // Nothing is executed, so the count reports no earlier line and the insert follows instead of
    // the update. On SQL Server, NOCOUNT is switched off before the pair and on again after it.
    QStringList expected;
    if (e.sqlServer)
        expected << QStringLiteral("SET NOCOUNT OFF");
    expected << kCount << insertText(e.oracle);
    if (e.sqlServer)
        expected << QStringLiteral("SET NOCOUNT ON");
    EXPECT_EQ(m_monitor.Texts(), expected);
    // Oracle's insert names RMT_ERRO, so its parameter needs a value; 0 is sent.
    if (e.oracle) {
        EXPECT_EQ(static_cast<SQuery*>(m_dtm->FindComponent(QStringLiteral("QryGnDlogeIns")))
                      ->ParamByName(QStringLiteral("PIN_RMT_ERRO")).AsInteger(), 0);
    }
}

TEST_P(LogDialectTest, DBGnLibreRunsTheEnginesSessionStatementsOnConnecting)
{
    const EngineRow& e = GetParam();
    SDatabase* db = m_dtm->DBGnLibre();
    db->Params().SetValues(QStringLiteral("DriverID"), QString::fromLatin1(e.driverId));
    db->Params().SetValues(QStringLiteral("SERVER"), QStringLiteral("192.0.2.10"));
    db->Params().SetValues(QStringLiteral("PASSWORD"), QStringLiteral("secreto"));
    db->SetMonitor(&m_monitor);
    // With a login prompt, Open would wait for a user.
    EXPECT_FALSE(db->LoginPrompt());
    db->Open();
    // Stays empty for PostgreSQL and SQLite: connecting sends them no session statement.
    QStringList expected;
    if (e.sqlServer)
        expected = QStringList{"SET NOCOUNT OFF", "SET DATEFORMAT dmy"};
    if (e.oracle)
        expected = QStringList{"ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'"};
    EXPECT_EQ(m_monitor.Texts(), expected);
}

// Test names must be unique, and here they differ even without regard to case: odd positions get
// an underscore, so the list gives MSSQL, mssql_, ORA, Ora_, PG and SQLite_.
INSTANTIATE_TEST_SUITE_P(Engines, LogDialectTest,
                         ::testing::Values(EngineRow{"MSSQL", true, false}, EngineRow{"mssql", true, false},
                                           EngineRow{"ORA", false, true}, EngineRow{"Ora", false, true},
                                           EngineRow{"PG", false, false}, EngineRow{"SQLite", false, false}),
                         [](const ::testing::TestParamInfo<EngineRow>& info) {
                             return std::string(info.param.driverId) + (info.index % 2 ? "_" : "");
                         });

TEST(LogDialect, FlagAndCounterTextsAsSent)
{
    std::unique_ptr<TDtmGnLibre> dtm(TDataModule::Create<TDtmGnLibre>(nullptr));
    TSQLMonitor monitor(false);
    // No DriverID is set here; the session statements expected below show that the module's
    // database is declared for SQL Server.
    SDatabase* db = dtm->DBGnLibre();
    db->Params().SetValues(QStringLiteral("SERVER"), QStringLiteral("192.0.2.10"));
    db->Params().SetValues(QStringLiteral("PASSWORD"), QStringLiteral("secreto"));
    db->SetMonitor(&monitor);
    auto logDb = recorder(QStringLiteral("MSSQL"), monitor);
    dtm->gSmCodigoEmpresa = 2;
    const QString file = QDir(gnlibretest::testDir()).filePath(QStringLiteral("f.txt"));
    dtm->InicBanderas(file, logDb.get(), QStringLiteral("ADMIN"), gnlibretest::D(2026, 1, 2));
    // Starting the journal sends nothing; the connection's session statements appear only with the
    // first flag.
    EXPECT_TRUE(monitor.Texts().isEmpty());
    dtm->GenerarBandera(QStringLiteral("hola"));
    const QString flagInsert = QStringLiteral(
        "INSERT INTO GN_DLOGF(ACT_USUA, ACT_HORA, ACT_ESTA,                      COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG,"
        "                      FEC_PROC, RMT_FLAG, TXT_FLAG )               VALUES(:PSTACT_USUA, :PDTACT_HORA,"
        "                      :PSTACT_ESTA, :PSMCOD_EMPR,                      :PINRMT_LOGP,"
        "                                    :PSTCOD_USUA, :PSTCOD_PROG,                      :PDTFEC_PROC, :PINRMT_FLAG,"
        "                      :PSTTXT_FLAG ) ");
    // Guards the literal above: a blank lost while editing its long runs would otherwise look like
    // a fault of the module.
    ASSERT_EQ(flagInsert.size(), 445);
    // The order shows how a flag gets its number: the counter is read, and as no row comes back,
    // the highest flag is looked up and a counter row inserted. Only then is the flag written.
    EXPECT_EQ(monitor.Texts(),
              (QStringList{"SET NOCOUNT OFF", "SET DATEFORMAT dmy",
                           " SELECT RMT_MAXI  FROM GN_CORMT  WHERE (COD_EMPR = :P_COD_EMPR) AND  (UPPER (NOM_TABL) = "
                           "UPPER (:P_NOM_TABL)) ",
                           " SELECT MAX(RMT_FLAG) AS SECUENCIAL  FROM GN_DLOGF  WHERE (COD_EMPR = :P_COD_EMPR) ",
                           " INSERT INTO GN_CORMT  VALUES (:P_COD_EMPR, UPPER (:P_NOM_TABL), :P_RMT_MAXI) ", flagInsert}));
    dtm->CerrarBanderas(0, 0);
}

} // namespace
