/*
 * Tests a client dataset that fetches its rows from a provider on a remote server. The
 * parameterised tests run over both an in-process and a TCP connection, since the results must not
 * depend on the path. A test usually names a provider, sets parameters or a command text, opens
 * the dataset and reads fields; the DtsPRequest provider sends back what it received, which
 * reveals what travelled. The remaining tests cover errors on opening, references that are
 * resolved late, a connection that is freed early, and answers long enough to be sent in batches.
 */
#include "RemotePaths.h"

#include "data/TField.h"
#include "data/TFloatField.h"
#include "data/TSmallintField.h"
#include "data/TStringField.h"
#include "remote/SClientDataSet.h"
#include "rtl/Exception.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

using namespace remotetest;

namespace {

class ClientDataSetTest : public testing::TestWithParam<Path> {
protected:
    // Declared before cds because cds takes this pointer while it is initialised; on destruction
    // the dataset goes first.
    std::unique_ptr<SDCOMConnection> conn = MakeConnection(GetParam());
    std::unique_ptr<SClientDataSet> cds = [this] {
        auto d = std::make_unique<SClientDataSet>(nullptr);
        d->SetName(QStringLiteral("CdsItems"));
        d->SetRemoteServer(conn.get());
        return d;
    }();

    // What the provider "DtsPRequest" saw: command text, parameters, company, audit flag.
    QStringList Sent()
    {
        // Changes the dataset's provider and leaves it changed, so a test that needs another one
        // has to set it again. Close comes before Open so that a new request is made even if the
        // dataset was open.
        cds->SetProviderName(QStringLiteral("DtsPRequest"));
        cds->Close();
        cds->Open();
        return {cds->FieldByName(QStringLiteral("CMD"))->AsString(), cds->FieldByName(QStringLiteral("PARAMS"))->AsString(),
                cds->FieldByName(QStringLiteral("COMPANY"))->AsString(), cds->FieldByName(QStringLiteral("AUDIT"))->AsString()};
    }
};

// Runs each TEST_P of this fixture twice, once per path, with PathName naming the runs.
INSTANTIATE_TEST_SUITE_P(Paths, ClientDataSetTest, testing::Values(Path::InProcess, Path::Tcp), PathName);

TEST_P(ClientDataSetTest, OpenLoadsTheProvidersRowsAndEndsOnTheFirst)
{
    cds->SetProviderName(QStringLiteral("DtsPItems"));
    // A minimum of 2 leaves two of the provider's three rows, and the first row read has COD 2.
    cds->Params().Add(QStringLiteral("PSM_MIN"), ftSmallint).SetAsSmallInt(2);
    cds->Open();
    ASSERT_TRUE(cds->Active());
    EXPECT_EQ(cds->RecordCount(), 2);
    EXPECT_EQ(cds->RecNo(), 1);
    EXPECT_EQ(cds->FieldByName(QStringLiteral("COD"))->AsInteger(), 2);
    EXPECT_TRUE(cds->FieldByName(QStringLiteral("FEC"))->IsNull());
    EXPECT_TRUE(cds->FieldByName(QStringLiteral("IMG"))->IsNull());

    const TFieldDefs& defs = cds->FieldDefs();
    ASSERT_EQ(defs.Count(), 5);
    EXPECT_EQ(defs[0].DataType, ftSmallint);
    EXPECT_TRUE(defs[0].Required);
    EXPECT_EQ(defs[1].DataType, ftFixedChar);
    // A fixed-length text of 20 can come padded with blanks, which is why the names are trimmed
    // before they are compared.
    EXPECT_EQ(defs[1].Size, 20);
    EXPECT_EQ(defs[4].DataType, ftBlob);

    cds->Next();
    EXPECT_EQ(cds->FieldByName(QStringLiteral("NOM"))->AsString().trimmed(), QStringLiteral("Eva Ruiz"));
    // The whole value is compared, so a blob cut short or altered on the way would fail here.
    EXPECT_EQ(cds->FieldByName(QStringLiteral("IMG"))->Value().ToBytes(), QByteArray(3000, 'x'));
    EXPECT_DOUBLE_EQ(cds->FieldByName(QStringLiteral("FEC"))->AsDateTime(), 45100.0);

    // Reopened with a null parameter: every row.
    cds->Close();
    // Clear keeps the parameter but makes its value null, which lifts the provider's lower limit.
    cds->ParamByName(QStringLiteral("PSM_MIN")).Clear();
    cds->Open();
    EXPECT_EQ(cds->RecordCount(), 3);
    EXPECT_EQ(cds->FieldByName(QStringLiteral("NOM"))->AsString().trimmed(), QStringLiteral("Ana Pérez"));
}

TEST_P(ClientDataSetTest, ServerFailureRaisesEDatabaseErrorWithItsMessageAndStaysClosed)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("DtsPItems"), QStringLiteral("Solo se admite una consulta SELECT")},   // with DELETE text
        {QStringLiteral("DtsPNoHay"), QStringLiteral("El servidor de aplicaciones no tiene el proveedor \"DtsPNoHay\"")},
    };
    for (const auto& [provider, message] : cases) {
        cds->SetProviderName(provider);
        // DtsPItems exists and refuses the DELETE text; the second provider is unknown, so its
        // text stays empty.
        cds->SetCommandText(provider == QLatin1String("DtsPItems") ? QStringLiteral("DELETE FROM GN_EMPRE") : QString());
        try {
            cds->Open();
            ADD_FAILURE() << provider.toStdString() << ": no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), message);
        }
        // A failed open must not leave the dataset half open, or the next round would start from a
        // wrong state.
        EXPECT_FALSE(cds->Active()) << provider.toStdString();
    }
    // Without a provider name there is nothing to ask.
    cds->SetProviderName(QString());
    EXPECT_THROW(cds->Open(), EDatabaseError);
    EXPECT_FALSE(cds->Active());
}

