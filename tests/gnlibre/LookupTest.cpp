// The political-division look-ups and the requery of a client dataset, against the suite's
// application server on a fresh SQLite file, reached in-process through SDCOMConnection.
#include "GnLibreTestSupport.h"

#include "common/TestSupport.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TServerRegistry.h"
#include "rtl/Exception.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Given to the generator and sent again by connect(); the login fails if the two differ.
const QString kPassword = QStringLiteral("clave gnlibre 3");

// Countries and divisions of the fixture; code 0 rows exist on purpose (the filters hide them).
const char* const kRows[] = {
    "DELETE FROM GN_DIVIP",
    "DELETE FROM GN_PAISE",
    "INSERT INTO GN_PAISE (COD_PAIS, NOM_PAIS, ABR_PAIS, IND_PAIS, COD_MONE) VALUES (0, 'SIN PAIS', 'NN', 0, 0)",
    "INSERT INTO GN_PAISE (COD_PAIS, NOM_PAIS, ABR_PAIS, IND_PAIS, COD_MONE) VALUES (169, 'COLOMBIA', 'COL', 57, 1)",
    "INSERT INTO GN_PAISE (COD_PAIS, NOM_PAIS, ABR_PAIS, IND_PAIS, COD_MONE) VALUES (862, 'VENEZUELA', 'VEN', 58, 2)",
    "INSERT INTO GN_DIVIP VALUES (169, 0, 0, 0, 'SIN DEPARTAMENTO')",
    "INSERT INTO GN_DIVIP VALUES (169, 5, 0, 0, 'ANTIOQUIA')",
    "INSERT INTO GN_DIVIP VALUES (169, 5, 1, 0, 'MEDELLIN')",
    "INSERT INTO GN_DIVIP VALUES (169, 5, 1, 3, 'EL POBLADO')",
    "INSERT INTO GN_DIVIP VALUES (169, 11, 0, 0, 'BOGOTA D.C.')",
    "INSERT INTO GN_DIVIP VALUES (169, 11, 1, 0, 'BOGOTA')",
    "INSERT INTO GN_DIVIP VALUES (862, 5, 0, 0, 'CARABOBO')",
};

// Each test has a fresh server file with the rows of kRows, a module whose look-ups are still
// closed, and a logged-in connection. Tests change the server's tables through exec(), past the
// module, to tell loaded data from stored data.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TVNmZalpoServer::EnsureRegistered();
        m_config.Driver = QStringLiteral("SQLite");
        m_config.Database = QDir(gnlibretest::testDir()).filePath(QStringLiteral("server.db"));
        TServerDatabase db(m_config);
        TDemoDataGenerator::Generate(db, {1, 0, 1, kPassword});
        // Runs after the generator because its first statements delete the countries and divisions
        // already there.
        for (const char* sql : kRows)
            db.Exec(QString::fromLatin1(sql));
        // The connection names only the server class; the current configuration leads that server
        // to this file.
        TServerConfig::SetCurrent(m_config);
        m_dtm.reset(TDataModule::Create<TDtmGnLibre>(nullptr));
        m_conn = connect();
    }

    // A connection whose session has logged in, as the module's window does.
    std::unique_ptr<SDCOMConnection> connect(bool logIn = true)
    {
        auto conn = std::make_unique<SDCOMConnection>(nullptr);
        conn->SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
        conn->Open();
        // Leaves the connection open but without a session, for the test of a refused load.
        if (!logIn)
            return conn;
        TAppServer& server = conn->AppServer();
        Variant user(QString::fromLatin1(TDemoDataGenerator::DemoUser)), password(kPassword), datum, error;
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return without a value, which a
        // function with a result cannot do.
        EXPECT_EQ(server.Invoke(QStringLiteral("MenuLogin"), user, password, datum, error), 0) << error.ToString().toStdString();
        // The datum from MenuLogin goes first, so the two calls cannot change places.
        Variant request = VarArrayOf({datum, user, QString(), QStringLiteral("A"), 1,
                                      QString::fromLatin1(TDemoDataGenerator::Program), QStringLiteral("127.0.0.1"),
                                      QStringLiteral("TCP")});
        Variant answer = Variant::CreateArray(0, -1);
        // Cleared so that a printed text belongs to this second call.
        error = Variant(QString());
        EXPECT_EQ(server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error), 0) << error.ToString().toStdString();
        return conn;
    }

    // Writes straight to the file with a connection of its own, so datasets already loaded in the
    // module do not notice the change.
    void exec(const QString& sql)
    {
        TServerDatabase db(m_config);
        db.Exec(sql);
    }

    struct Names {
        QString pais, dpto, mpio, loca;
    };
    // The four names start empty, so an expected "" covers both a name set to empty and one left
    // alone.
    Names lookUp(SDCOMConnection* conn, const Variant& pais, const Variant& dpto, const Variant& mpio, const Variant& loca)
    {
        Names n;
        m_dtm->LocalQuerys(conn, pais, dpto, mpio, loca, n.pais, n.dpto, n.mpio, n.loca);
        return n;
    }

    TServerConfig m_config;
    std::unique_ptr<TDtmGnLibre> m_dtm;
    std::unique_ptr<SDCOMConnection> m_conn;
};

