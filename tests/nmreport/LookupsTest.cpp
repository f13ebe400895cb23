// The company-bound look-ups (AbrirQrys), the grouped lines' names and the look-up statements'
// plans, counted and checked on the server itself.
#include "NmReportFixture.h"

#include "suite/server/ServerProviders.h"
#include "vcl/TForm.h"
#include "vcl/TRadioGroup.h"

#include <QRegularExpression>
#include <QSqlQuery>

using namespace nmreporttest;

namespace {

// The order matters to a reader of the failure test below: DtsPNmConce stands fourth, and the
// three names after it are the ones that test expects not to be asked. The first test also writes
// the count 7 out by hand, so a new entry here needs that number changed too.
const char* const kSeven[] = {"DtsPNmRelcc", "DtsPNmCtaCo", "DtsPNmUnest", "DtsPNmConce",
                              "DtsPGnCcost", "DtsPGnNivel1", "DtsPNmEntid"};

class LookupsTest : public NmReportTest {
protected:
    // Reads the server's running count for each provider, in the order of kSeven, so two snapshots
    // can be compared element by element and a mismatch shows which look-up strayed.
    std::vector<int> sevenCounts()
    {
        std::vector<int> out;
        for (const char* p : kSeven)
            out.push_back(requests(p));
        return out;
    }
    // Takes its vector by value, so the caller's starting snapshot stays unchanged and can be
    // reused: seven zeros with n = 2 give seven twos.
    static std::vector<int> plus(std::vector<int> v, int n)
    {
        for (int& x : v)
            x += n;
        return v;
    }
};

TEST_P(LookupsTest, TheSevenLookupsAreRequestedOncePerCompanyAndAgainAfterAChange)
{
    const std::vector<int> start = sevenCounts();
    // SetUp has already connected, logged in and set company 1, and none of that may ask for a
    // look-up: the first requests have to come from AbrirQrys.
    EXPECT_EQ(start, std::vector<int>(7, 0));
    m_dtm->AbrirQrys();
    EXPECT_EQ(sevenCounts(), plus(start, 1));
    EXPECT_EQ(m_dtm->QryNmCtaCo->FieldByName(QStringLiteral("cod_empr"))->AsInteger(), 1);
    // The same company again: nothing is asked.
    m_dtm->AbrirQrys();
    EXPECT_EQ(sevenCounts(), plus(start, 1));
    // Another company: all seven, each for that company.
    SetCompany(2);
    m_dtm->AbrirQrys();
    EXPECT_EQ(sevenCounts(), plus(start, 2));
    // The rows must exist before cod_empr is read, or the company check would say nothing.
    // Filtered being false shows that the rows were limited by the request itself and not by a
    // filter on the client.
    for (SClientDataSet* ds : {m_dtm->QryNmRelcc, m_dtm->QryNmCtaCo, m_dtm->QryNmConce}) {
        ASSERT_FALSE(ds->IsEmpty()) << ds->Name().toStdString();
        EXPECT_EQ(ds->FieldByName(QStringLiteral("cod_empr"))->AsInteger(), 2) << ds->Name().toStdString();
        EXPECT_FALSE(ds->Filtered()) << ds->Name().toStdString();
    }
    // Setting the same company again repeats the tag and the server call but must not count as a
    // change, so the totals stay at two.
    SetCompany(2);
    m_dtm->AbrirQrys();
    EXPECT_EQ(sevenCounts(), plus(start, 2));
    // Going back to company 1 costs a third round, because the rows read for it at the start are
    // not kept once company 2 has replaced them.
    SetCompany(1);
    m_dtm->AbrirQrys();
    EXPECT_EQ(sevenCounts(), plus(start, 3));
}

TEST_P(LookupsTest, AFailedLookupEndsAbrirQrysAndLeavesTheRestAsTheyWere)
{
    // This opening succeeds and brings each provider to one request. Further down, 2 therefore
    // means asked again and 1 means not reached.
    m_dtm->AbrirQrys();
    // The fourth look-up's query names a column the table lacks: it fails on the server.
    m_dtm->QryNmConce->SetCommandText(QStringLiteral("select no_such_column from nm_conce where cod_empr = :CODEMPR"));
    SetCompany(2);
    EXPECT_THROW(m_dtm->AbrirQrys(), EDatabaseError);
    // A request that fails on the server is still counted: one from the good opening plus one from
    // the failed one.
    EXPECT_EQ(requests("DtsPNmConce"), 2);
    // The failed dataset ends up closed, so it does not go on showing company 1's concepts under
    // company 2.
    EXPECT_FALSE(m_dtm->QryNmConce->Active());
    // The three after it were not asked and still hold company 1.
    for (const char* p : {"DtsPGnCcost", "DtsPGnNivel1", "DtsPNmEntid"})
        EXPECT_EQ(requests(p), 1) << p;
    EXPECT_TRUE(m_dtm->QryNmEntid->Active());
}

// The chooser stands in as a root named FrmMenu with its option group.
class GroupedLinesTest : public LookupsTest {
protected:
    void SetUp() override
    {
        LookupsTest::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check the code
        // below would go on to use a module that was never created.
        if (IsSkipped())
            return;
        m_menu = std::make_unique<TForm>(nullptr);
        // The six items give indexes 0 to 5, and the tests choose by index: 3 is 'Concepto' and 4
        // is 'Entidad'.
        ReadComponentResource(m_menu.get(), ParseResource(QStringLiteral("object FrmMenu: TForm\n"
                                                                         "  object RdoGrpOpciones: TRadioGroup\n"
                                                                         "    Items.Strings = (\n"
                                                                         "      'Cuenta' 'Centro' 'Totales' 'Concepto' 'Entidad' 'Tercero')\n"
                                                                         "  end\n"
                                                                         "end\n"),
                                                          QStringLiteral("FrmMenu")));
        // Borrowed pointer: the group belongs to the form in m_menu and is valid only as long as
        // that form lives.
        m_options = dynamic_cast<TRadioGroup*>(m_menu->FindComponent(QStringLiteral("RdoGrpOpciones")));
        // An entity whose code is a concept code, with a name longer than the field.
        exec(QStringLiteral("INSERT INTO NM_ENTID (cod_empr, tip_enti, cod_enti, nit_enti, nom_enti, cod_sucu) "
                            "VALUES (1, 'CCF', 777, 900777, '%1', 0)")
                 .arg(QString(100, QLatin1Char('e'))));
        exec(QStringLiteral("INSERT INTO NM_SAPCN (COD_EMPR, COD_CUEN, NOM_CUEN) VALUES (1, 'PRU02', 'Cuenta agrupada')"));
        exec(QStringLiteral("INSERT INTO NM_CONCE (cod_empr, cod_conc, nom_conc, for_unic, act_usua, act_hora, act_esta) "
                            "VALUES (1, 777, 'Concepto agrupado', 'N', 'DEMO', '2026-01-01 00:00:00', 'A'), "
                            "(1, 778, 'Sin entidad', 'N', 'DEMO', '2026-01-01 00:00:00', 'A')"));
        exec(QStringLiteral("INSERT INTO NM_ENTID (cod_empr, tip_enti, cod_enti, nit_enti, nom_enti, cod_sucu) "
                            "VALUES (1, 'CCF', 778, 900778, 'Se borra', 0)"));
        // Two lines share account PRU02 and differ in concept. The single arg fills both places of
        // %1, so the first line gets concept 777 and the remark 'Agrupada 777'.
        for (int concepto : {777, 778})
            exec(QStringLiteral("INSERT INTO NM_SAPMC (COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_UNEG, "
                                "TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA) VALUES (1, '2026-03-31 00:00:00', "
                                "%1, '01', '40', 'PRU02', 'U001', 'N', 'D', NULL, 10, 'D', 'Agrupada %1')")
                     .arg(concepto));
        // Has to run while entity 778 is still in the table, so that QryNmEntid holds a row which
        // the server loses in the next step.
        m_dtm->AbrirQrys();
        // After the look-ups were read: the second entity goes, so only the look-up field knows it.
        exec(QStringLiteral("DELETE FROM NM_ENTID WHERE cod_enti = 778"));
    }
    void TearDown() override
    {
        // Harmless when the base SetUp skipped or a test has already dropped the form, since the
        // pointer is then empty.
        m_menu.reset();
        LookupsTest::TearDown();
    }