TEST_P(ClientDataSetTest, CommandTextAndSqlLinesStayInStep)
{
    // The \r\n ends the line and does not begin another, so the list has one entry while the text
    // keeps its line break.
    cds->SetCommandText(QStringLiteral(" SELECT NOM_EMPR  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR \r\n"));
    EXPECT_EQ(cds->SQL().Count(), 1);
    EXPECT_EQ(cds->SQL()[0], QStringLiteral(" SELECT NOM_EMPR  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR "));

    // Open declares the parameter the text names; unassigned, it travels as null.
    EXPECT_EQ(Sent(), (QStringList{QStringLiteral(" SELECT NOM_EMPR  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR \r\n"),
                                   QStringLiteral("CODEMPR:ftUnknown:null"), QStringLiteral("0"), QStringLiteral("False")}));

    // An added line extends the text the next Open sends; setters keep their types.
    cds->SQL().Add(QStringLiteral(" AND NIT_EMPR > :PIN_NIT"));
    // The parameter is there because the Open inside Sent declared it from the name in the text.
    cds->ParamByName(QStringLiteral("CODEMPR")).SetAsSmallInt(12);
    cds->SetCompany(3);
    cds->SetSAuditFields(true);
    const QStringList sent = Sent();
    // Adding a line rebuilds the text from the list, with \r\n after every line, the last one
    // included.
    EXPECT_EQ(sent[0], QStringLiteral(" SELECT NOM_EMPR  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR \r\n AND NIT_EMPR > :PIN_NIT\r\n"));
    // The next Open declares only what is new: CODEMPR keeps the type and the value 12 it was
    // given, and PIN_NIT joins it without a type and null.
    EXPECT_EQ(sent[1], QStringLiteral("CODEMPR:ftSmallint:12;PIN_NIT:ftUnknown:null"));
    EXPECT_EQ(sent[2], QStringLiteral("3"));
    EXPECT_EQ(sent[3], QStringLiteral("True"));

    // A new text replaces the lines; clearing the lines empties the text (the provider's own
    // statement runs).
    cds->SetCommandText(QStringLiteral("SELECT 1\nSELECT 2"));
    EXPECT_EQ(cds->SQL().Count(), 2);
    EXPECT_EQ(cds->SQL()[1], QStringLiteral("SELECT 2"));
    // Splitting into lines accepts a bare line feed, but the text itself is not normalised to
    // \r\n.
    EXPECT_EQ(cds->CommandText(), QStringLiteral("SELECT 1\nSELECT 2"));
    cds->SQL().Clear();
    EXPECT_EQ(cds->CommandText(), QString());
    EXPECT_EQ(Sent()[0], QString());
}

