// Providers through the module's own client dataset, on both paths: the module's lookups with
// their parameters, the server's own statements, refusals, and the command text kept in step
// with the SQL lines as the report chooser uses them.
#include "ServerTestSupport.h"

#include "data/TField.h"
#include "remote/SClientDataSet.h"
#include "rtl/DateTime.h"

using namespace servertest;

namespace {

// One input parameter of a query as the tables below write it; dataset() turns it into a ptInput
// parameter of that name, type and value.
struct P {
    const char* name;
    TFieldType type;
    Variant value;
};

// Starts each test with one open connection, already logged in as DEMO for company 1, so a test
// body only builds datasets and opens them.
class ServerProviderTest : public ServerPathTest {
protected:
    void SetUp() override
    {
        ServerPathTest::SetUp();
        m_conn = &connect();
        login(m_conn->AppServer());
    }

    // Returns the dataset still closed, so the query runs at the caller's Open() and a refusal is
    // thrown there, where the test can catch it. It has no owner component; the unique_ptr alone
    // frees it.
    std::unique_ptr<SClientDataSet> dataset(const char* provider, const QString& text = QString(), const std::vector<P>& params = {})
    {
        auto ds = std::make_unique<SClientDataSet>(nullptr);
        ds->SetRemoteServer(m_conn);
        ds->SetProviderName(QString::fromLatin1(provider));
        ds->SetCommandText(text);
        for (const P& p : params)
            ds->Params().CreateParam(p.type, QString::fromLatin1(p.name), ptInput).SetValue(p.value);
        return ds;
    }

