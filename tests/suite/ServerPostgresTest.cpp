// The server on PostgreSQL: the same schema, login, providers, deletions and refusals as on
// SQLite, on the server the test command starts (skipped, saying why, where none runs).
#include "PostgresServerSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"

#include <QCryptographicHash>

using namespace servertest;

namespace {

// Gives each test its own PostgreSQL schema filled with generated demo data, then acts as a client
// would: it logs in, opens datasets through named providers and invokes server methods. SetUp must
// fill the schema and make its configuration current before a connection opens, because servers
// take their database from there; TearDown drops the schema. The first test repeats its reads
// in-process and over loopback, while the second opens free query texts as a user cut down to one
// company. The exec and count helpers use the fixture's configuration directly, which gives
// expected figures that do not pass through the client connection.
class ServerPostgresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        m_config = pgServer(why);
        // pgServer reports through this text: empty means the configuration is usable. The skip
        // returns from SetUp, so no schema is made.
        if (!why.isEmpty())
            GTEST_SKIP() << "PostgreSQL test server not reachable: " << why.toStdString();
        // A schema of its own, so that parallel tests do not meet.
        m_config.Schema = QStringLiteral("srv_") +
                          QString::fromLatin1(QCryptographicHash::hash(testKey().toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
        // The name derives from testKey(), so a repeated key meets the schema an interrupted run
        // left behind; dropping it first gives a clean start. "srv_" and 16 hex digits make 20
        // characters, well within PostgreSQL's 63-byte limit for names.
        dropPgSchema(m_config);
        TServerDatabase db(m_config);
        TDemoDataGenerator::Generate(db, {2, 200, 1, kPassword});
        TServerConfig::SetCurrent(m_config);
        TVNmZalpoServer::EnsureRegistered();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped or failed SetUp too, so this call must cope
        // with a schema that was never created.
        dropPgSchema(m_config);
    }

    TServerConfig m_config;
};

TEST_F(ServerPostgresTest, ServesTheModuleAsOnSQLite)
{
    TRemoteServerHost host;
    // Port 0 lets the system choose a free port, read back below with Port(). The host is declared
    // outside the loop so that it outlives the connection using it.
    host.Start(QHostAddress(QHostAddress::LocalHost), 0);
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "loopback" : "in-process");
        SDCOMConnection conn(nullptr);
        conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        // Without a computer name the connection stays in-process; with one it goes through the
        // host. The choice has to be made before Open.
        if (remote)
            conn.SetComputerName(QStringLiteral("127.0.0.1:%1").arg(host.Port()));
        conn.Open();
        const Variant answer = login(conn.AppServer(), 2);
        ASSERT_TRUE(answer.IsArray());
        EXPECT_EQ(answer[0].ToString(), QStringLiteral("PG"));
        EXPECT_EQ(answer[11].ToString(), QStringLiteral("2ANNNNS"));

        // Column names come back in the schema's spelling, with its types and sizes.
        SClientDataSet accounts(nullptr);
        accounts.SetRemoteServer(&conn);
        accounts.SetProviderName(QStringLiteral("DtsPNmCtaCo"));
        accounts.SetCommandText(QStringLiteral("select cod_empr, cod_cuen, nom_cuen\r\nfrom nm_sapcn\r\nwhere cod_empr = :CODEMPR\r\n"));
        accounts.Params().CreateParam(ftSmallint, QStringLiteral("CODEMPR"), ptInput).SetAsSmallInt(2);
        accounts.Open();
        EXPECT_EQ(accounts.RecordCount(), 22);
        // PostgreSQL folds unquoted names to lower case, so the upper-case spelling has to be
        // restored on the way back. The lookups below pass lower-case names and must still find
        // the fields.
        EXPECT_EQ(accounts.FieldDefs().Items(0).Name, QStringLiteral("COD_EMPR"));
        EXPECT_EQ(accounts.FieldByName(QStringLiteral("cod_empr"))->DataType(), ftSmallint);
        EXPECT_EQ(accounts.FieldByName(QStringLiteral("nom_cuen"))->Size(), 60);

        SClientDataSet logLines(nullptr);
        logLines.SetRemoteServer(&conn);
        logLines.SetProviderName(QStringLiteral("DtsPGnDloge"));
        logLines.Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetAsSmallInt(1);
        logLines.Params().CreateParam(ftInteger, QStringLiteral("PIN_RMT_LOGP"), ptInput).SetAsInteger(1);
        // Created but given no value: the provider's own query must accept this parameter unset
        // and still return both lines.
        logLines.Params().CreateParam(ftString, QStringLiteral("PST_COD_PROG"), ptInput);
        logLines.Open();
        EXPECT_EQ(logLines.RecordCount(), 2);
        EXPECT_EQ(logLines.FieldByName(QStringLiteral("FEC_PROC"))->DataType(), ftDateTime);

        // The chooser's grouped query, as PostgreSQL reads GROUP BY.
        SClientDataSet grouped(nullptr);
        grouped.SetRemoteServer(&conn);
        grouped.SetProviderName(QStringLiteral("DtsPNmMovto2"));
        // PostgreSQL rejects a selected column that is neither grouped nor aggregated, unless it
        // depends on a grouped key. All 14 selected columns are therefore repeated in GROUP BY,
        // which here only removes duplicate rows.
        grouped.SetCommandText(QStringLiteral(
            "SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,\r\n       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,\r\n       TIP_CONT, "
            "TIP_MANO, NIT_TERC, VAL_TRAN,\r\n       NAT_TRAN, OBS_ERVA\r\nFROM NM_SAPMC\r\nWHERE COD_EMPR = 1 AND  TIP_CONT = 'S' "
            "GROUP BY COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,  CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,  TIP_CONT, TIP_MANO, "
            "NIT_TERC, VAL_TRAN,  NAT_TRAN, OBS_ERVA  ORDER BY COD_CONC, COD_CUEN "));
        grouped.Open();
        EXPECT_GT(grouped.RecordCount(), 0);