// The text is kept apart from its lines for as long as the lines are not edited. Rebuilding it
// from the list each time would append a line break on every round of reading and writing back.
TEST_P(ClientDataSetTest, CommandTextReadsBackExactlyWhatWasWrittenAndTravelsSo)
{
    // text is what is written and must read back unchanged; lines is how the list must split it.
    struct Row { const char* name; QString text; QStringList lines; };
    const Row rows[] = {
        {"one line", QStringLiteral("SELECT NOM_EMPR FROM GN_EMPRE"), {QStringLiteral("SELECT NOM_EMPR FROM GN_EMPRE")}},
        {"ends in a line break", QStringLiteral("SELECT 1\r\n"), {QStringLiteral("SELECT 1")}},
        {"bare line feeds", QStringLiteral("SELECT 1\nFROM X\n  WHERE 1=1"),
         {QStringLiteral("SELECT 1"), QStringLiteral("FROM X"), QStringLiteral("  WHERE 1=1")}},
        {"blank line in the middle", QStringLiteral("SELECT 1\r\n\r\nFROM X "),
         {QStringLiteral("SELECT 1"), QString(), QStringLiteral("FROM X ")}},
        {"empty", QString(), {}},
    };
    for (const Row& r : rows) {
        cds->SetCommandText(r.text);
        EXPECT_EQ(cds->CommandText(), r.text) << r.name;
        EXPECT_EQ(QStringList(cds->SQL().Items()), r.lines) << r.name;
        // Kept and written back any number of times, the text does not grow.
        for (int i = 0; i < 3; ++i)
            cds->SetCommandText(cds->CommandText());
        EXPECT_EQ(cds->CommandText(), r.text) << r.name;
        EXPECT_EQ(Sent()[0], r.text) << r.name;
    }
    // A statement built from a kept text and an added condition is the two, nothing more.
    cds->SetCommandText(QStringLiteral("SELECT NOM_EMPR FROM GN_EMPRE WHERE 1=1"));
    const QString kept = cds->CommandText();
    cds->SetCommandText(kept + QStringLiteral(" AND COD_EMPR = 1"));
    EXPECT_EQ(cds->CommandText(), QStringLiteral("SELECT NOM_EMPR FROM GN_EMPRE WHERE 1=1 AND COD_EMPR = 1"));
    // Changing a line through the list makes the text the lines again.
    cds->SQL().SetStrings(0, QStringLiteral("SELECT INI_EMPR FROM GN_EMPRE"));
    // After an edit the list is what counts, so the text now ends in \r\n although the one before
    // it did not.
    EXPECT_EQ(cds->CommandText(), QStringLiteral("SELECT INI_EMPR FROM GN_EMPRE\r\n"));
}