    // Borrowed: the base fixture's m_connections owns it and frees it in TearDown. Datasets that
    // point to it are locals of the test body, so they are gone before the connection is.
    SDCOMConnection* m_conn = nullptr;
};

// Opens one dataset per row and compares the record count, then the type and value of one field.
// Rows with a text send the module's SQL; rows without one name only the provider and its
// parameters.
TEST_P(ServerProviderTest, LookupsAnswerTheirRowsWithDeclaredColumns)
{
    struct Row {
        const char* provider;
        const char* text;   // nullptr: the server's own statement
        // Names must match the markers in the text where one is given, such as CODEMPR for
        // :CODEMPR.
        std::vector<P> params;
        int rows;
        // May be nullptr when the row expects no records, since there is then no first row to
        // read.
        const char* field;  // checked on the first row
        TFieldType type;
        Variant value;
    };
    // The texts keep their CR LF line ends and their mixed case, so both must pass the server's
    // check. The nit_bene row expects a null value that still has type ftFloat. The last two rows
    // differ only in the program code: null finds 2 records, "vnmliqui" finds 1, whose stored code
    // is "VNmLiqui", so case does not count in that match.
    const Row rows[] = {
        {"DtsPNmCtaCo", "select cod_empr, cod_cuen, nom_cuen\r\nfrom nm_sapcn\r\nwhere cod_empr = :CODEMPR\r\n",
         {{"CODEMPR", ftSmallint, Variant(2)}}, 22, "cod_empr", ftSmallint, Variant(2)},
        {"DtsPNmConce", "select *\r\nfrom nm_conce\r\nwhere cod_empr = :CODEMPR\r\n", {{"CODEMPR", ftSmallint, Variant(1)}}, 16,
         "nom_conc", ftString, Variant(QStringLiteral("Sueldo básico"))},
        {"DtsPNmEntid", "select cod_enti, nom_enti\r\nfrom nm_entid\r\nwhere cod_empr = :CODEMPR\r\n  and cod_sucu = 0\r\n",
         {{"CODEMPR", ftSmallint, Variant(1)}}, 10, "cod_enti", ftSmallint, Variant(1)},
        {"DtsPGnNivel1", "select cod_nive, nom_nive\r\nfrom gn_nivel\r\nwhere cod_empr = :CODEMPR\r\n   and num_nive = 1\r\n",
         {{"CODEMPR", ftSmallint, Variant(1)}}, 3, "nom_nive", ftString, Variant(QStringLiteral("Regional Norte"))},
        {"DtsPNmSapre",
         "SELECT TIP_RELA, COD_EMPL, TIP_ENTI, COD_ENTI, COD_TERC\r\nFROM NM_SAPRE\r\nWHERE COD_EMPR = :CODEMPR\r\nAND COD_TERC = "
         ":CODTERC\r\n",
         {{"CODEMPR", ftSmallint, Variant(1)}, {"CODTERC", ftString, Variant(QStringLiteral("7000001005"))}}, 1, "TIP_ENTI",
         ftString, Variant(QStringLiteral("EPS"))},
        {"DtsPNmBepro", "select nit_bene\r\nfrom nm_bepro\r\nwhere cod_empr = :codempr\r\n  and cod_prov = :codprov\r\n",
         {{"codempr", ftSmallint, Variant(1)}, {"codprov", ftSmallint, Variant(4)}}, 1, "nit_bene", ftFloat, Variant::Null()},
        // The server's own statements.
        {"DtsGnEmpre", nullptr, {{"PSM_COD_EMPR", ftSmallint, Variant(1)}}, 1, "INI_EMPR", ftString, Variant(QStringLiteral("IAS"))},
        {"DtsPNmCtaCo2", nullptr,
         {{"P_COD_EMPR", ftSmallint, Variant(1)}, {"P_COD_CUEN", ftString, Variant(QStringLiteral("5105060000      "))}}, 1,
         "NOM_CUEN", ftString, Variant(QStringLiteral("Sueldos"))},
        {"DtsPNmConce2", nullptr, {{"P_COD_EMPR", ftSmallint, Variant(1)}, {"P_COD_CONC", ftSmallint, Variant(999)}}, 0, nullptr,
         ftUnknown, Variant()},
        {"DtsPNmEntid3", nullptr, {{"P_COD_EMPR", ftSmallint, Variant(1)}, {"P_COD_ENTI", ftSmallint, Variant(12)}}, 1, "nom_enti",
         ftString, Variant(QStringLiteral("Protección Pensiones y Cesantías"))},
        {"DtsPGnTerce", nullptr, {{"P_COD_EMPR", ftSmallint, Variant(1)}, {"P_COD_TERC", ftFloat, Variant(800130907.0)}}, 1,
         "NOM_TERC", ftString, Variant(QStringLiteral("Salud Total EPS"))},
        // An unassigned program code reads every program of the log session.
        {"DtsPGnDloge", nullptr,
         {{"PSM_COD_EMPR", ftSmallint, Variant(1)}, {"PIN_RMT_LOGP", ftInteger, Variant(1)}, {"PST_COD_PROG", ftString, Variant::Null()}},
         2, "RMT_ERRO", ftInteger, Variant(1)},
        {"DtsPGnDloge", nullptr,
         {{"PSM_COD_EMPR", ftSmallint, Variant(1)}, {"PIN_RMT_LOGP", ftInteger, Variant(1)},
          {"PST_COD_PROG", ftString, Variant(QStringLiteral("vnmliqui"))}},
         1, "COD_PROG", ftString, Variant(QStringLiteral("VNmLiqui"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.provider);
        // A null text becomes an empty command text, which these providers answer with their own
        // statement. DtsPTemporal, in the refusal test below, has none and fails on the same
        // input.
        auto ds = dataset(row.provider, row.text ? QString::fromUtf8(row.text) : QString(), row.params);
        ASSERT_NO_THROW(ds->Open());
        EXPECT_EQ(ds->RecordCount(), row.rows);
        // Concept 999 yields 0 records, so there is nothing to compare beyond the count.
        if (!row.field || row.rows == 0)
            continue;
        // Open() leaves the dataset on its first record, so no First() is needed.
        const TField* f = ds->FieldByName(QString::fromLatin1(row.field));
        // SQLite keeps integers in one storage class whatever their width, so ftSmallint cannot be
        // told from the stored value; it has to come from the column's declaration.
        EXPECT_EQ(f->DataType(), row.type);
        EXPECT_EQ(f->Value(), row.value);
    }
}

// Reads the record of company 2 while the session is logged in to company 1: the company comes
// from the parameter.
TEST_P(ServerProviderTest, CompanyRecordCarriesItsLogoAndTypes)
{
    auto ds = dataset("DtsGnEmpre", QString(), {{"PSM_COD_EMPR", ftSmallint, Variant(2)}});
    ds->Open();
    // Stops here on a wrong count, because the field checks below need a current record.
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_EMPR"))->AsString(), QStringLiteral("Comercializadora del Valle Ltda."));
    // Size is the declared width of the column, not the length of the value, which has 32
    // characters.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_EMPR"))->Size(), 80);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NIT_EMPR"))->DataType(), ftFloat);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BMP_REPO"))->DataType(), ftBlob);
    // The eight bytes of the PNG signature include a CR LF pair and a byte above 127, so a blob
    // that went through a text conversion on the way would not match.
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("BMP_REPO"))->Value().ToBytes().startsWith("\x89PNG\r\n\x1a\n"));
}

// Each row must fail at Open() with exactly the given message, leave the dataset closed and leave
// the table's line count as it was. The end of the test shows the opposite case, a text that looks
// refusable but is a plain SELECT.
TEST_P(ServerProviderTest, RefusesWhatIsNotOneReadOnlySelect)
{
    struct Row {
        const char* provider;
        const char* text;
        // The whole message, provider name included, not a fragment of it.
        const char* error;
    };
    // Some rows also fix which check answers first. DtsPNada gets a valid SELECT, so the missing
    // provider is what is reported. The two texts with comments also hold a semicolon, yet the
    // answer is about the comment, not about a second statement. Table and function names outside
    // the allowed reach are quoted back as the text wrote them.
    const Row rows[] = {
        {"DtsPNada", "SELECT 1", "El servidor de aplicaciones no tiene el proveedor \"DtsPNada\""},
        {"DtsPTemporal", "", "El proveedor \"DtsPTemporal\" necesita el texto de la consulta"},
        {"DtsPTemporal", "DELETE FROM NM_SAPMC",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: Solo se admite una consulta SELECT"},
        {"DtsPNmMovto", "UPDATE NM_SAPMC SET VAL_TRAN = 0",
         "El proveedor \"DtsPNmMovto\" rechaza la consulta: Solo se admite una consulta SELECT"},
        {"DtsPTemporal", "SELECT 1; DELETE FROM NM_SAPMC",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta debe ser una sola sentencia"},
        {"DtsPTemporal", "SELECT * FROM NM_SAPMC /* ; */ WHERE 1 = 1",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta no puede llevar comentarios"},
        {"DtsPTemporal", "SELECT * FROM NM_SAPMC --\r\n; DELETE FROM NM_SAPMC",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta no puede llevar comentarios"},
        {"DtsPTemporal", "SELECT * INTO COPIA FROM NM_SAPMC",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta solo puede leer: \"INTO\" no está admitido"},
        {"DtsPTemporal", "select cod_usua, pas_hash from gn_usuar",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta nombra \"gn_usuar\", que no está a su alcance"},
        {"DtsPTemporal", "SELECT name FROM sqlite_master",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta nombra \"sqlite_master\", que no está a su alcance"},
        {"DtsPTemporal", "SELECT set_config('search_path', 'otro', false)",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta nombra \"set_config\", que no está a su alcance"},
        {"DtsPTemporal", "SELECT * FROM NM_SAPMC WHERE OBS_ERVA = 'sin cerrar",
         "El proveedor \"DtsPTemporal\" rechaza la consulta: La consulta tiene un texto sin cerrar"},
    };
    // Taken before the refusals and compared after them, to show that no DELETE in the table took
    // effect.
    const int lines = count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto ds = dataset(row.provider, QString::fromLatin1(row.text));
        try {
            ds->Open();
            // Reached only if Open() did not throw. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "opened";
        } catch (const EDatabaseError& e) {
            // The messages hold accented letters and are read as UTF-8; the query texts are plain
            // ASCII, for which Latin-1 gives the same result.
            EXPECT_EQ(e.Message(), QString::fromUtf8(row.error));
        }
        EXPECT_FALSE(ds->Active());
    }
    EXPECT_EQ(count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")), lines);

    // Separators and markers inside a literal are only text; the parameter outside it is bound.
    auto ds = dataset("DtsPTemporal",
                      QStringLiteral("select obs_erva from nm_sapmc where obs_erva <> 'x; DELETE FROM NM_SAPMC -- :E' "
                                     "and cod_empr = :E"),
                      {{"E", ftSmallint, Variant(2)}});
    ds->Open();
    // The literal equals no stored remark, so the condition on obs_erva should drop nothing. In
    // SQL a null compared with <> is not true, so this also relies on company 2 having no null
    // remarks in the demo data.
    EXPECT_EQ(ds->RecordCount(), count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 2")));
    // The connection stays usable after the refusals, and the database writable for the server.
    Variant program(kProgram);
    EXPECT_EQ(m_conn->AppServer().Invoke(QStringLiteral("ActualizarSalidas"), program), 0);
}

// The base SELECT of the movement, one string per line and without WHERE, so that the test can
// append conditions, grouping and order.
const QStringList kMovement = {
    QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI,"), QStringLiteral("       CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,"),
    QStringLiteral("       TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN,"), QStringLiteral("       NAT_TRAN, OBS_ERVA"),
    QStringLiteral("FROM NM_SAPMC")};

// Changes the query in turn through SetSQLLines, SetCommandText and SQL(), and checks through the
// other side or through the records that each change arrived.
TEST_P(ServerProviderTest, CommandTextAndSqlLinesStayInStep)
{
    auto movto = dataset("DtsPNmMovto");
    movto->SetSQLLines(kMovement);
    // The joined form of the lines, kept because every later text is built on it.
    const QString design = movto->CommandText();
    movto->Open();
    // All lines that freshServer() generates by default, across both companies.
    EXPECT_EQ(movto->RecordCount(), 120);
    EXPECT_EQ(movto->FieldByName(QStringLiteral("FEC_PROC"))->DataType(), ftDateTime);
    EXPECT_EQ(movto->FieldByName(QStringLiteral("COD_CONC"))->DataType(), ftInteger);
    EXPECT_EQ(movto->FieldByName(QStringLiteral("VAL_TRAN"))->DataType(), ftFloat);
    int y, m, d;
    DecodeDate(movto->FieldByName(QStringLiteral("FEC_PROC"))->AsDateTime(), y, m, d);
    EXPECT_EQ(y, 2026);
    // Process dates are month ends: for June the day must be 30, for July 31.
    EXPECT_EQ(d, QDate(y, m, 1).daysInMonth());
    movto->Close();

    // A selection as the query-by-example control writes it, then the chooser's order line.
    movto->SetCommandText(design + QStringLiteral("WHERE COD_EMPR = 1 AND FEC_PROC >= '2026-07-01'"));
    // Added through the line list after the text was set as a whole; the next Open() must send
    // both parts.
    movto->SQL().Add(QStringLiteral(" order by cod_cuen"));
    movto->Open();
    const int selected = count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1 AND FEC_PROC >= '2026-07-01'"));
    // With nothing selected, the count would still agree and the loop below would check no order
    // at all.
    ASSERT_GT(selected, 0);
    EXPECT_EQ(movto->RecordCount(), selected);
    // Starts empty, which sorts before or equal to any account, so the first record passes.
    QString last;
    for (movto->First(); !movto->Eof(); movto->Next()) {
        const QString account = movto->FieldByName(QStringLiteral("COD_CUEN"))->AsString();
        EXPECT_LE(last, account);
        last = account;
    }

    // The grouped text the chooser builds for the report by concept.
    auto grouped = dataset("DtsPNmMovto2");
    // Groups by all fourteen selected columns, so a group stands for one line as long as no two
    // lines agree in every column. The count below, made without grouping, depends on that.
    grouped->SetCommandText(design + QStringLiteral("WHERE COD_EMPR = 1") + QStringLiteral(" AND  TIP_CONT = 'N'") +
                            QStringLiteral(" GROUP BY COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, ") +
                            QStringLiteral(" CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, ") +
                            QStringLiteral(" TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, ") + QStringLiteral(" NAT_TRAN, OBS_ERVA ") +
                            QStringLiteral(" ORDER BY COD_CONC, COD_CUEN "));
    grouped->Open();
    EXPECT_EQ(grouped->RecordCount(), count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1 AND TIP_CONT = 'N'")));
    for (grouped->First(); !grouped->Eof(); grouped->Next())
        EXPECT_EQ(grouped->FieldByName(QStringLiteral("TIP_CONT"))->AsString(), QStringLiteral("N"));

    // Cleared lines and the design text back: the whole movement again.
    movto->Close();
    movto->SQL().Clear();
    // Clearing the lines must empty the command text too, not just the list.
    EXPECT_TRUE(movto->CommandText().isEmpty());
    movto->SetCommandText(design);
    // The way back, from text to lines: the final line break of the text must not produce a sixth,
    // empty line.
    EXPECT_EQ(movto->SQLLines(), kMovement);
    movto->Open();
    EXPECT_EQ(movto->RecordCount(), 120);
}

// Without this the TEST_P bodies above would have no parameter to run with. Each one now runs
// twice, with the path as the end of its name.
SERVER_PATHS(ServerProviderTest);

} // namespace
