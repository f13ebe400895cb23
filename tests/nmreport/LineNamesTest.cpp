// The names each posting line gets (account, concept, counterparty), computed by the data
// module against the real server, and what each line costs in requests.
#include "NmReportFixture.h"

using namespace nmreporttest;

namespace {

const QString kColumns = QStringLiteral("SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "
                                        "TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA FROM NM_SAPMC ");

class LineNamesTest : public NmReportTest {
protected:
    void SetUp() override
    {
        NmReportTest::SetUp();
        if (IsSkipped())
            return;
        // An account and a concept of our own, and counterparty records for every name case.
        exec(QStringLiteral("INSERT INTO NM_SAPCN (COD_EMPR, COD_CUEN, NOM_CUEN) VALUES (1, 'PRU01', 'Cuenta de prueba')"));
        exec(QStringLiteral("INSERT INTO NM_CONCE (cod_empr, cod_conc, nom_conc, for_unic, act_usua, act_hora, act_esta) "
                            "VALUES (1, 777, 'Concepto de prueba', 'N', 'DEMO', '2026-01-01 00:00:00', 'A')"));
        const QString hundred = QString(100, QLatin1Char('n'));
        const QString hundredSurname = QString(100, QLatin1Char('a'));
        const struct { const char* nit; QString nom, ape; } people[] = {
            {"555000001", QStringLiteral("  Ana María "), QStringLiteral(" Pérez Gómez  ")},
            {"555000002", QStringLiteral(" Luis "), QString()},
            {"555000003", QString(), QStringLiteral(" Rojas ")},
            {"555000004", QString(), QString()},
            {"555000005", hundred, hundredSurname},
        };
        for (const auto& p : people)
            exec(QStringLiteral("INSERT INTO GN_TERCE (COD_EMPR, COD_TERC, NOM_TERC, APE_TERC) VALUES (1, %1, %2, %3)")
                     .arg(QString::fromLatin1(p.nit), literal(p.nom), literal(p.ape)));
    }

    static QString literal(const QString& s) { return s.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + s + QLatin1Char('\''); }

    // One posting line of company 1, told apart by its remarks.
    void line(int n, const QString& nit, const char* account = "PRU01", int concepto = 777, const char* type = "N",
              const char* nature = "D")
    {
        exec(QStringLiteral("INSERT INTO NM_SAPMC (COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, "
                            "COD_UNEG, TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA) VALUES (1, "
                            "'2026-03-31 00:00:00', %1, '01', '40', '%2', NULL, 'U001', '%3', 'D', %4, 1000.5, '%5', "
                            "'Prueba %6')")
                 .arg(concepto)
                 .arg(QString::fromLatin1(account), QString::fromLatin1(type), nit.isNull() ? QStringLiteral("NULL") : literal(nit),
                      QString::fromLatin1(nature))
                 .arg(n, 2, 10, QLatin1Char('0')));
    }

    void openLines()
    {
        m_dtm->QryNmMovto->Close();
        m_dtm->QryNmMovto->SetCommandText(kColumns + QStringLiteral("WHERE COD_EMPR = 1 AND OBS_ERVA LIKE 'Prueba%' ORDER BY OBS_ERVA"));
        m_dtm->QryNmMovto->Open();
    }

    QString field(const char* name) { return m_dtm->QryNmMovto->FieldByName(QString::fromLatin1(name))->AsString(); }