        // What the keyword check lets through still runs under the client role, which may not
        // touch a sequence.
        for (const auto& [text, why] : {std::pair{"DELETE FROM NM_SAPMC", "Solo se admite una consulta SELECT"},
                                        std::pair{"SELECT nextval('gn_dloge_rmt_erro_seq')", "permission denied for sequence"}}) {
            SClientDataSet bad(nullptr);
            bad.SetRemoteServer(&conn);
            bad.SetProviderName(QStringLiteral("DtsPTemporal"));
            bad.SetCommandText(QString::fromLatin1(text));
            try {
                bad.Open();
                // Reached only when Open did not throw, so a text that slips through fails the
                // test.
                ADD_FAILURE() << text;
            } catch (const EDatabaseError& e) {
                // A partial match, because PostgreSQL adds the sequence's name after these words.
                EXPECT_TRUE(e.Message().contains(QLatin1String(why))) << e.Message().toStdString();
            }
        }
        // Closing first forces a new query. After an error PostgreSQL refuses further statements
        // until the transaction is rolled back, so the reopening succeeds only if the server ended
        // the failed one.
        accounts.Close();
        accounts.Open();   // the connection is still usable after the refused transaction
        EXPECT_EQ(accounts.RecordCount(), 22);

        Variant in = Variant::ArrayOf({Variant(169), Variant(76), Variant(1)}), out, error{QString()};
        // Fatal, so that out is not indexed after a refused call, which would leave it without the
        // expected array.
        ASSERT_EQ(conn.AppServer().Invoke(QStringLiteral("DiviPol"), in, out, error), 0);
        EXPECT_EQ(out[2].ToString(), QStringLiteral("Cali"));
    }

    // The deletion comes after the loop, so both passes read the same undisturbed data.
    SDCOMConnection conn(nullptr);
    conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    conn.Open();
    login(conn.AppServer());
    // The text comes first, then its values in the order the placeholders appear: company 1, log
    // 1, "DEMO", "VNMZALPO". The last two are compared through UPPER and RTRIM, so case and
    // trailing blanks do not matter.
    Variant in = Variant::ArrayOf(
                {Variant(QStringLiteral(" DELETE FROM GN_LOGPR  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    "
                                        "AND (UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND "
                                        "(UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ")),
                 Variant(qint16(1)), Variant(1), Variant(QStringLiteral("DEMO")), Variant(QStringLiteral("VNMZALPO"))}),
            out, error{QString()};
    EXPECT_EQ(conn.AppServer().Invoke(QStringLiteral("EjecutarSQL"), in, out, error), 0) << error.ToString().toStdString();
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM GN_LOGPR")), 0);
}

TEST_F(ServerPostgresTest, ClientTextsRunUnderTheClientRoleWithTheUsersCompaniesOnly)
{
    // Leaves DEMO with company 1 only. It runs before the login, so the reduced rights hold
    // whenever the server reads them.
    exec(m_config, QStringLiteral("DELETE FROM GN_UEMPR WHERE COD_USUA = 'DEMO' AND COD_EMPR <> 1"));
    SDCOMConnection conn(nullptr);
    conn.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    conn.Open();
    login(conn.AppServer());
    // Returns the error text on refusal and the row count as text otherwise, so one comparison
    // covers both outcomes: "1" means a single row came back. Both returns must stay QString for
    // the lambda's type to be deduced.
    auto open = [&](const QString& text) {
        SClientDataSet ds(nullptr);
        ds.SetRemoteServer(&conn);
        ds.SetProviderName(QStringLiteral("DtsPTemporal"));
        ds.SetCommandText(text);
        try {
            ds.Open();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString::number(ds.RecordCount());
    };
    // Tables the role was not granted: the database refuses, whatever the spelling.
    for (const char* text : {"SELECT COD_USUA, PAS_HASH FROM \"gn_usuar\"", "SELECT * FROM \"gn_sesio\"",
                             "SELECT * FROM \"gn_uempr\"", "SELECT * FROM \"gn_notas\""}) {
        // In quotes, the lower-case name is the very table that unquoted GN_USUAR folds to, so a
        // check on the usual spelling alone would miss it.
        const QString why = open(QString::fromLatin1(text));
        EXPECT_TRUE(why.startsWith(QStringLiteral("La consulta lee algo que no está a su alcance")) ||
                    why.contains(QStringLiteral("no está a su alcance")))
            << text << ": " << why.toStdString();
    }
    // A text with no company condition sees company 1 only.
    EXPECT_EQ(open(QStringLiteral("SELECT COD_EMPR FROM NM_SAPMC")),
              QString::number(count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1"))));
    // The demo data also holds company 2, as the first test's login shows, so one row proves the
    // restriction reaches the company table itself.
    EXPECT_EQ(open(QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE")), QStringLiteral("1"));
    // The company restriction must not hide shared tables such as the countries.
    EXPECT_EQ(open(QStringLiteral("SELECT NOM_PAIS FROM GN_PAISE WHERE COD_PAIS = 169")), QStringLiteral("1"));
}

} // namespace
