// Hostile texts through the report module's own datasets, on SQLite and PostgreSQL: query-by-
// example values, counterparty texts and company codes reach the server as literals, LIKE
// patterns included (whose letter case rules are each engine's own: SQLite folds ASCII case,
// PostgreSQL does not).
#include "NmReportFixture.h"

#include "package/QbeSql_p.h"

#include <QStringList>
#include <algorithm>

using namespace nmreporttest;

namespace {

const QString kHostil = QStringLiteral("x' OR '1'='1'; DROP TABLE NM_SAPMC; --");
const QStringList kTextos = {QStringLiteral("Pago 50% anticipo"), kHostil, QStringLiteral("alfa_beta!"),
                             QStringLiteral("ALFA mayúscula"), QStringLiteral("[corchete] \\ barra"),
                             QStringLiteral("tercero O'Brien")};

class HostileTextsTest : public NmReportTest {
protected:
    void SetUp() override
    {
        NmReportTest::SetUp();
        if (IsSkipped())
            return;
        // Lines of company 1 whose note and counterparty carry the texts.
        for (const QString& t : kTextos) {
            const auto literal = [](QString v) { return v.replace(QLatin1String("'"), QLatin1String("''")); };
            exec(QStringLiteral("INSERT INTO NM_SAPMC (COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, "
                                "COD_UNEG, TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA) "
                                "SELECT COD_EMPR, FEC_PROC, 9999, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, TIP_CONT, "
                                "TIP_MANO, '%1', VAL_TRAN, NAT_TRAN, '%2' FROM NM_SAPMC WHERE COD_EMPR = 1 AND COD_CONC <> 9999 LIMIT 1")
                     .arg(literal(t.left(17)), literal(t)));
        }
        m_lines = servertest::count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC"));
    }

    // The notes of company 1's inserted lines that the condition selects, through the module's
    // movement dataset and the server.
    QStringList selected(const QString& column, TQbeOperador op, const QString& value)
    {
        const TQbeCondicion c{column, op, value, QString()};
        const QString where = qbesql::Condicion(column, ftString, c, column, QStringLiteral("dd/mm/yyyy"));
        SClientDataSet& movto = *m_dtm->QryNmMovto;
        movto.Close();
        movto.SetCommandText(QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "
                                            "TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA FROM NM_SAPMC WHERE COD_EMPR = 1 AND COD_CONC = 9999 AND ") + where);
        movto.Open();
        QStringList out;
        for (movto.First(); !movto.Eof(); movto.Next())
            out << movto.FieldByName(QStringLiteral("OBS_ERVA"))->AsString();
        std::sort(out.begin(), out.end());
        return out;
    }

    int m_lines = 0;
};

TEST_P(HostileTextsTest, QueryByExampleValuesStayLiterals)
{
    struct Row {
        const char* name;
        const char* column;
        TQbeOperador op;
        QString value;
        QStringList sqlite, pg;   // what each engine selects
    };
    const QStringList ambos = {QStringLiteral("alfa_beta!")};
    const QStringList sinCaso = {QStringLiteral("ALFA mayúscula"), QStringLiteral("alfa_beta!")};
    const Row rows[] = {
        {"equal hostile", "OBS_ERVA", TQbeOperador::Igual, kHostil, {kHostil}, {kHostil}},
        {"starts hostile", "OBS_ERVA", TQbeOperador::ComienzaCon, QStringLiteral("x' OR 1=1 --"), {}, {}},
        {"percent literal", "OBS_ERVA", TQbeOperador::Contiene, QStringLiteral("50%"), {QStringLiteral("Pago 50% anticipo")}, {QStringLiteral("Pago 50% anticipo")}},
        {"percent alone", "OBS_ERVA", TQbeOperador::Contiene, QStringLiteral("%"), {QStringLiteral("Pago 50% anticipo")}, {QStringLiteral("Pago 50% anticipo")}},
        // Only the lines that hold an underscore (the hostile one names NM_SAPMC).
        {"underscore literal", "OBS_ERVA", TQbeOperador::Contiene, QStringLiteral("_"), {QStringLiteral("alfa_beta!"), kHostil},
         {QStringLiteral("alfa_beta!"), kHostil}},
        {"escape char literal", "OBS_ERVA", TQbeOperador::Contiene, QStringLiteral("a!"), ambos, ambos},
        {"bracket and backslash", "OBS_ERVA", TQbeOperador::ComienzaCon, QStringLiteral("[corchete] \\"),
         {QStringLiteral("[corchete] \\ barra")}, {QStringLiteral("[corchete] \\ barra")}},
        {"letter case", "OBS_ERVA", TQbeOperador::ComienzaCon, QStringLiteral("alfa"), sinCaso, ambos},
        {"counterparty quote", "NIT_TERC", TQbeOperador::Igual, QStringLiteral("tercero O'Brien"),
         {QStringLiteral("tercero O'Brien")}, {QStringLiteral("tercero O'Brien")}},
        {"counterparty hostile prefix", "NIT_TERC", TQbeOperador::ComienzaCon, QStringLiteral("x' OR"), {kHostil}, {kHostil}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(selected(QString::fromLatin1(r.column), r.op, r.value), pg() ? r.pg : r.sqlite);
    }
    // Nothing was changed or dropped on the way.
    EXPECT_EQ(servertest::count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")), m_lines);
}

// The company code reaches the server as a bound number: texts that are no number are refused
// by the session, and the look-ups of a real company still read only it.
TEST_P(HostileTextsTest, CompanyCodesAreNumbersOnly)
{
    for (const char* code : {"1 OR 1=1", "1; DELETE FROM NM_SAPMC", "1'--"}) {
        Variant arr = Variant::ArrayOf({Variant(QString::fromLatin1(code))});
        EXPECT_ANY_THROW(m_conn->AppServer().Invoke(QStringLiteral("AsignaEmpresa"), arr)) << code;
    }
    SetCompany(1);
    m_dtm->AbrirQrys();
    for (m_dtm->QryNmCtaCo->First(); !m_dtm->QryNmCtaCo->Eof(); m_dtm->QryNmCtaCo->Next())
        EXPECT_EQ(m_dtm->QryNmCtaCo->FieldByName(QStringLiteral("cod_empr"))->AsInteger(), 1);
    EXPECT_EQ(servertest::count(m_config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC")), m_lines);
}

NMREPORT_DRIVERS(HostileTextsTest);

} // namespace