TEST_P(ClientDataSetTest, ARemoteServerNamedInAResourceThatIsNotLoadedYetFailsOpenWithItsPlace)
{
    TComponent root(nullptr);
    // The connection named here does not exist yet. Reading the resource still succeeds, leaves
    // RemoteServer null and keeps the reference pending.
    ReadComponentResource(&root, ParseResource(QStringLiteral("object DtmEspera: TComponent\n"
                                                              "  object QryItems: SClientDataSet\n"
                                                              "    RemoteServer = FrmEspera.DCOMCnction\n"
                                                              "    ProviderName = 'DtsPItems'\n"
                                                              "  end\n"
                                                              "end\n"),
                                               QStringLiteral("test")));
    auto* qry = dynamic_cast<SClientDataSet*>(root.FindComponent(QStringLiteral("QryItems")));
    ASSERT_NE(qry, nullptr);
    EXPECT_EQ(qry->RemoteServer(), nullptr);
    try {
        qry->Open();
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("DtmEspera.QryItems.RemoteServer (3:20): Component FrmEspera.DCOMCnction not found"));
    }
    EXPECT_FALSE(qry->Active());

    // The window comes with its connection: the dataset binds and opens.
    TComponent window(nullptr);
    // Loading a root named FrmEspera with a DCOMCnction inside completes the pending reference;
    // nothing is set on the dataset by hand.
    ReadComponentResource(&window, ParseResource(QStringLiteral("object FrmEspera: TComponent\n"
                                                                "  object DCOMCnction: SDCOMConnection\n"
                                                                "  end\n"
                                                                "end\n"),
                                                 QStringLiteral("test")));
    auto* dcom = dynamic_cast<SDCOMConnection*>(window.FindComponent(QStringLiteral("DCOMCnction")));
    EXPECT_EQ(qry->RemoteServer(), dcom);
    // The test's own connection stands in for it, so the open reaches the test server.
    qry->SetRemoteServer(conn.get());
    qry->Params().Add(QStringLiteral("PSM_MIN"), ftSmallint).SetAsSmallInt(2);
    qry->Open();
    EXPECT_EQ(qry->RecordCount(), 2);
}

TEST_P(ClientDataSetTest, PersistentCalculatedAndLookupFieldsWorkOverProviderRows)
{
    // A second dataset on the same provider serves as the lookup table.
    SClientDataSet names(nullptr);
    // The lookup table shares the connection but is a dataset of its own, with its own rows and
    // cursor.
    names.SetRemoteServer(conn.get());
    names.SetProviderName(QStringLiteral("DtsPItems"));

    cds->SetProviderName(QStringLiteral("DtsPItems"));
    // Persistent fields are created by hand and attached with SetDataSet while the dataset is
    // closed. Once there are such fields, Open matches them with the provider's columns by name
    // instead of creating one field per column.
    auto* cod = new TSmallintField(cds.get());
    cod->SetFieldName(QStringLiteral("COD"));
    cod->SetDataSet(cds.get());
    auto* val = new TFloatField(cds.get());
    val->SetFieldName(QStringLiteral("VAL"));
    val->SetDataSet(cds.get());
    auto* twice = new TFloatField(cds.get());
    twice->SetFieldName(QStringLiteral("TWICE"));
    // A calculated field has no column at the provider; OnCalcFields below supplies its value for
    // each row.
    twice->SetFieldKind(fkCalculated);
    twice->SetDataSet(cds.get());
    auto* nom = new TStringField(cds.get());
    nom->SetFieldName(QStringLiteral("NOM_LOOKUP"));
    nom->SetSize(20);
    nom->SetFieldKind(fkLookup);
    // For each row, COD is looked up in the COD column of names, and NOM from the row found there
    // becomes this field's value.
    nom->SetKeyFields(QStringLiteral("COD"));
    nom->SetLookupDataSet(&names);
    nom->SetLookupKeyFields(QStringLiteral("COD"));
    nom->SetLookupResultField(QStringLiteral("NOM"));
    nom->SetDataSet(cds.get());
    cds->OnCalcFields = [&](TDataSet*) { twice->SetValue(Variant(val->AsFloat() * 2)); };

    // The lookup dataset is opened first so that its rows are there when cds works out its lookup
    // field.
    names.Open();
    cds->Open();
    EXPECT_EQ(cds->FieldCount(), 4);   // only the persistent fields, not every column
    // VAL is 10.25 in the first row, and the handler doubles it.
    EXPECT_DOUBLE_EQ(twice->AsFloat(), 20.5);
    EXPECT_EQ(nom->AsString().trimmed(), QStringLiteral("Ana Pérez"));
    cds->Last();
    // A null VAL reads as 0 through AsFloat, so twice that is 0 and not null.
    EXPECT_DOUBLE_EQ(twice->AsFloat(), 0.0);   // VAL is null there
    EXPECT_EQ(nom->AsString().trimmed(), QStringLiteral("Eva Ruiz"));

    // A persistent field the provider does not answer: the data layer's error, still closed.
    cds->Close();
    // The dataset is closed before the field is added, as its set of fields cannot change while it
    // is open.
    auto* missing = new TSmallintField(cds.get());
    missing->SetFieldName(QStringLiteral("NO_ESTA"));
    missing->SetDataSet(cds.get());
    EXPECT_THROW(cds->Open(), EDatabaseError);
    EXPECT_FALSE(cds->Active());
}