// Checks the look-ups before first use: texts, filters and labels come with the module, while
// connection and data are still absent.
TEST_F(ServerFixture, LookUpDatasetsAreDeclaredInTheResource)
{
    struct Row { SClientDataSet* dataset; const char* text; const char* filter; };
    const Row rows[] = {
        {m_dtm->QryPais(), "select * from gn_paise", "cod_pais > 0"},
        {m_dtm->QryDpto(), "select  cod_pais,cod_dpto,nom_mpio from gn_divip where  cod_mpio =  0", "cod_dpto > 0"},
        {m_dtm->QryMpio(), "select   cod_pais,cod_dpto,cod_mpio,nom_mpio from gn_divip where   cod_mpio  >  0 and cod_loca = 0",
         "cod_mpio > 0"},
        {m_dtm->QryLoca(), "select cod_pais,cod_dpto,cod_mpio,cod_loca,nom_mpio from gn_divip where cod_loca > 0", "cod_loca > 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dataset->Name().toStdString());
        // The command text is kept as lines, so it ends with a line break that the literals above
        // lack.
        EXPECT_EQ(r.dataset->CommandText(), QString::fromLatin1(r.text) + QStringLiteral("\r\n"));
        EXPECT_EQ(r.dataset->Filter(), QString::fromLatin1(r.filter));
        // The filter must be switched on as well as set; otherwise the code 0 rows would be found.
        EXPECT_TRUE(r.dataset->Filtered());
        EXPECT_EQ(r.dataset->Company(), 0);
        EXPECT_FALSE(r.dataset->SAuditFields());
        EXPECT_EQ(r.dataset->RemoteServer(), nullptr);
        EXPECT_FALSE(r.dataset->Active());
    }
    // The datasets are closed here, so these fields belong to the module and do not come from an
    // answer of the server.
    EXPECT_EQ(m_dtm->QryPais()->FieldByName(QStringLiteral("nom_pais"))->DisplayLabel(), QStringLiteral("Nombre Pais"));
    // Departments are the divisions with cod_mpio 0, so their name arrives in nom_mpio and only
    // the label tells them apart.
    EXPECT_EQ(m_dtm->QryDpto()->FieldByName(QStringLiteral("nom_mpio"))->DisplayLabel(), QStringLiteral("Nombre Departamento"));
}

TEST_F(ServerFixture, NamesOfEveryLevel)
{
    const Variant null = Variant::Null();
    // The codes to look up, followed by the name expected at each level.
    struct Row { const char* name; Variant pais, dpto, mpio, loca; const char *ePais, *eDpto, *eMpio, *eLoca; };
    // An absent locality, Null or 0, gives an empty name, while a code without a row, such as
    // 169/5/1/9, gives "NO EXISTE". The upper levels have no such exception: 0 gives "NO EXISTE"
    // there. A row is matched with the codes above it: 862/5 is CARABOBO, but 862/5/1 has no
    // municipality even though 169/5/1 does.
    const Row rows[] = {
        {"all found", 169, 5, 1, 3, "COLOMBIA", "ANTIOQUIA", "MEDELLIN", "EL POBLADO"},
        {"locality null", 169, 11, 1, null, "COLOMBIA", "BOGOTA D.C.", "BOGOTA", ""},
        {"locality zero", 169, 11, 1, 0, "COLOMBIA", "BOGOTA D.C.", "BOGOTA", ""},
        {"locality missing", 169, 5, 1, 9, "COLOMBIA", "ANTIOQUIA", "MEDELLIN", "NO EXISTE"},
        // Code 0 rows are on the server, but the filters hide them.
        {"zero codes", 0, 0, 0, null, "NO EXISTE", "NO EXISTE", "NO EXISTE", ""},
        {"department zero", 169, 0, 0, 0, "COLOMBIA", "NO EXISTE", "NO EXISTE", ""},
        // Each level is searched on its own, with the codes given.
        {"country missing", 999, 5, 1, 3, "NO EXISTE", "NO EXISTE", "NO EXISTE", "NO EXISTE"},
        {"same department elsewhere", 862, 5, 1, null, "VENEZUELA", "CARABOBO", "NO EXISTE", ""},
        {"codes of other widths", qint16(169), qint64(5), 1.0, quint8(3), "COLOMBIA", "ANTIOQUIA", "MEDELLIN", "EL POBLADO"},
    };
    for (const Row& r : rows) {
        // Adds the case name to each failure, since the four checks below are the same for every
        // row.
        SCOPED_TRACE(r.name);
        const Names n = lookUp(m_conn.get(), r.pais, r.dpto, r.mpio, r.loca);
        EXPECT_EQ(n.pais, QString::fromLatin1(r.ePais));
        EXPECT_EQ(n.dpto, QString::fromLatin1(r.eDpto));
        EXPECT_EQ(n.mpio, QString::fromLatin1(r.eMpio));
        EXPECT_EQ(n.loca, QString::fromLatin1(r.eLoca));
    }
}

TEST_F(ServerFixture, DatasetsAreLoadedOnceAndReused)
{
    // The first call opens all four datasets and ties them to its connection; later calls search
    // the loaded rows.
    EXPECT_EQ(lookUp(m_conn.get(), 169, 5, 1, 3).pais, QStringLiteral("COLOMBIA"));
    for (SClientDataSet* d : {m_dtm->QryPais(), m_dtm->QryDpto(), m_dtm->QryMpio(), m_dtm->QryLoca()}) {
        EXPECT_TRUE(d->Active()) << d->Name().toStdString();
        EXPECT_EQ(d->RemoteServer(), m_conn.get());
        EXPECT_EQ(d->ProviderName(), QStringLiteral("DtsPTemporal"));
    }
    // Rows added later are not seen, and another connection changes nothing.
    exec(QStringLiteral("INSERT INTO GN_PAISE (COD_PAIS, NOM_PAIS) VALUES (604, 'PERU')"));
    auto other = connect();
    // PERU is on the server by now, yet the countries were loaded before it was added, and passing
    // a new connection does not load them again.
    EXPECT_EQ(lookUp(other.get(), 604, 0, 0, Variant::Null()).pais, QStringLiteral("NO EXISTE"));
    EXPECT_EQ(m_dtm->QryPais()->RemoteServer(), m_conn.get());
}

TEST_F(ServerFixture, AFailedLoadSetsNoName)
{
    auto stranger = connect(false);   // the server refuses providers before the login
    // Recognisable starting values: if the failed call touched one of the names, the joined text
    // would no longer be "abcd".
    Names n{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    EXPECT_THROW(m_dtm->LocalQuerys(stranger.get(), 169, 5, 1, 3, n.pais, n.dpto, n.mpio, n.loca), EDatabaseError);
    EXPECT_EQ(n.pais + n.dpto + n.mpio + n.loca, QStringLiteral("abcd"));
    // The dataset must stay closed after the failure, or the next call would take it as loaded and
    // search an empty set.
    EXPECT_FALSE(m_dtm->QryPais()->Active());
    // A later call with a good connection loads them.
    EXPECT_EQ(lookUp(m_conn.get(), 169, 5, 1, 3).loca, QStringLiteral("EL POBLADO"));
}

// Adds a local dataset with name fields for DiviPol to write into. It has no locality field, as
// these tests write three levels at most.
class DiviPolTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        m_target.FieldDefs().Add(QStringLiteral("NOM_PAIS"), ftString, 40);
        m_target.FieldDefs().Add(QStringLiteral("NOM_DPTO"), ftString, 30);
        m_target.FieldDefs().Add(QStringLiteral("NOM_MPIO"), ftString, 30);
        m_target.CreateDataSet();
        // Leaves a new record in insert state; fields can be written only while the dataset is
        // being edited.
        m_target.Append();
    }
    QString field(const char* name) { return m_target.FieldByName(QString::fromLatin1(name))->AsString(); }
    TClientDataSet m_target{nullptr};
};