    // The counterparty name of each line, in order.
    QStringList counterparties()
    {
        QStringList out;
        for (m_dtm->QryNmMovto->First(); !m_dtm->QryNmMovto->Eof(); m_dtm->QryNmMovto->Next())
            out << field("DtfNomNive");
        return out;
    }
};

TEST_P(LineNamesTest, CounterpartyNamesWithoutTheRelation)
{
    struct Row { const char* name; QString nit; QString expected; };
    const Row rows[] = {
        {"null", QString(), QStringLiteral("NULO")},
        {"empty", QStringLiteral(""), QStringLiteral("NULO")},
        {"not a number", QStringLiteral("12A45"), QString()},
        {"both names, trimmed", QStringLiteral("555000001"), QStringLiteral("Ana María Pérez Gómez")},
        {"name only", QStringLiteral("555000002"), QStringLiteral("Luis")},
        {"surname only", QStringLiteral("555000003"), QStringLiteral("Rojas")},
        {"neither", QStringLiteral("555000004"), QString()},
        {"no record", QStringLiteral("555000099"), QString()},
        {"cut to 80", QStringLiteral("555000005"), QString(100, QLatin1Char('n')).left(80)},
    };
    int n = 0;
    for (const Row& r : rows)
        line(++n, r.nit);
    // Company 1 resolves through the relation, but the payroll parameter is not loaded yet: the
    // line's own number is looked up.
    openLines();
    QStringList expected;
    for (const Row& r : rows)
        expected << r.expected;
    EXPECT_EQ(counterparties(), expected);
    EXPECT_EQ(requests("DtsPNmSapre"), 0);
}

TEST_P(LineNamesTest, CounterpartyResolvedThroughTheRelationTable)
{
    // The posted numbers the relation maps, one of each type, and the records they lead to.
    exec(QStringLiteral("INSERT INTO GN_TERCE (COD_EMPR, COD_TERC, NOM_TERC, APE_TERC) VALUES "
                        "(1, 801, 'Empleado', 'Uno'), (1, 802, 'Operario', 'Dos'), (1, 803, 'Beneficiario', 'Tres'), "
                        "(1, 804, 'Entidad', 'Cuatro'), (1, 666000005, 'Propio', 'Sin beneficiario'), "
                        "(1, 666000006, 'Propio', 'Sin entidad'), (1, 666000007, 'Propio', 'Otro tipo')"));
    exec(QStringLiteral("INSERT INTO NM_BEPRO (COD_EMPR, COD_PROV, NIT_BENE) VALUES (1, 31, 803), (1, 32, NULL)"));
    exec(QStringLiteral("INSERT INTO NM_ENTID (cod_empr, tip_enti, cod_enti, nit_enti, nom_enti, cod_sucu) "
                        "VALUES (1, 'ARL', 41, 804, 'ARL de prueba', 0)"));
    exec(QStringLiteral("INSERT INTO NM_SAPRE (COD_EMPR, TIP_RELA, COD_EMPL, TIP_ENTI, COD_ENTI, COD_TERC) VALUES "
                        "(1, 'E', 801, NULL, NULL, '666000001'), (1, 'O', 802, NULL, NULL, '666000002'), "
                        "(1, 'P', 31, NULL, NULL, '666000003'), (1, 'N', 0, 'ARL', 41, '666000004'), "
                        "(1, 'P', 32, NULL, NULL, '666000005'), (1, 'N', 0, 'ARL', 49, '666000006'), "
                        "(1, 'X', 801, NULL, NULL, '666000007')"));
    const QString expected[] = {QStringLiteral("Empleado Uno"),      QStringLiteral("Operario Dos"),
                                QStringLiteral("Beneficiario Tres"), QStringLiteral("Entidad Cuatro"),
                                QStringLiteral("Propio Sin beneficiario"), QStringLiteral("Propio Sin entidad"),
                                QStringLiteral("Propio Otro tipo")};
    for (int i = 1; i <= 7; ++i)
        line(i, QStringLiteral("66600000%1").arg(i));
    exec(QStringLiteral("UPDATE NM_PARIC SET REL_TERC = 'S' WHERE COD_EMPR = 1"));
    loadParameter();
    openLines();
    EXPECT_EQ(counterparties(), QStringList(std::begin(expected), std::end(expected)));

    // Computing the same line again asks the relation nothing new: its key did not change.
    m_dtm->QryNmMovto->First();
    const int sapre = requests("DtsPNmSapre");
    m_dtm->QryNmMovto->CalculateFields();
    m_dtm->QryNmMovto->CalculateFields();
    EXPECT_EQ(requests("DtsPNmSapre"), sapre + 1);   // the last line's key was another one

    // With REL_TERC other than "S" the line's own number is looked up.
    exec(QStringLiteral("UPDATE NM_PARIC SET REL_TERC = 'N' WHERE COD_EMPR = 1"));
    m_libre->ReConsultar(m_dtm->QryNmParic, {Variant(qint32(1))}, true);
    openLines();
    EXPECT_EQ(counterparties(), (QStringList{QString(), QString(), QString(), QString(), expected[4], expected[5], expected[6]}));
}

TEST_P(LineNamesTest, AccountAndConceptNamesAndTheirRequests)
{
    line(1, QString());                                  // known account and concept, no counterparty
    line(2, QStringLiteral("555000002"), "NOEXISTE", 9999);   // unknown account and concept
    openLines();
    m_dtm->QryNmMovto->First();
    // The look-ups' fixed-length names come blank-padded to their size.
    EXPECT_EQ(field("DtfNmbCuenta"), QStringLiteral("Cuenta de prueba").leftJustified(60));
    EXPECT_EQ(field("DtfNmbConcepto"), QStringLiteral("Concepto de prueba").leftJustified(40));
    EXPECT_EQ(field("DtfNmbCcost"), QString());
    EXPECT_EQ(field("DtfNomNive"), QStringLiteral("NULO"));
    m_dtm->QryNmMovto->Next();
    EXPECT_EQ(field("DtfNmbCuenta"), QString());
    EXPECT_EQ(field("DtfNmbConcepto"), QString());
    EXPECT_EQ(field("DtfNmbCcost"), QString());
    EXPECT_EQ(field("DtfNomNive"), QStringLiteral("Luis"));

    // One line costs the account and the concept, and the counterparty only when it has one.
    struct Cost { const char* provider; int withoutCounterparty, withCounterparty; };
    const Cost costs[] = {{"DtsPNmCtaCo2", 1, 1}, {"DtsPNmConce2", 1, 1}, {"DtsPGnTerce", 0, 1}};
    for (int withCounterparty = 0; withCounterparty < 2; ++withCounterparty) {
        m_dtm->QryNmMovto->First();
        if (withCounterparty)
            m_dtm->QryNmMovto->Next();
        std::vector<int> before;
        for (const Cost& c : costs)
            before.push_back(requests(c.provider));
        m_dtm->QryNmMovto->CalculateFields();
        for (size_t i = 0; i < std::size(costs); ++i)
            EXPECT_EQ(requests(costs[i].provider) - before[i],
                      withCounterparty ? costs[i].withCounterparty : costs[i].withoutCounterparty)
                << costs[i].provider;
    }
}

TEST_P(LineNamesTest, ACounterpartyFailureIsAbsorbedAndAnAccountFailurePassesOut)
{
    line(1, QStringLiteral("555000001"));
    exec(QStringLiteral("UPDATE NM_PARIC SET REL_TERC = 'S' WHERE COD_EMPR = 1"));
    loadParameter();
    // The relation's query fails on the server: the name is empty, the rest of the line is there.
    m_dtm->QryNmSapre->SetCommandText(QStringLiteral("SELECT no_such_column FROM NM_SAPRE WHERE COD_EMPR = :CODEMPR "
                                                     "AND COD_TERC = :CODTERC"));
    openLines();
    EXPECT_EQ(field("DtfNomNive"), QString());
    EXPECT_EQ(field("DtfNmbCuenta"), QStringLiteral("Cuenta de prueba").leftJustified(60));
    EXPECT_EQ(requests("DtsPNmSapre"), 1);

    // The account look-up's failure reaches whoever made the line compute.
    m_dtm->QryQryNmCtaCo2->SetProviderName(QStringLiteral("DtsPNmNoExiste"));
    m_dtm->QryNmMovto->Close();
    m_dtm->QryNmMovto->Open();
    EXPECT_THROW(field("DtfNmbCuenta"), EDatabaseError);
}

TEST_P(LineNamesTest, DemoLinesAllGetTheirNames)
{
    // Every demo line of company 2 names its account and concept (social-security lines carry
    // an entity's code in the concept column, and name the entity instead); the cost centre
    // stays empty.
    SetCompany(2);
    m_dtm->AbrirQrys();
    m_dtm->QryNmMovto->Close();
    m_dtm->QryNmMovto->SetCommandText(kColumns + QStringLiteral("WHERE COD_EMPR = 2"));
    m_dtm->QryNmMovto->Open();
    ASSERT_GT(m_dtm->QryNmMovto->RecordCount(), 0);
    int nulls = 0;
    for (m_dtm->QryNmMovto->First(); !m_dtm->QryNmMovto->Eof(); m_dtm->QryNmMovto->Next()) {
        EXPECT_FALSE(field("DtfNmbCuenta").trimmed().isEmpty()) << field("COD_CUEN").toStdString();
        const bool socialSecurity = field("TIP_CONT") == QStringLiteral("S");
        EXPECT_FALSE(field(socialSecurity ? "DtfNmbEntidad" : "DtfNmbConcepto").trimmed().isEmpty())
            << field("COD_CONC").toStdString();
        EXPECT_EQ(field("DtfNmbCcost"), QString());
        const bool noCounterparty = m_dtm->QryNmMovto->FieldByName(QStringLiteral("NIT_TERC"))->AsString().isEmpty();
        if (noCounterparty) {
            EXPECT_EQ(field("DtfNomNive"), QStringLiteral("NULO"));
            ++nulls;
        }
    }
    EXPECT_GT(nulls, 0);
}

TEST_P(LineNamesTest, TextHandlersGiveTheCodesLabels)
{
    const struct { const char* type; const char* nature; const char* typeLabel; const char* natureLabel; } rows[] = {
        {"N", "D", "Nómina", "Débito"}, {"A", "C", "Parafiscal", "Crédito"}, {"P", "D", "Provisión", "Débito"},
        {"S", "C", "Seguridad Social", "Crédito"}, {"Z", "X", "sin cambio", "sin cambio"},
    };
    int n = 0;
    for (const auto& r : rows)
        line(++n, QString(), "PRU01", 777, r.type, r.nature);
    openLines();
    m_dtm->QryNmMovto->First();
    for (const auto& r : rows) {
        QString type = QStringLiteral("sin cambio"), nature = QStringLiteral("sin cambio");
        m_dtm->QryNmMovtotip_apliGetText(m_dtm->QryNmMovto->FieldByName(QStringLiteral("TIP_CONT")), type, true);
        m_dtm->QryNmMovtonat_tranGetText(m_dtm->QryNmMovto->FieldByName(QStringLiteral("NAT_TRAN")), nature, true);
        EXPECT_EQ(type, QString::fromUtf8(r.typeLabel)) << r.type;
        EXPECT_EQ(nature, QString::fromUtf8(r.natureLabel)) << r.nature;
        // Bound to no field: the grid shows the letters.
        EXPECT_EQ(m_dtm->QryNmMovto->FieldByName(QStringLiteral("TIP_CONT"))->DisplayText(), QString::fromLatin1(r.type));
        m_dtm->QryNmMovto->Next();
    }
}

NMREPORT_DRIVERS(LineNamesTest);

} // namespace
