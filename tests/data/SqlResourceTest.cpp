// The connection and its queries declared in a data module's resource, as the shared data
// module declares DBGnLibre and its log queries.
#include "common/TestSupport.h"
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TADQuery.h"
#include "data/TField.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Loads a data module from resource text and checks that the connection and queries declared there
// are wired together and can run against SQLite. The text goes through ParseResource and then
// ReadComponentResource into a module the test has built, whose children are afterwards found by
// name. TTstSqlDtm supplies the handler the text refers to, and the registration block publishes
// it under that name. Its counter shows when the connection really opened: not while loading with
// Connected = False, once when loading with Connected = True.
class TTstSqlDtm : public TComponent {
    VELMOR_CLASS(TTstSqlDtm, TComponent)
    using TComponent::TComponent;
    void DBGnLibreAfterConnect(TComponent* Sender)
    {
        ++connects;
        // IF NOT EXISTS lets the handler run again on a file that already holds the table, since
        // it runs at every connect.
        static_cast<SDatabase*>(Sender)->ExecSQL(QStringLiteral("CREATE TABLE IF NOT EXISTS gn_progr (cod_prog CHAR(8))"));
    }
    int connects = 0;
};

} // namespace

VELMOR_REGISTER_CLASS(TTstSqlDtm, c)
{
    // The resource binds events by text, so this string has to match the value of AfterConnect in
    // the module text; renaming only the C++ method would not show the mismatch.
    c.Method("DBGnLibreAfterConnect", &TTstSqlDtm::DBGnLibreAfterConnect);
}

namespace {

// The %1 marker is filled with the database path before parsing. The WHERE 1 = 0 of the cached
// query brings its columns but no rows, so the cache holds just what is appended.
const char* kModule = R"(object TstSqlDtm: TTstSqlDtm
  object DBGnLibre: SDatabase
    Params.Strings = (
      'DriverID=SQLite'
      'DATABASE=%1')
    Connected = False
    LoginPrompt = False
    STransac = False
    SIsolationLevel = 0
    AfterConnect = DBGnLibreAfterConnect
  end
  object QryGnProgr: SQuery
    Database = DBGnLibre
    SQL.Strings = (
      'SELECT COD_PROG'
      'FROM GN_PROGR'
      'WHERE UPPER (COD_PROG) = UPPER (:PSTCODPROG)')
    Params = <
      item
        DataType = ftString
        Name = 'PSTCODPROG'
        ParamType = ptInput
      end>
  end
  object QryInsGnDlogeCache: TADQuery
    Connection = DBGnLibre
    CachedUpdates = True
    AutoIncField = 'RMT_ERRO'
    SQL.Strings = (
      'SELECT RMT_ERRO, COD_PROG FROM GN_DLOGE WHERE 1 = 0')
  end
end
)";

TEST(SqlResource, DeclaredConnectionAndQueriesWork)
{
    const QString file = QDir(testsupport::freshDir(QStringLiteral("SqlResource"))).filePath(QStringLiteral("gn.db"));
    TTstSqlDtm dtm(nullptr);
    ReadComponentResource(&dtm, ParseResource(QString::fromLatin1(kModule).arg(file), QStringLiteral("TstSqlDtm")));
    // These casts are not checked at run time: they hold because the text declares exactly these
    // classes under these names.
    auto* db = static_cast<SDatabase*>(dtm.FindComponent(QStringLiteral("DBGnLibre")));
    auto* progr = static_cast<SQuery*>(dtm.FindComponent(QStringLiteral("QryGnProgr")));
    auto* cache = static_cast<TADQuery*>(dtm.FindComponent(QStringLiteral("QryInsGnDlogeCache")));
    ASSERT_TRUE(db && progr && cache);
    EXPECT_EQ(db->DriverName(), QStringLiteral("SQLite"));
    EXPECT_EQ(progr->Database(), db);
    EXPECT_EQ(cache->Connection(), db);
    ASSERT_EQ(progr->ParamCount(), 1);
    EXPECT_EQ(progr->Params()[0].DataType(), ftString);
    EXPECT_EQ(dtm.connects, 0);

    // The value is in lower case because the query applies UPPER to both sides.
    progr->ParamByName(QStringLiteral("PSTCODPROG")).SetAsString(QStringLiteral("nmzalpo"));
    progr->Open();   // connects; the bound handler creates the table
    EXPECT_EQ(dtm.connects, 1);
    EXPECT_TRUE(progr->IsEmpty());

    // The connect handler creates only gn_progr, so the table of the cached query has to exist
    // before its Open.
    db->ExecSQL(QStringLiteral("CREATE TABLE gn_dloge (rmt_erro INTEGER PRIMARY KEY AUTOINCREMENT, cod_prog CHAR(8))"));
    cache->Open();
    cache->Append();
    cache->FieldByName(QStringLiteral("COD_PROG"))->SetAsString(QStringLiteral("NMZALPO"));
    cache->Post();
    // An error limit of -1 means no limit, as in Delphi's datasets, so the result is the number of
    // failed rows and 0 means that all went through.
    EXPECT_EQ(cache->ApplyUpdates(-1), 0);
    // One affected row proves that the append reached the database and got number 1, although the
    // test set only COD_PROG.
    EXPECT_EQ(db->ExecSQL(QStringLiteral("UPDATE gn_dloge SET cod_prog = 'X' WHERE rmt_erro = 1")), 1);
}

TEST(SqlResource, ConnectedIsHonouredOnceLoaded)
{
    const QString file = QDir(testsupport::freshDir(QStringLiteral("SqlResourceConnected"))).filePath(QStringLiteral("c.db"));
    // Connected comes before Params here: the connection waits for the whole object.
    const QString text = QStringLiteral("object TstSqlDtm: TTstSqlDtm\n  object DBGnLibre: SDatabase\n"
                                        "    Connected = True\n    Params.Strings = (\n      'DATABASE=%1')\n"
                                        "    AfterConnect = DBGnLibreAfterConnect\n  end\nend\n").arg(file);
    TTstSqlDtm dtm(nullptr);
    ReadComponentResource(&dtm, ParseResource(text, QStringLiteral("TstSqlDtm")));
    EXPECT_TRUE(static_cast<SDatabase*>(dtm.FindComponent(QStringLiteral("DBGnLibre")))->Connected());
    // AfterConnect is the last property in the text and still ran, so connecting waited for the
    // event to be bound as well.
    EXPECT_EQ(dtm.connects, 1);
}

TEST(SqlResource, UnsupportedTransactionSettingsAreLoadErrors)
{
    // The supported values of both properties, False and 0, load in the module text above; each
    // round tries one unsupported value by itself, on a new module.
    for (const char* line : {"STransac = True", "SIsolationLevel = 2"}) {
        SCOPED_TRACE(line);
        const QString text = QStringLiteral("object TstSqlDtm: TTstSqlDtm\n  object DBGnLibre: SDatabase\n    %1\n  end\nend\n")
                                 .arg(QLatin1String(line));
        TTstSqlDtm dtm(nullptr);
        EXPECT_THROW(ReadComponentResource(&dtm, ParseResource(text, QStringLiteral("TstSqlDtm"))), Exception);
    }
}

} // namespace
