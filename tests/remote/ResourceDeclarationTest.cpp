/*
 * Loads component declarations from resource text and checks what the loader made of them. One
 * resource declares a connection and two client data sets that must resolve, connect and fetch;
 * the other misspells a property and must be refused. Both name the root component first, hand the
 * parsed text to ReadComponentResource, then look the children up by name or catch the error.
 */
#include "RemotePaths.h"

#include "remote/SClientDataSet.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

using namespace remotetest;

namespace {

TEST(ResourceDeclarationTest, ConnectionAndClientDataSetAreDeclaredInAResource)
{
    TComponent root(nullptr);
    root.SetName(QStringLiteral("DtmTst"));
    ReadComponentResource(&root, ParseResource(QStringLiteral(R"(object DtmTst: TComponent
  object CdsGnEmpre: SClientDataSet
    RemoteServer = DCOMCnction
    ProviderName = 'DtsPItems'
    Company = 0
    SAuditFields = True
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_MIN'
        ParamType = ptInput
      end>
  end
  object QryEmpresa: SClientDataSet
    SQL.Strings = (
      ' SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = :CODEMPR ')
  end
  object DCOMCnction: SDCOMConnection
    ServerName = 'VTest.VTestDmr'
    ServerGUID = '{6A1D5F20-3C4B-4E8A-9B21-7F0C2D9E4A11}'
    Connected = True
  end
end
)"), QStringLiteral("test")));
    auto* conn = dynamic_cast<SDCOMConnection*>(root.FindComponent(QStringLiteral("DCOMCnction")));
    auto* cds = dynamic_cast<SClientDataSet*>(root.FindComponent(QStringLiteral("CdsGnEmpre")));
    auto* qry = dynamic_cast<SClientDataSet*>(root.FindComponent(QStringLiteral("QryEmpresa")));
    ASSERT_TRUE(conn && cds && qry);
    EXPECT_TRUE(conn->Connected());   // opened once loading ended
    // CdsGnEmpre names DCOMCnction before that object is declared further down the text, so the
    // reference can be bound only once the later object exists.
    EXPECT_EQ(cds->RemoteServer(), conn);
    EXPECT_TRUE(cds->SAuditFields());
    EXPECT_EQ(cds->ParamByName(QStringLiteral("PSM_MIN")).DataType(), ftSmallint);
    EXPECT_EQ(cds->ParamByName(QStringLiteral("PSM_MIN")).ParamType(), ptInput);
    // Each entry of SQL.Strings ends in CR LF in the command text, even a single one, and the
    // blanks inside the quotes are kept.
    EXPECT_EQ(qry->CommandText(), QStringLiteral(" SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = :CODEMPR \r\n"));

    // The server drops rows whose COD is below PSM_MIN: of COD 1, 2 and 3, the value 3 leaves one
    // row.
    cds->ParamByName(QStringLiteral("PSM_MIN")).SetAsSmallInt(3);
    cds->Open();
    EXPECT_EQ(cds->RecordCount(), 1);
}

TEST(ResourceDeclarationTest, UnknownPropertyIsALoadError)
{
    TComponent root(nullptr);
    root.SetName(QStringLiteral("DtmTst"));
    try {
        ReadComponentResource(&root, ParseResource(QStringLiteral("object DtmTst: TComponent\n"
                                                                  "  object DCOMCnction: SDCOMConnection\n"
                                                                  "    ServerNam = 'x'\n"
                                                                  "  end\n"
                                                                  "end\n"),
                                                   QStringLiteral("test")));
        // FAIL leaves the test here, and an exception of another type would pass the handler below
        // and fail it too.
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ServerNam"))) << e.Message().toStdString();
    }
}

} // namespace