TEST(ClientDataSetLifetimeTest, FreedConnectionLeavesNoDanglingServer)
{
    auto conn = MakeConnection(Path::InProcess);
    SClientDataSet cds(nullptr);
    cds.SetRemoteServer(conn.get());
    cds.SetProviderName(QStringLiteral("DtsPItems"));
    // Frees the connection while the dataset still refers to it. The dataset has to drop its
    // pointer, so that the later Open raises a database error instead of using freed memory.
    conn.reset();
    EXPECT_EQ(cds.RemoteServer(), nullptr);
    EXPECT_THROW(cds.Open(), EDatabaseError);
}

// Long answers cross a connection in batches: every row arrives, in order, at every size
// around a batch's edge.
TEST_P(ClientDataSetTest, EveryRowOfALongAnswerArrivesInOrder)
{
    cds->SetProviderName(QStringLiteral("DtsPMany"));
    // The reference is kept so that the loop changes the one parameter rather than adding another
    // for each size.
    TParam& rows = cds->Params().Add(QStringLiteral("PIN_ROWS"), ftInteger);
    // The sizes cover an empty answer, a single row, both sides of 1000 rows, an exact multiple,
    // one row short of the next, and a longer answer that fills no whole number of thousands.
    for (int n : {0, 1, 999, 1000, 1001, 2000, 2999, 4321}) {
        rows.SetAsInteger(n);
        cds->Close();
        cds->Open();
        ASSERT_EQ(cds->RecordCount(), n) << n;
        int expected = 1;
        // expected moves on together with the cursor, so a lost, doubled or swapped row shows at
        // its first position.
        for (cds->First(); !cds->Eof(); cds->Next(), ++expected) {
            ASSERT_EQ(cds->FieldByName(QStringLiteral("COD"))->AsInteger(), expected) << n;
            ASSERT_EQ(cds->FieldByName(QStringLiteral("NOM"))->AsString(), QStringLiteral("Fila %1").arg(expected)) << n;
        }
    }
}

// A fault found after some batches went out fails the open with the provider's reason; the
// connection answers the next request as before.
TEST(ClientDataSetStreamTest, AFaultPartWayThroughALongAnswerFailsTheOpenAndKeepsTheConnection)
{
    // Only the TCP path is used, because the question is whether the stream stays usable after an
    // answer that broke off.
    auto conn = MakeConnection(Path::Tcp);
    SClientDataSet cds(nullptr);
    cds.SetRemoteServer(conn.get());
    cds.SetProviderName(QStringLiteral("DtsPMany"));
    cds.Params().Add(QStringLiteral("PIN_ROWS"), ftInteger).SetAsInteger(3500);
    TParam& bad = cds.Params().Add(QStringLiteral("PIN_BAD"), ftInteger);
    // The faulty row is the first, one in the middle and the last of 3500, so the fault shows up
    // before, between and after rows that are in order. Rows already received must not leave the
    // dataset open.
    for (int at : {1, 1500, 3500}) {
        bad.SetAsInteger(at);
        try {
            cds.Open();
            ADD_FAILURE() << "a faulty row at " << at << " opened";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("El proveedor devolvió una fila de 1 valores para 2 columnas")) << at;
        }
        EXPECT_FALSE(cds.Active());
    }
    // No row has number -1, so nothing is faulty this time. All 3500 rows arriving over the same
    // connection shows that no remains of the failed answers were left in it.
    bad.SetAsInteger(-1);
    cds.Open();
    EXPECT_EQ(cds.RecordCount(), 3500);
}

}  // namespace

