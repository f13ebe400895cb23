// ReConsultar on a query over a real SQLite file: when it reopens, what it assigns, and how it
// reports a parameter left without a value. Opens are counted with AfterOpen.
#include "GnLibreTestSupport.h"

#include "common/TestSupport.h"
#include "data/SDatabase.h"
#include "data/SQuery.h"
#include "data/TField.h"
#include "gnlibre/UGnLibre.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>
#include <memory>

using gnlibretest::testDir;

namespace {

class ReConsultarQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString dir = testDir();
        m_db.Params().SetValues(QStringLiteral("DATABASE"), dir + QStringLiteral("/reconsultar.db"));
        m_db.ExecSQL(QStringLiteral("CREATE TABLE NM_SAPRE (COD_EMPR INTEGER, COD_CUEN VARCHAR(16), VAL REAL)"));
        m_db.ExecSQL(QStringLiteral("INSERT INTO NM_SAPRE VALUES (1, 'A', 1), (1, 'A', 2), (1, 'B', 3), (2, 'A', 4)"));
        m_query = std::make_unique<SQuery>(nullptr);
        m_query->SetName(QStringLiteral("QryNmSapre"));
        m_query->SetDatabase(&m_db);
        m_query->SQL().Add(QStringLiteral("SELECT VAL FROM NM_SAPRE WHERE COD_EMPR = :PSM_COD_EMPR "
                                          "AND COD_CUEN = :PST_COD_CUEN ORDER BY VAL"));
        m_query->AfterOpen = [this](TDataSet*) { ++m_opens; };
    }
    // A query of one parameter that returns it, for the assignment tables.
    std::unique_ptr<SQuery> echo(TFieldType declared)
    {
        auto q = std::make_unique<SQuery>(nullptr);
        q->SetName(QStringLiteral("QryEcho"));
        q->SetDatabase(&m_db);
        q->SQL().Add(QStringLiteral("SELECT :P AS V"));
        q->Params().Items(0).SetDataType(declared);
        return q;
    }
    TParam& param(int i) { return m_query->Params().Items(i); }
    QString message(const std::vector<Variant>& values)
    {
        try {
            m_dtm.ReConsultar(m_query.get(), values);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    }
    SDatabase m_db;
    std::unique_ptr<SQuery> m_query;
    TDtmGnLibre m_dtm{nullptr};
    int m_opens = 0;
};

TEST_F(ReConsultarQueryTest, ReopensOnlyWhenTheValuesChange)
{
    m_dtm.ReConsultar(m_query.get(), {qint16(1), QStringLiteral("A")});
    ASSERT_TRUE(m_query->Active());
    EXPECT_EQ(m_opens, 1);
    EXPECT_EQ(m_query->RecordCount(), 2);

    // Same values, another width: no new request, but back on the first record.
    m_query->Next();
    m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("A")});
    EXPECT_EQ(m_opens, 1);
    EXPECT_EQ(m_query->RecNo(), 1);

    m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("B")});
    EXPECT_EQ(m_opens, 2);
    EXPECT_EQ(m_query->RecordCount(), 1);

    // The forcing overload reopens on equal values; with the flag off it behaves as without.
    m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("B")}, true);
    EXPECT_EQ(m_opens, 3);
    m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("B")}, false);
    EXPECT_EQ(m_opens, 3);

    // An open, empty result with equal values: nothing happens.
    m_dtm.ReConsultar(m_query.get(), {3, QStringLiteral("Z")});
    EXPECT_EQ(m_opens, 4);
    EXPECT_TRUE(m_query->IsEmpty());
    m_dtm.ReConsultar(m_query.get(), {3, QStringLiteral("Z")});
    EXPECT_EQ(m_opens, 4);
    EXPECT_TRUE(m_query->Active());
}

TEST_F(ReConsultarQueryTest, EmptyListAndNullValuesReopenAndKeepTheOldValues)
{
    m_dtm.ReConsultar(m_query.get(), {2, QStringLiteral("A")});
    EXPECT_EQ(m_opens, 1);
    m_dtm.ReConsultar(m_query.get(), {});
    EXPECT_EQ(m_opens, 2);
    EXPECT_EQ(m_query->RecordCount(), 1);

    // A Null never matches; its parameter keeps what it had.
    m_dtm.ReConsultar(m_query.get(), {Variant::Null(), QStringLiteral("A")});
    EXPECT_EQ(m_opens, 3);
    EXPECT_EQ(param(0).AsInteger(), 2);
    m_dtm.ReConsultar(m_query.get(), {Variant(), QStringLiteral("A")});
    EXPECT_EQ(m_opens, 4);
}