TEST_F(DiviPolTest, WritesTheAnswerIntoTheNamedFields)
{
    // Codes and field names are paired by position: the first name in the answer goes to the first
    // field listed, whatever that field is called.
    TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {169, 5, 1},
                         {QStringLiteral("NOM_PAIS"), QStringLiteral("NOM_DPTO"), QStringLiteral("NOM_MPIO")});
    EXPECT_EQ(field("NOM_PAIS"), QStringLiteral("COLOMBIA"));
    EXPECT_EQ(field("NOM_DPTO"), QStringLiteral("ANTIOQUIA"));
    EXPECT_EQ(field("NOM_MPIO"), QStringLiteral("MEDELLIN"));

    // A Null code goes as 0: country 0 has a name on the server.
    TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {Variant::Null()}, {QStringLiteral("NOM_DPTO")});
    EXPECT_EQ(field("NOM_DPTO"), QStringLiteral("SIN PAIS"));

    // No field names: the server is asked and nothing is written.
    TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {862}, {});
    // Had the answer been written, the field would now hold VENEZUELA.
    EXPECT_EQ(field("NOM_PAIS"), QStringLiteral("COLOMBIA"));
}

TEST_F(DiviPolTest, ServerErrorIsRaisedAsItsTextAndChangesNothing)
{
    try {
        // Five codes are one more than the server accepts; its error text must arrive unchanged,
        // without a prefix.
        TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {169, 5, 1, 3, 7}, {QStringLiteral("NOM_PAIS")});
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DiviPol espera un arreglo de hasta cuatro códigos: país, departamento, "
                                              "municipio y localidad"));
    }
    // The error comes before any field is written, so the new record is still blank.
    EXPECT_TRUE(m_target.FieldByName(QStringLiteral("NOM_PAIS"))->IsNull());
}