    // Reopens the grouped dataset on the fixture's two lines alone. The order by concept puts 777
    // first and 778 second, which the tests rely on when they move with First, Next and Last.
    void openGrouped()
    {
        m_dtm->QryNmMovto2->Close();
        m_dtm->QryNmMovto2->SetCommandText(QStringLiteral(
            "SELECT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, TIP_CONT, TIP_MANO, "
            "NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA FROM NM_SAPMC WHERE COD_EMPR = 1 AND OBS_ERVA LIKE 'Agrupada%' "
            "ORDER BY COD_CONC"));
        m_dtm->QryNmMovto2->Open();
    }
    QString field(const char* name) { return m_dtm->QryNmMovto2->FieldByName(QString::fromLatin1(name))->AsString(); }

    std::unique_ptr<TForm> m_menu;
    TRadioGroup* m_options = nullptr;
};

TEST_P(GroupedLinesTest, ByConceptAndByEntityNameTheLineAndTheEntityReplacesTheLookup)
{
    for (int option : {3, 4}) {
        SCOPED_TRACE(option);
        m_options->SetItemIndex(option);
        EXPECT_EQ(TDtmNmTovex::OpcionReporte(), option);
        // Taken before the opening, because opening already computes the first line and its
        // requests belong to the cost being measured.
        const int accounts = requests("DtsPNmCtaCo2"), concepts = requests("DtsPNmConce2"), entities = requests("DtsPNmEntid3");
        openGrouped();
        ASSERT_EQ(m_dtm->QryNmMovto2->RecordCount(), 2);
        m_dtm->QryNmMovto2->First();
        // The name has 15 characters, so 45 blanks follow it to fill the field's 60.
        EXPECT_EQ(field("DtfNmbCuenta"), QStringLiteral("Cuenta agrupada").leftJustified(60));
        EXPECT_EQ(field("DtfNmbConcepto"), QStringLiteral("Concepto agrupado").leftJustified(40));
        EXPECT_EQ(field("DtfNmbEntidad"), QString(40, QLatin1Char('e')));   // cut to its size
        EXPECT_EQ(field("DtfNmbCcost"), QString());
        // Three requests per grouped line.
        EXPECT_EQ(requests("DtsPNmCtaCo2"), accounts + 1);
        EXPECT_EQ(requests("DtsPNmConce2"), concepts + 1);
        EXPECT_EQ(requests("DtsPNmEntid3"), entities + 1);
        m_dtm->QryNmMovto2->Next();
        // The look-up into QryNmEntid still knows entity 778; the line's own look-up does not.
        EXPECT_EQ(field("DtfNmbConcepto"), QStringLiteral("Sin entidad").leftJustified(40));
        EXPECT_EQ(field("DtfNmbEntidad"), QString());
        EXPECT_EQ(m_dtm->QryNmEntid->Lookup(QStringLiteral("cod_enti"), Variant(qint32(778)), QStringLiteral("nom_enti")).ToString(),
                  QStringLiteral("Se borra"));
    }
    // FindField gives null for an absent field, so this states that the grouped lines carry no
    // counterparty name at all.
    EXPECT_FALSE(m_dtm->QryNmMovto2->FindField(QStringLiteral("DtfNomNive")));
}

TEST_P(GroupedLinesTest, OtherOptionsKeepTheAccountAndConceptOfTheLastOpening)
{
    m_options->SetItemIndex(3);
    openGrouped();
    // Moving to the line of concept 778 makes its names the last ones computed, and those are what
    // the loop below expects to find again.
    m_dtm->QryNmMovto2->Last();
    EXPECT_EQ(field("DtfNmbConcepto"), QStringLiteral("Sin entidad").leftJustified(40));
    // The first and the last option, and no selection at all. No pass asks for the account or the
    // concept, so the names left by 778 last through all three.
    for (int option : {0, 5, -1}) {
        SCOPED_TRACE(option);
        m_options->SetItemIndex(option);
        const int accounts = requests("DtsPNmCtaCo2"), concepts = requests("DtsPNmConce2");
        openGrouped();
        m_dtm->QryNmMovto2->First();
        // Only the entity is asked; the names are those of the last line computed before.
        EXPECT_EQ(field("DtfNmbConcepto"), QStringLiteral("Sin entidad").leftJustified(40));
        EXPECT_EQ(field("DtfNmbEntidad"), QString(40, QLatin1Char('e')));
        EXPECT_EQ(requests("DtsPNmCtaCo2"), accounts);
        EXPECT_EQ(requests("DtsPNmConce2"), concepts);
    }
    // Without a chooser the index reads -1.
    m_menu.reset();
    // The radio group went with its form, so m_options must not be used from here on.
    EXPECT_EQ(TDtmNmTovex::OpcionReporte(), -1);
}

// The statements the per-line look-ups run, with their parameters' values written in.
struct PlanRow {
    const char* dataset;
    const char* table;
    // Names go without the colon and in the exact case the statement uses; literals are pasted as
    // they are, so text values bring their own quotes.
    std::vector<std::pair<const char*, const char*>> values;   // parameter, literal
    QStringList keys;   // the key columns the index must be searched on, every one of them
};

// Takes each look-up's real statement, writes values in place of its parameters and has the server
// explain it. Every key column must take part in the index search, not merely in filtering rows
// afterwards.
TEST_P(LookupsTest, PerLineLookupsAreAnsweredThroughAnIndex)
{
    const auto keys = [](std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* n : names)
            out << QString::fromLatin1(n);
        return out;
    };
    // QryNmEntid3 lists COD_SUCU as a key but gets no value for it: the statement has to fix that
    // column itself for the check to pass.
    const PlanRow rows[] = {
        {"QryQryNmCtaCo2", "NM_SAPCN", {{"P_COD_EMPR", "1"}, {"P_COD_CUEN", "'5105060000000000'"}}, keys({"COD_EMPR", "COD_CUEN"})},
        {"QryNmConce2", "NM_CONCE", {{"P_COD_EMPR", "1"}, {"P_COD_CONC", "101"}}, keys({"COD_EMPR", "COD_CONC"})},
        {"QryNmEntid3", "NM_ENTID", {{"P_COD_EMPR", "1"}, {"P_COD_ENTI", "2"}}, keys({"COD_EMPR", "COD_ENTI", "COD_SUCU"})},
        {"QryGnTerce", "GN_TERCE", {{"P_COD_EMPR", "1"}, {"P_COD_TERC", "900123"}}, keys({"COD_EMPR", "COD_TERC"})},
        {"QryNmSapre", "NM_SAPRE", {{"CODEMPR", "1"}, {"CODTERC", "'7000001001'"}}, keys({"COD_EMPR", "COD_TERC"})},
        {"QryNmBepro", "NM_BEPRO", {{"codempr", "1"}, {"codprov", "1"}}, keys({"COD_EMPR", "COD_PROV"})},
        {"QryNmEntid2", "NM_ENTID", {{"codempr", "1"}, {"tipenti", "'EPS'"}, {"codenti", "2"}},
         keys({"COD_EMPR", "TIP_ENTI", "COD_ENTI"})},
    };
    TServerDatabase db(m_config);
    // On small tables PostgreSQL may prefer a sequential scan even where an index fits. With that
    // discouraged, a Seq Scan in the plan points to a missing usable index. The setting lasts for
    // this session, so the plans must be asked through the same db.
    if (pg())
        db.Exec(QStringLiteral("SET enable_seqscan = off"));
    for (const PlanRow& r : rows) {
        auto* ds = dynamic_cast<SClientDataSet*>(m_dtm->FindComponent(QString::fromLatin1(r.dataset)));
        ASSERT_NE(ds, nullptr) << r.dataset;
        QString sql = ds->CommandText().trimmed();
        // A dataset without command text of its own runs the statement kept by its provider on the
        // server, so that one is explained instead.
        if (sql.isEmpty())
            sql = serverproviders::Find(ds->ProviderName())->Statement;
        // The word boundary keeps a name from matching the start of a longer one. For QryNmSapre,
        // :CODEMPR becomes 1 and :CODTERC becomes '7000001001'.
        for (const auto& [name, value] : r.values)
            sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(QString::fromLatin1(name))), QString::fromLatin1(value));
        // A colon left over means a parameter without a value or a name in the wrong case. A colon
        // for any other purpose, such as a :: cast, would stop the test here too.
        ASSERT_FALSE(sql.contains(QLatin1Char(':'))) << sql.toStdString();
        QSqlQuery plan = db.Exec((pg() ? QStringLiteral("EXPLAIN ") : QStringLiteral("EXPLAIN QUERY PLAN ")) + sql);
        QStringList lines;
        // PostgreSQL returns the plan as a single text column, while SQLite puts the readable
        // detail in the fourth, index 3.
        while (plan.next())
            lines << plan.value(pg() ? 0 : 3).toString();
        const QString text = lines.join(QLatin1Char('\n'));
        if (pg()) {
            EXPECT_FALSE(text.contains(QStringLiteral("Seq Scan"))) << r.dataset << "\n" << text.toStdString();
            QStringList conditions;
            // Only these lines name the columns the index is searched on; a key that appears just
            // under Filter is tested after the row is fetched and must not count.
            for (const QString& l : lines)
                if (l.contains(QStringLiteral("Index Cond")))
                    conditions << l;
            for (const QString& key : r.keys)
                EXPECT_TRUE(conditions.join(QLatin1Char(' ')).contains(key.toLower()))
                    << r.dataset << " " << key.toStdString() << "\n" << text.toStdString();
        } else {
            // In SQLite's plans SEARCH visits only the matching part of a table, while SCAN walks
            // all of it, even when it goes through an index.
            EXPECT_TRUE(text.contains(QStringLiteral("SEARCH %1 USING").arg(QString::fromLatin1(r.table)), Qt::CaseInsensitive))
                << r.dataset << "\n" << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("SCAN %1").arg(QString::fromLatin1(r.table)), Qt::CaseInsensitive))
                << r.dataset << "\n" << text.toStdString();
            for (const QString& key : r.keys)
                EXPECT_TRUE(text.contains(key + QStringLiteral("=?")))
                    << r.dataset << " " << key.toStdString() << "\n" << text.toStdString();
        }
    }
}

NMREPORT_DRIVERS(LookupsTest);
// The derived suite needs its own instantiation: gtest ties each TEST_P to the suite it names, so
// the tests of LookupsTest are not repeated here.
NMREPORT_DRIVERS(GroupedLinesTest);

} // namespace