TEST_F(ReConsultarQueryTest, InputParameterWithoutAValueIsNamed)
{
    EXPECT_EQ(message({1}), QStringLiteral("No se ha asignado el parámetro 2 de la consulta QryNmSapre"));
    EXPECT_FALSE(m_query->Active());
    EXPECT_EQ(param(0).AsInteger(), 1);   // what was assigned stays
    param(0).Clear();
    EXPECT_EQ(message({Variant::Null(), QStringLiteral("A")}),
              QStringLiteral("No se ha asignado el parámetro 1 de la consulta QryNmSapre"));
    EXPECT_EQ(param(1).AsString(), QStringLiteral("A"));
    param(1).Clear();
    EXPECT_EQ(message({}), QStringLiteral("No se ha asignado el parámetro 1 de la consulta QryNmSapre"));
    EXPECT_EQ(m_opens, 0);

    // Parameters of other kinds are never reported, even without a value.
    for (TParamType kind : {ptUnknown, ptOutput, ptInputOutput, ptResult}) {
        param(1).Clear();
        param(1).SetParamType(kind);
        EXPECT_EQ(message({1}), QStringLiteral("no error")) << ParamTypeName(kind).toStdString();
        EXPECT_TRUE(m_query->Active());
    }
}

TEST_F(ReConsultarQueryTest, ErrorsLeaveTheQueryAsTheyFindIt)
{
    // A value past the last parameter: during the match the open query stays as it was ...
    m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("A")});
    EXPECT_THROW(m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("A"), 9}), EListError);
    EXPECT_TRUE(m_query->Active());
    EXPECT_EQ(m_opens, 1);
    // ... during the assignment it stays closed.
    EXPECT_THROW(m_dtm.ReConsultar(m_query.get(), {1, QStringLiteral("B"), 9}), EListError);
    EXPECT_FALSE(m_query->Active());

    // A text that is no number for an integer parameter.
    param(0).SetDataType(ftInteger);
    EXPECT_THROW(m_dtm.ReConsultar(m_query.get(), {QStringLiteral("uno"), QStringLiteral("A")}), EVariantTypeCastError);
    EXPECT_FALSE(m_query->Active());

    // A failing open propagates unchanged.
    m_query->SQL().Clear();
    m_query->SQL().Add(QStringLiteral("SELECT * FROM NO_SUCH_TABLE WHERE X = :P"));
    EXPECT_THROW(m_dtm.ReConsultar(m_query.get(), {1}), EDatabaseError);
    EXPECT_FALSE(m_query->Active());
}

TEST_F(ReConsultarQueryTest, AssignmentByDeclaredTypeThenByValueType)
{
    struct Row {
        const char* name;
        TFieldType declared;
        Variant value;
        TFieldType assignedType;
        quint16 storedType;   // base type of the parameter's value
        Variant stored;
    };
    const Row rows[] = {
        {"smallint wraps", ftSmallint, 70000, ftSmallint, varSmallint, 4464},
        {"smallint negative", ftSmallint, -2, ftSmallint, varSmallint, -2},
        {"integer from int64", ftInteger, qint64(123456), ftInteger, varInteger, 123456},
        {"word as integer", ftWord, qint16(7), ftInteger, varInteger, 7},
        {"string from number", ftString, 5, ftString, varUString, QStringLiteral("5")},
        {"float from text", ftFloat, QStringLiteral("2.5"), ftFloat, varDouble, 2.5},
        {"currency as float", ftCurrency, 3, ftFloat, varDouble, 3.0},
        {"date from number", ftDate, 45000, ftDate, varDate, Variant::FromDate(45000)},
        {"date-time", ftDateTime, Variant::FromDate(45000.25), ftDateTime, varDate, Variant::FromDate(45000.25)},
        {"unknown takes int64 as is", ftUnknown, qint64(5000000000LL), ftLargeint, varInt64, qint64(5000000000LL)},
        {"unknown smallint", ftUnknown, qint16(9), ftSmallint, varSmallint, 9},
        {"unknown byte", ftUnknown, quint8(200), ftInteger, varInteger, 200},
        {"unknown double", ftUnknown, 1.25, ftFloat, varDouble, 1.25},
        {"unknown date", ftUnknown, Variant::FromDate(45000), ftDateTime, varDate, Variant::FromDate(45000)},
        {"unknown text", ftUnknown, QStringLiteral("x"), ftString, varUString, QStringLiteral("x")},
        {"boolean declared keeps value", ftBoolean, true, ftBoolean, varBoolean, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto q = echo(r.declared);
        m_dtm.ReConsultar(q.get(), {r.value});
        const TParam& p = q->Params().Items(0);
        EXPECT_EQ(p.DataType(), r.assignedType);
        EXPECT_EQ(p.Value().BaseType(), r.storedType);
        EXPECT_TRUE(p.Value() == r.stored) << VarToStr(p.Value()).toStdString();
        EXPECT_TRUE(q->Active());
    }
}

} // namespace