TEST_F(DiviPolTest, FieldAndAnswerErrorsKeepWhatWasWritten)
{
    // More names than answers: the first is written, the second has no element.
    EXPECT_THROW(TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {169}, {QStringLiteral("NOM_PAIS"), QStringLiteral("NOM_DPTO")}),
                 EVariantError);
    EXPECT_EQ(field("NOM_PAIS"), QStringLiteral("COLOMBIA"));
    EXPECT_THROW(TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {169}, {QStringLiteral("NO_SUCH_FIELD")}), EDatabaseError);
    // Posting ends the edit state, so the next call gets its answer but cannot write it, and
    // COLOMBIA stays.
    m_target.Post();
    EXPECT_THROW(TDtmGnLibre::DiviPol(m_conn.get(), &m_target, {862}, {QStringLiteral("NOM_PAIS")}), EDatabaseError);
    EXPECT_EQ(field("NOM_PAIS"), QStringLiteral("COLOMBIA"));
}

// What the module sends: a server of this test keeps the request it is given.
class TRequestKeeper : public TAppServer {
public:
    TRequestKeeper()
    {
        // Stands in for the real method with three arguments: the request is read from the first
        // and the answer placed in the second. Returning 0 reports success. The Null in the answer
        // lets the test see how an absent name is written.
        RegisterMethod(QStringLiteral("DiviPol"), 3, [](std::vector<Variant>& a) {
            last = a[0];
            a[1] = VarArrayOf({QStringLiteral("uno"), Variant::Null()});
            return 0;
        });
    }
    // Static because the registration's factory creates the server object; the test never holds
    // that object and can read the request only from here.
    static inline Variant last;
};

// Registers the class at program start, before any test runs. The name must equal the one given to
// SetServerName.
const TServerRegistration kKeeper(QStringLiteral("VGnLibreTest.RequestKeeper"), QString(),
                                  [] { return std::make_unique<TRequestKeeper>(); });

TEST(DiviPolRequestTest, NullCodesAreSentAsZero)
{
    // The test does not open this connection itself; the request must still reach the server.
    SDCOMConnection conn(nullptr);
    conn.SetServerName(QStringLiteral("VGnLibreTest.RequestKeeper"));
    TClientDataSet target(nullptr);
    target.FieldDefs().Add(QStringLiteral("A"), ftString, 10);
    target.FieldDefs().Add(QStringLiteral("B"), ftString, 10);
    target.CreateDataSet();
    target.Insert();
    // A starting text, so that the final check tells a Null written as empty text from a field
    // left untouched.
    target.FieldByName(QStringLiteral("B"))->SetAsString(QStringLiteral("antes"));
    TDtmGnLibre::DiviPol(&conn, &target, {Variant::Null(), 5}, {QStringLiteral("A"), QStringLiteral("B")});
    const Variant& sent = TRequestKeeper::last;
    ASSERT_TRUE(sent.IsArray());
    ASSERT_EQ(sent.Count(), 2);
    // The Null was replaced by a zero of byte type, while the 5 keeps the integer type it was
    // given with.
    EXPECT_EQ(sent[sent.LowBound()].BaseType(), varByte);
    EXPECT_EQ(sent[sent.LowBound()].ToInt(), 0);
    EXPECT_EQ(sent[sent.LowBound() + 1].BaseType(), varInteger);
    EXPECT_EQ(sent[sent.LowBound() + 1].ToInt(), 5);
    EXPECT_EQ(target.FieldByName(QStringLiteral("A"))->AsString(), QStringLiteral("uno"));
    EXPECT_EQ(target.FieldByName(QStringLiteral("B"))->AsString(), QString());   // a Null answer: empty text
}

TEST_F(ServerFixture, RequeryOfAClientDataSet)
{
    SClientDataSet qry(nullptr);
    qry.SetName(QStringLiteral("QryNmSapre"));
    qry.SetRemoteServer(m_conn.get());
    qry.SetProviderName(QStringLiteral("DtsPTemporal"));
    // The order puts department 0 first, which the check on the first row below relies on.
    qry.SQL().Add(QStringLiteral("select cod_dpto, nom_mpio from gn_divip where cod_pais = :PSM_COD_PAIS "
                                 "and cod_mpio = :PSM_COD_MPIO order by cod_dpto"));
    qry.Params().Add(QStringLiteral("PSM_COD_PAIS"), ftSmallint, ptInput);
    qry.Params().Add(QStringLiteral("PSM_COD_MPIO"), ftSmallint, ptInput);
    int opens = 0;
    // Counts real openings, which tells a requery answered from loaded rows from one that went to
    // the server.
    qry.AfterOpen = [&](TDataSet*) { ++opens; };

    try {
        // One value for two parameters. The message counts from 1, so it names parameter 2, and
        // the dataset stays closed.
        m_dtm->ReConsultar(&qry, {169});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No se ha asignado el parámetro 2 de la consulta QryNmSapre"));
    }
    EXPECT_FALSE(qry.Active());

    m_dtm->ReConsultar(&qry, {169, 0});
    EXPECT_EQ(opens, 1);
    // Country 169 has three divisions with cod_mpio 0: departments 0, 5 and 11.
    EXPECT_EQ(qry.RecordCount(), 3);
    // Moves off the first row, so that the check on RecNo shows that the requery goes back to it.
    qry.Last();
    // The same values in other types, a 64-bit integer and a floating-point number, count as
    // unchanged: no new opening, only a return to the first row.
    m_dtm->ReConsultar(&qry, {qint64(169), 0.0});
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(qry.RecNo(), 1);
    EXPECT_EQ(qry.FieldByName(QStringLiteral("nom_mpio"))->AsString(), QStringLiteral("SIN DEPARTAMENTO"));

    // A row added on the server shows only once the dataset is reopened.
    exec(QStringLiteral("INSERT INTO GN_DIVIP VALUES (169, 8, 0, 0, 'ATLANTICO')"));
    m_dtm->ReConsultar(&qry, {169, 0});
    EXPECT_EQ(qry.RecordCount(), 3);
    // The third argument forces a reopening although the values are unchanged; ATLANTICO then
    // makes four rows.
    m_dtm->ReConsultar(&qry, {169, 0}, true);
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(qry.RecordCount(), 4);
    // A changed value reopens without being forced. CARABOBO has cod_mpio 0, so the Null is taken
    // as 0; compared as an SQL NULL it would match no row.
    m_dtm->ReConsultar(&qry, {862, Variant::Null()});
    EXPECT_EQ(opens, 3);
    EXPECT_EQ(qry.FieldByName(QStringLiteral("nom_mpio"))->AsString(), QStringLiteral("CARABOBO"));
}

} // namespace
