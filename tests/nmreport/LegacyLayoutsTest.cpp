// The six legacy layouts and their master: created in the module's order from their
// resources, then printed into prepared pages over demo lines and over lines of the tests' own
// from the suite's in-process server.
#include "LayoutTestSupport.h"

#include "report/AmountText.h"
#include "report/RNmRConc.h"
#include "report/RNmRCtro.h"
#include "report/RNmREnti.h"
#include "report/RNmRTerc.h"
#include "report/RNmRcuen.h"
#include "report/TQRBand.h"
#include "report/TQRCSVFilter.h"
#include "report/TQRDBText.h"
#include "report/TQRGroup.h"
#include "report/TQRHTMLFilter.h"
#include "report/TQRLabel.h"
#include "report/TQRPage.h"
#include "report/TQRTextFilter.h"
#include "report/UNmRTota.h"
#include "rtl/FormatSettings.h"
#include "vcl/TFont.h"
#include "vcl/TPrinter.h"

using namespace layouttest;

namespace {

const QString kTitulo = QStringLiteral("NOMINA - Imputación Contable");

// The captions of some labels each time a band has printed (or was skipped).
using Captured = std::shared_ptr<std::vector<QStringList>>;

// Records label captions while the report runs, because a label is one object whose caption
// changes from band to band. Call it before Prepare, and keep the layout alive for as long as it
// may print, since the handler holds a plain pointer to it. The returned vector is shared with the
// handler and goes on growing with each further run until it is cleared. A missing band fails the
// test and gives an empty vector.
Captured capture(TRptReporteMaestro& layout, const QString& band, const QStringList& labels)
{
    auto out = std::make_shared<std::vector<QStringList>>();
    // A missing component and one of another class both come out as null here, so the check below
    // covers the two cases.
    auto* b = dynamic_cast<TQRCustomBand*>(layout.FindComponent(band));
    EXPECT_NE(b, nullptr) << qPrintable(band);
    if (!b)
        return out;
    // The band's existing handler is kept and called first. Replacing it would drop whatever the
    // layout does at that point, and the captions are read after it has run.
    const TQRBandAfterPrintEvent previous = b->AfterPrint();
    TRptReporteMaestro* self = &layout;
    // Captures by value, because the handler runs long after this function has returned; a
    // reference to labels or previous would dangle by then.
    b->SetAfterPrint([=](TQRCustomBand* sender, bool printed) {
        if (previous)
            previous(sender, printed);
        QStringList row;
        for (const QString& l : labels)
            row << static_cast<TQRLabel*>(self->FindComponent(l))->Caption();
        out->push_back(row);
    });
    return out;
}

QString money(double v)
{
    return AmountText(v);
}

// The summary's record count: its caption and its number (placed apart, so compared as runs).
bool countIs(const PrintedBand& summary, int n)
{
    // The list's contains compares whole entries, so a count of 9 is not satisfied by a printed 19
    // or 90.
    return summary.texts.contains(QStringLiteral("Número de Registros de Detalle:")) && summary.texts.contains(QString::number(n));
}

// Gives a braced list a definite type inside EXPECT_EQ, whose template parameters cannot deduce
// one from bare braces.
std::vector<QStringList> rows(std::initializer_list<QStringList> r)
{
    return std::vector<QStringList>(r);
}

class LegacyLayouts : public LayoutTest {
protected:
    // Reads the name over a connection of its own, independent of the layout's look-up, and binds
    // the account as text. An account without a row gives an empty string.
    QString nombreCuenta(const QString& account) const
    {
        TServerDatabase db(config);
        QSqlQuery q = db.Exec(QStringLiteral("SELECT NOM_CUEN FROM NM_SAPCN WHERE COD_EMPR = 1 AND COD_CUEN = :C"),
                              {{QStringLiteral("C"), ftString, Variant(account)}});
        return q.next() ? q.value(0).toString() : QString();
    }
};

} // namespace

TEST_F(LegacyLayouts, CreatedInTheModuleOrderBoundToTheMovementDataset)
{
    struct Row {
        const char* instance;
        const char* description;
        TPrinterOrientation orientation;
        double bandWidth;
    };
    // The module's order: totals, counterparty, entity, account, cost centre, concept.
    create<TRptNmTotalCtas>();
    create<TRptNmTercero>();
    create<TRptNmREnti>();
    create<TRptNmCuent>();
    create<TRptNmCentro>();
    create<TRptNmRConc>();
    const Row expected[] = {{"RptNmTotalCtas", "Total por Cuenta.", TPrinterOrientation::poPortrait, 740},
                            {"RptNmTercero", "Reporte por Tercero", TPrinterOrientation::poPortrait, 740},
                            {"RptNmREnti", "Reporte Por Entidad.", TPrinterOrientation::poPortrait, 740},
                            {"RptNmCuent", "Relación por Cuenta", TPrinterOrientation::poLandscape, 980},
                            {"RptNmCentro", "Reporte por Centro de Costo", TPrinterOrientation::poPortrait, 740},
                            {"RptNmRConc", "Reporte por Concepto", TPrinterOrientation::poPortrait, 740}};
    // Stops the test on a wrong count, because the loop below indexes both lists up to 5 and pairs
    // them by position.
    ASSERT_EQ(layouts.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        TRptReporteMaestro& l = *layouts[i];
        const Row& row = expected[i];
        EXPECT_EQ(l.Name(), QString::fromLatin1(row.instance));
        EXPECT_EQ(l.QCKReporte()->DataSet(), dm->QryNmMovto) << row.instance;
        EXPECT_EQ(l.QCKReporte()->ReportTitle(), kTitulo) << row.instance;
        EXPECT_EQ(l.QRLblDescripcion()->Caption(), QString::fromUtf8(row.description)) << row.instance;
        EXPECT_EQ(l.QRLblDescripcion()->Left(), 83) << row.instance;
        EXPECT_EQ(l.QCKReporte()->Page()->Orientation(), row.orientation) << row.instance;
        // The by-account layout is the landscape one and its band is 980 wide against 740 in the
        // others. Checking the width as well as the orientation catches a page that was turned
        // while its band kept the master's width.
        EXPECT_EQ(static_cast<TQRBand*>(l.FindComponent(QStringLiteral("DetailBand1")))->Width(), row.bandWidth);
        EXPECT_EQ(static_cast<TReportObject*>(l.FindComponent(QStringLiteral("QRDBImgBMP_REPO")))->Width(), 67);
        // The heading reads the data module's company header.
        EXPECT_EQ(static_cast<TQRDBText*>(l.FindComponent(QStringLiteral("QRDBTxtNOM_EMPR")))->DataSet(), dm->QryGnEmpre);
    }
    // Freed in the reverse order; the data module outlives them.
    while (!layouts.empty())
        layouts.pop_back();
}

TEST_F(LegacyLayouts, TheMasterAsDeclared)
{
    // Created without an owner, so the unique_ptr alone frees it. No layout is derived here: the
    // values below are what the six start from before their own resources change them.
    std::unique_ptr<TRptReporteMaestro> master(TForm::Create<TRptReporteMaestro>(nullptr));
    EXPECT_EQ(master->Caption(), QStringLiteral("RptReporteMaestro"));
    TQuickRep* r = master->QCKReporte();
    EXPECT_EQ(r->ReportTitle(), QString());
    EXPECT_EQ(master->QRLblDescripcion()->Caption(), QStringLiteral("Descripcion Informe    "));
    // The master is bound to no dataset, whereas each of the six layouts points to the data
    // module's movement query.
    EXPECT_EQ(r->DataSet(), nullptr);
    // The effect shows in the test with an empty selection: no rows, no page.
    EXPECT_FALSE(r->PrintIfEmpty());
    // Options is a set of bits, so equality also rules out any flag beyond these two.
    EXPECT_EQ(r->Options(), unsigned(FirstPageHeader | LastPageFooter));
    // The width is 8.5 inches, 8.5 x 25.4 = 215.9 mm. The comparison of doubles is exact, so the
    // page has to reach its width by an equivalent multiplication, without rounding to whole
    // units.
    EXPECT_EQ(r->Page()->WidthPixels(), 215.9 * kUnitsPerMm);
    EXPECT_EQ(r->Page()->LeftMargin(), 10);
    EXPECT_EQ(r->Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(r->Font()->Size(), 10);
    EXPECT_EQ(r->PrevInitialZoom(), TQRZoomState::qrZoomToFit);
    struct BandRow {
        const char* name;
        TQRBandType type;
        double height;
    };
    for (const BandRow& b : {BandRow{"PageHeaderBand1", TQRBandType::rbPageHeader, 93},
                             BandRow{"ColumnHeaderBand1", TQRBandType::rbColumnHeader, 50},
                             BandRow{"DetailBand1", TQRBandType::rbDetail, 23}, BandRow{"SmmBndResumen", TQRBandType::rbSummary, 27},
                             BandRow{"PageFooterBand1", TQRBandType::rbPageFooter, 41}}) {
        // A name that is not found stays null through the cast and is caught by the next line. A
        // component of another class would not be, so the names must belong to bands.
        auto* band = static_cast<TQRBand*>(master->FindComponent(QString::fromLatin1(b.name)));
        ASSERT_NE(band, nullptr) << b.name;
        EXPECT_EQ(band->BandType(), b.type) << b.name;
        EXPECT_EQ(band->Height(), b.height) << b.name;
        EXPECT_EQ(band->Left(), 38) << b.name;
        EXPECT_EQ(band->Width(), 740) << b.name;
    }
    struct FontRow {
        const char* name;
        const char* family;
        int size;
        TFontStyles style;
    };
    for (const FontRow& f : {FontRow{"QRDBTxtNOM_EMPR", "Times New Roman", 11, fsBold}, FontRow{"QRSysDatReportTitle", "Times New Roman", 9, fsBold},
                             FontRow{"QRLblDescripcion", "Times New Roman", 8, fsBold}, FontRow{"QRLblPagina", "Arial", 7, 0},
                             FontRow{"QRLblACT_USUA", "MS Sans Serif", 8, 0}, FontRow{"QRLblRegistros", "Arial", 10, 0},
                             FontRow{"QRLblNomProg", "Courier New", 8, 0}, FontRow{"QRHalvorix", "Courier New", 8, fsItalic}}) {
        auto* p = static_cast<TQRPrintable*>(master->FindComponent(QString::fromLatin1(f.name)));
        ASSERT_NE(p, nullptr) << f.name;
        EXPECT_EQ(p->Font()->Name(), QString::fromLatin1(f.family)) << f.name;
        EXPECT_EQ(p->Font()->Size(), f.size) << f.name;
        EXPECT_EQ(p->Font()->Style(), f.style) << f.name;
    }
    auto* empresa = static_cast<SClientDataSet*>(master->FindComponent(QStringLiteral("QryEmpresa")));
    EXPECT_EQ(empresa->ProviderName(), QStringLiteral("DtsPEmpresa"));
    EXPECT_EQ(empresa->SQLLines(), QStringList{QStringLiteral(" SELECT NOM_EMPR, NIT_EMPR, BMP_REPO  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR ")});
    // The command text is the SQL lines each closed by CR LF, so even a single line ends in a
    // break that SQLLines does not show.
    EXPECT_EQ(empresa->CommandText(), QStringLiteral(" SELECT NOM_EMPR, NIT_EMPR, BMP_REPO  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR \r\n"));
    // The one parameter is :CODEMPR, taken from the statement above.
    EXPECT_EQ(empresa->Params().Count(), 1);
    EXPECT_EQ(empresa->Company(), 0);
    EXPECT_TRUE(empresa->SAuditFields());
    EXPECT_EQ(empresa->RemoteServer(), nullptr);
    EXPECT_FALSE(empresa->Active());
    EXPECT_EQ(static_cast<SClientDataSet*>(master->FindComponent(QStringLiteral("QryTemp")))->ProviderName(), QStringLiteral("DtsPTemporal"));
    auto* html = static_cast<TQRHTMLFilter*>(master->FindComponent(QStringLiteral("QRHTMLFilter1")));
    EXPECT_EQ(html->TextEncoding(), TQRTextEncoding::ANSIEncoding);
    EXPECT_EQ(html->LinkFont()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(html->LinkFont()->Size(), 12);
    EXPECT_EQ(html->ConcatCount(), 1);
    EXPECT_EQ(html->FinalPage(), 0);
    EXPECT_FALSE(html->MultiPage() || html->PageLinks() || html->FirstLastLinks());
    EXPECT_EQ(static_cast<TQRTextFilter*>(master->FindComponent(QStringLiteral("QRTextFilter1")))->TextEncoding(),
              TQRTextEncoding::DefaultEncoding);
    EXPECT_EQ(static_cast<TQRCSVFilter*>(master->FindComponent(QStringLiteral("QRCSVFilter1")))->Separator(), QStringLiteral(","));
    // The master's handlers leave the report as it is.
    bool print = true;
    // The flag goes in by reference and could come back false to cancel the print, so it starts as
    // true to make a change visible.
    master->QCKReporteBeforePrint(r, print);
    EXPECT_TRUE(print);
}

TEST_F(LegacyLayouts, AmountTextCarriesTheProcessCurrency)
{
    struct Row {
        const char* currency;
        double value;
        const char* expected;
    };
    // A negative amount is put in parentheses and loses both its minus sign and the currency text:
    // -1234.5 gives (1,234.50). Zero counts as non-negative and keeps the currency, and
    // 1234567.891 is rounded to two decimals.
    for (const Row& row : {Row{"$", 1234567.891, "$ 1,234,567.89"}, Row{"$", 0, "$ 0.00"}, Row{"$", -1234.5, "(1,234.50)"},
                           Row{"Bs.", 1234.5, "Bs. 1,234.50"}, Row{"S/.", -0.5, "(0.50)"}, Row{"€", 12, "€ 12.00"}}) {
        // The settings belong to the process and are read again at each call, so a new currency
        // takes effect on the very next amount.
        FormatSettings().CurrencyString = QString::fromUtf8(row.currency);
        EXPECT_EQ(AmountText(row.value), QString::fromUtf8(row.expected)) << row.currency << " " << row.value;
    }
    // Both separators change together; with one alone, thousands and decimals would be marked by
    // the same character.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    FormatSettings().CurrencyString = QStringLiteral("$");
    EXPECT_EQ(AmountText(1234.5), QStringLiteral("$ 1.234,50"));
}

TEST_F(LegacyLayouts, EveryLayoutOverTheDemoLines)
{
    struct Row {
        const char* name;
        // A function rather than an object, so that each layout is created when its turn in the
        // loop comes, whatever its class.
        std::function<TRptReporteMaestro&()> make;
        const char* order;
        const char* groupBand;     // the outer group's footer
        const char* groupKey;      // its key, for the expected number of groups
        const char* debitTotal;    // summary labels (none for the totals by account)
        const char* creditTotal;
        bool detailsPrint;
    };
    // The order column must start with the group key. Groups break where the key changes from one
    // row to the next, so unsorted rows would give more footers than there are distinct keys and
    // the group count below would not hold.
    const Row table[] = {
        {"by account", [&]() -> TRptReporteMaestro& { return create<TRptNmCuent>(); }, "OBS_ERVA", nullptr, nullptr,
         "QRLblTotalDebito", "QRLblTotalCredito", true},
        {"by cost centre", [&]() -> TRptReporteMaestro& { return create<TRptNmCentro>(); }, "COD_CCOS", "QRBndFooter", "COD_CCOS",
         "QRLblTotalDebito", "QRLblTotalCredito", true},
        {"totals by account", [&]() -> TRptReporteMaestro& { return create<TRptNmTotalCtas>(); }, "COD_CUEN", "QRBndFooter",
         "COD_CUEN", nullptr, nullptr, false},
        {"by concept", [&]() -> TRptReporteMaestro& { return create<TRptNmRConc>(); }, "COD_CONC, COD_CUEN", "QRBndFooter1",
         "COD_CONC", "QRLblValDebTot", "QRLblValCreTot", false},
        {"by entity", [&]() -> TRptReporteMaestro& { return create<TRptNmREnti>(); }, "COD_CONC", "QRBndFooter", "COD_CONC",
         "QRLblValDebiTota", "QRLblValCredTota", true},
        {"by counterparty", [&]() -> TRptReporteMaestro& { return create<TRptNmTercero>(); }, "NIT_TERC", "QRBndFooter",
         "NIT_TERC", "QRLblTotalDebito", "QRLblTotalCredito", true},
    };
    const int lines = count(QStringLiteral("COD_EMPR = 1"));
    // Requires a good number of lines, so that the comparisons below cannot pass on an empty or
    // nearly empty table.
    ASSERT_GT(lines, 50);
    for (const Row& row : table) {
        TRptReporteMaestro& layout = row.make();
        select(QStringLiteral("COD_EMPR = 1 ORDER BY %1").arg(QString::fromLatin1(row.order)));
        TQuickRep& report = *layout.QCKReporte();
        report.Prepare();
        ASSERT_GT(report.PreparedPages().PageCount(), 0) << row.name;
        const auto summary = bandsNamed(report, QStringLiteral("SmmBndResumen"));
        ASSERT_EQ(summary.size(), 1u) << row.name;
        EXPECT_TRUE(countIs(summary[0], lines)) << row.name << " " << qPrintable(summary[0].line());
        // The two layouts without detail bands still report the full number of lines in their
        // summary: the count follows the rows read, not the bands printed.
        EXPECT_EQ(int(bandsNamed(report, QStringLiteral("DetailBand1")).size()), row.detailsPrint ? lines : 0) << row.name;
        // The heading is the company's; the footer closes every page.
        const auto headers = bandsNamed(report, QStringLiteral("PageHeaderBand1"));
        // One page header for each page. Being an ASSERT, it also guards headers[0] below, as the
        // page count is already known to be above zero.
        ASSERT_EQ(int(headers.size()), report.PreparedPages().PageCount()) << row.name;
        // A fixed-length name prints without its padding.
        EXPECT_TRUE(headers[0].texts.contains(dm->QryGnEmpre->FieldByName(QStringLiteral("NOM_EMPR"))->AsString().trimmed()))
            << row.name << " " << qPrintable(headers[0].line());
        EXPECT_TRUE(headers[0].texts.contains(kTitulo)) << row.name;
        EXPECT_EQ(int(bandsNamed(report, QStringLiteral("PageFooterBand1")).size()), report.PreparedPages().PageCount());
        if (row.groupBand) {
            const QString key = QString::fromLatin1(row.groupKey);
            // COUNT(DISTINCT) passes over NULL, yet rows without a key form a group with a footer
            // of their own. The MAX term adds 1 when there is such a row: keys 100, 200 and NULL
            // give 2 + 1 = 3.
            const int groups = servertest::count(config, QStringLiteral("SELECT COUNT(DISTINCT %1) + MAX(CASE WHEN %1 IS NULL THEN 1 ELSE 0 END) "
                                                                        "FROM NM_SAPMC WHERE COD_EMPR = 1").arg(key));
            EXPECT_EQ(int(bandsNamed(report, QString::fromLatin1(row.groupBand)).size()), groups) << row.name;
        }
        if (row.debitTotal) {
            // Demo natures are "D" and "C" only, so every rule gives the same totals.
            EXPECT_TRUE(summary[0].texts.contains(money(sum(QStringLiteral("COD_EMPR = 1 AND NAT_TRAN = 'D'"))))) << row.name;
            EXPECT_TRUE(summary[0].texts.contains(money(sum(QStringLiteral("COD_EMPR = 1 AND NAT_TRAN = 'C'"))))) << row.name;
        }
    }
}

TEST_F(LegacyLayouts, TotalsByAccountMatchTheDatabasePerAccount)
{
    TRptNmTotalCtas& layout = create<TRptNmTotalCtas>();
    const Captured sums = capture(layout, QStringLiteral("QRBndFooter"), {QStringLiteral("QRLblValDebi"), QStringLiteral("QRLblValCred")});
    select(QStringLiteral("COD_EMPR = 1 ORDER BY COD_CUEN"));
    layout.QCKReporte()->Prepare();
    const auto footers = bandsNamed(*layout.QCKReporte(), QStringLiteral("QRBndFooter"));
    // The capture also records bands that were skipped, so equal sizes mean that each footer
    // really printed and that index i stands for the same group in both lists.
    ASSERT_EQ(footers.size(), sums->size());
    ASSERT_GT(footers.size(), 2u);
    for (size_t i = 0; i < footers.size(); ++i) {
        // The account is taken from the printed footer and then used to ask the database, so the
        // test needs no list of accounts of its own.
        const QString account = footers[i].texts.value(0);
        EXPECT_TRUE(footers[i].line().startsWith(account + QLatin1Char(' ') + nombreCuenta(account))) << qPrintable(footers[i].line());
        const QString where = QStringLiteral("COD_EMPR = 1 AND COD_CUEN = '%1' AND NAT_TRAN = ").arg(account);
        // Both sides are formatted amounts, so the comparison is made at two decimals and does not
        // depend on how the doubles were summed.
        EXPECT_EQ((*sums)[i], (QStringList{money(sum(where + QStringLiteral("'D'"))), money(sum(where + QStringLiteral("'C'")))}))
            << qPrintable(account);
    }
}

TEST_F(LegacyLayouts, ByAccountDebitOnlyForAnExactD)
{
    // The lines come already selected, so the layout can be printed without a select of its own.
    insertCases();
    TRptNmCuent& layout = create<TRptNmCuent>();
    const Captured lines = capture(layout, QStringLiteral("DetailBand1"), {QStringLiteral("QRLblValDebito"), QStringLiteral("QRLblValCredito")});
    layout.QCKReporte()->Prepare();
    // A line goes to the debit column when its nature is exactly "D" and to the credit column
    // otherwise, and the other column stays empty instead of showing a zero. The sixth line is a
    // debit of zero and does print, as "$ 0.00".
    EXPECT_EQ(*lines, rows({{money(1000), ""}, {"", money(250.5)}, {"", money(300)}, {"", money(40)}, {"", "(1,234.50)"},
                            {"$ 0.00", ""}, {"", money(70)}, {money(5), ""}, {money(10), ""}}));
    const auto summary = bandsNamed(*layout.QCKReporte(), QStringLiteral("SmmBndResumen"));
    ASSERT_EQ(summary.size(), 1u);
    // Debits are 1000 + 0 + 5 + 10 = 1,015. Credits are 250.50 + 300 + 40 - 1,234.50 + 70 = -574,
    // which prints in parentheses.
    EXPECT_TRUE(summary[0].texts.contains(QStringLiteral("$ 1,015.00"))) << qPrintable(summary[0].line());
    EXPECT_TRUE(summary[0].texts.contains(QStringLiteral("(574.00)"))) << qPrintable(summary[0].line());
    EXPECT_TRUE(countIs(summary[0], 9)) << qPrintable(summary[0].line());
    // The "Concepto" column shows the line's concept.
    const auto details = bandsNamed(*layout.QCKReporte(), QStringLiteral("DetailBand1"));
    ASSERT_EQ(details.size(), 9u);
    EXPECT_EQ(details[4].texts.mid(0, 3), (QStringList{"100", "5105060000", "Sueldos"}));
    EXPECT_TRUE(details[4].texts.contains(QStringLiteral("20")));

    // A second run starts from zero.
    lines->clear();
    // The same layout object prints again; a total carried over from the first run would show $
    // 2,030.00.
    layout.QCKReporte()->Prepare();
    EXPECT_TRUE(bandsNamed(*layout.QCKReporte(), QStringLiteral("SmmBndResumen"))[0].texts.contains(QStringLiteral("$ 1,015.00")));
}

TEST_F(LegacyLayouts, ByCostCentreAReturningKeyStartsANewGroup)
{
    insertCases();
    TRptNmCentro& layout = create<TRptNmCentro>();
    const Captured subtotals =
        capture(layout, QStringLiteral("QRBndFooter"), {QStringLiteral("QRLblSubTotalDebito"), QStringLiteral("QRLblSubTotalCredito")});
    layout.QCKReporte()->Prepare();
    TQuickRep& r = *layout.QCKReporte();
    const auto headings = bandsNamed(r, QStringLiteral("QRGroup1"));
    // Nine lines fall into five groups although there are three distinct centres: the break
    // compares neighbouring rows and does not gather equal keys, so 100 opens a group three times.
    ASSERT_EQ(headings.size(), 5u);
    QStringList centres;
    for (const PrintedBand& h : headings)
        centres << h.texts.value(1);
    EXPECT_EQ(centres, (QStringList{"100", "200", "100", "300", "100"}));
    // The data module leaves the cost centre's name empty.
    EXPECT_EQ(headings[1].texts, (QStringList{"CTRO. DE COSTO :", "200"}));
    // Any nature other than "D" is credit here too: the second group is 300 + 40 = 340, and the
    // fourth holds a zero debit beside a credit of 70. The last one adds the debits 5 + 10 = 15.
    // Subtotals restart at each group, otherwise the second would still show 1,000 as debit.
    EXPECT_EQ(*subtotals, rows({{money(1000), money(250.5)}, {money(0), money(340)}, {money(0), "(1,234.50)"}, {money(0), money(70)},
                                {money(15), money(0)}}));
    EXPECT_EQ(bandsNamed(r, QStringLiteral("DetailBand1")).size(), 9u);
}

TEST_F(LegacyLayouts, TotalsByAccountCountOnlyDAndCAndPrintNoLine)
{
    insertCases();
    TRptNmTotalCtas& layout = create<TRptNmTotalCtas>();
    const Captured sums = capture(layout, QStringLiteral("QRBndFooter"), {QStringLiteral("QRLblValDebi"), QStringLiteral("QRLblValCred")});
    layout.QCKReporte()->Prepare();
    TQuickRep& r = *layout.QCKReporte();
    // Natures other than "D" and "C" are left out altogether. The 250.50, 300, 40 and 70 that the
    // by-account layout books as credit appear nowhere, which leaves two of the five groups at
    // zero on both sides.
    EXPECT_EQ(*sums, rows({{money(1000), money(0)}, {money(0), money(0)}, {money(0), "(1,234.50)"}, {money(0), money(0)},
                           {money(15), money(0)}}));
    EXPECT_TRUE(bandsNamed(r, QStringLiteral("DetailBand1")).empty());
    const auto summary = bandsNamed(r, QStringLiteral("SmmBndResumen"));
    ASSERT_EQ(summary.size(), 1u);
    // The whole list is compared, so this also shows that the summary carries no debit or credit
    // total. The count is still 9, including the lines whose nature is ignored.
    EXPECT_EQ(summary[0].texts, (QStringList{"Número de Registros de Detalle:", "9"}));
}

TEST_F(LegacyLayouts, ByConceptPrintsAccountsConceptsAndPositiveConceptSums)
{
    insertCases();
    TRptNmRConc& layout = create<TRptNmRConc>();
    // The account groups lie inside the concept groups, so the inner footer is recorded five times
    // and the outer one three times in a single run.
    const Captured accounts =
        capture(layout, QStringLiteral("QRBndFooter2"), {QStringLiteral("QRLblValDebito"), QStringLiteral("QRLblValCredito")});
    const Captured concepts =
        capture(layout, QStringLiteral("QRBndFooter1"), {QStringLiteral("QRLblValDebConc"), QStringLiteral("QRLblValCreConc")});
    layout.QCKReporte()->Prepare();
    TQuickRep& r = *layout.QCKReporte();
    // The same five pairs as in the totals by account: here too, just "D" and "C" are added up,
    // and a zero is printed as an amount.
    EXPECT_EQ(*accounts, rows({{money(1000), money(0)}, {money(0), money(0)}, {money(0), "(1,234.50)"}, {money(0), money(0)},
                               {money(15), money(0)}}));
    // A concept sum of zero or below leaves its label empty.
    EXPECT_EQ(*concepts, rows({{money(1000), ""}, {"", ""}, {money(15), ""}}));
    // Both group headings and the lines stay unprinted, so the report consists of footers; the
    // groups still break and add up without them.
    EXPECT_TRUE(bandsNamed(r, QStringLiteral("QRGroup1")).empty());
    EXPECT_TRUE(bandsNamed(r, QStringLiteral("QRGroup2")).empty());
    EXPECT_TRUE(bandsNamed(r, QStringLiteral("DetailBand1")).empty());
    const auto conceptBands = bandsNamed(r, QStringLiteral("QRBndFooter1"));
    ASSERT_EQ(conceptBands.size(), 3u);
    EXPECT_TRUE(conceptBands[1].line().startsWith(QStringLiteral("Total por Concepto : 20 Auxilio de transporte")))
        << qPrintable(conceptBands[1].line());
    const auto summary = bandsNamed(r, QStringLiteral("SmmBndResumen"));
    EXPECT_TRUE(summary[0].texts.contains(money(1015)));
    // The negative credit reaches the grand total even though the footer of its concept left it
    // blank: the rule on positive sums touches the concept labels and not what is accumulated.
    EXPECT_TRUE(summary[0].texts.contains(QStringLiteral("(1,234.50)")));
    EXPECT_TRUE(countIs(summary[0], 9)) << qPrintable(summary[0].line());
}

TEST_F(LegacyLayouts, ByEntityShowsAFormattedZeroOnTheOtherSide)
{
    insertCases();
    TRptNmREnti& layout = create<TRptNmREnti>();
    const Captured lines = capture(layout, QStringLiteral("DetailBand1"), {QStringLiteral("QRLblValDebi"), QStringLiteral("QRLblValCred")});
    const Captured groups =
        capture(layout, QStringLiteral("QRBndFooter"), {QStringLiteral("QRLblValDebiConc"), QStringLiteral("QRLblValCredConc")});
    layout.QCKReporte()->Prepare();
    // Natures other than "D" and "C" count nowhere and show no amount.
    EXPECT_EQ(*lines, rows({{money(1000), money(0)}, {"", ""}, {"", ""}, {"", ""}, {money(0), "(1,234.50)"}, {money(0), money(0)},
                            {"", ""}, {money(5), money(0)}, {money(10), money(0)}}));
    // Unlike the by-concept layout, a group sum of zero or below is printed: the second group
    // shows (1,234.50) on the credit side. The third adds 5 + 10 = 15.
    EXPECT_EQ(*groups, rows({{money(1000), money(0)}, {money(0), "(1,234.50)"}, {money(15), money(0)}}));
    TQuickRep& r = *layout.QCKReporte();
    const auto headings = bandsNamed(r, QStringLiteral("QRGroup1"));
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[2].texts.mid(0, 2), (QStringList{"Entidad :", "1"}));
    const auto summary = bandsNamed(r, QStringLiteral("SmmBndResumen"));
    EXPECT_TRUE(summary[0].texts.contains(money(1015)));
    EXPECT_TRUE(summary[0].texts.contains(QStringLiteral("(1,234.50)")));
}

TEST_F(LegacyLayouts, ByCounterpartyNamesNuloAndLiteralTexts)
{
    insertCases();
    // Counted before printing and compared at the end, to show that no counterparty text added or
    // removed a row.
    const int terceros = servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM GN_TERCE"));
    TRptNmTercero& layout = create<TRptNmTercero>();
    const Captured names = capture(layout, QStringLiteral("QRGroup1"), {QStringLiteral("QRLblNomNive")});
    const Captured subtotals =
        capture(layout, QStringLiteral("QRBndFooter"), {QStringLiteral("QRLblSubTotalDebito"), QStringLiteral("QRLblSubTotalCredito")});
    layout.QCKReporte()->Prepare();
    EXPECT_EQ(*names, rows({{"Ana Gómez "}, {"Solo Nombre"}, {"Solo Apellido"}, {""}, {"NULO"}, {""}, {""}, {"Ana Gómez "}}));
    // Nine lines make eight groups, as the first two share a counterparty: 1000 as debit and
    // 250.50 as credit. The other seven hold one line each, and natures other than "D" count as
    // credit.
    EXPECT_EQ(*subtotals, rows({{money(1000), money(250.5)}, {money(0), money(300)}, {money(0), money(40)}, {money(0), "(1,234.50)"},
                                {money(0), money(0)}, {money(0), money(70)}, {money(5), money(0)}, {money(10), money(0)}}));
    TQuickRep& r = *layout.QCKReporte();
    const auto headings = bandsNamed(r, QStringLiteral("QRGroup1"));
    ASSERT_EQ(headings.size(), 8u);
    // The quotes come out exactly as stored. There is no third text because no name was found, and
    // an empty label adds no entry.
    EXPECT_EQ(headings[6].texts, (QStringList{"TERCERO :", "x' OR '1'='1"}));
    const auto summary = bandsNamed(r, QStringLiteral("SmmBndResumen"));
    EXPECT_TRUE(summary[0].texts.contains(money(1015)));
    EXPECT_TRUE(summary[0].texts.contains(QStringLiteral("(574.00)")));

    // The last statement stays open; the counterparty went as a parameter, the company as digits.
    SClientDataSet& cds = *window->temporal();
    EXPECT_TRUE(cds.Active());
    // The column is converted rather than the parameter: a stored number becomes whole digits,
    // such as 5550001, and is compared as text. A counterparty that is not a number is therefore
    // never cast and simply matches nothing.
    EXPECT_EQ(cds.SQLLines(), (QStringList{" SELECT COD_TERC, NOM_TERC, APE_TERC ", " FROM GN_TERCE ", " WHERE COD_EMPR = 1",
                                           " AND CAST(CAST(COD_TERC AS BIGINT) AS VARCHAR(20)) = :PST_NIT_TERC "}));
    // This is the counterparty of the last group, since the statement runs again for each heading.
    EXPECT_EQ(cds.ParamByName(QStringLiteral("PST_NIT_TERC")).AsString(), QStringLiteral("5550001"));
    EXPECT_EQ(servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM GN_TERCE")), terceros);
}

TEST_F(LegacyLayouts, QuotesAndStatementsInACounterpartyStayText)
{
    // Several of these begin with 5550001, which the test adds as a real counterparty. If such a
    // text were cut to its leading digits, or its OR took effect as a condition, the statement
    // would find that row and a name would appear.
    const char* hostile[] = {"1' OR '1'='1", "5550001' --", "0; DELETE FROM GN_TERCE", "5550001\" OR \"\"=\"", "5550001 OR 1=1"};
    std::vector<Line> lines;
    for (const char* nit : hostile)
        lines.push_back({1, kSueldos, "100", nit, 1, "D"});
    insert(lines);
    TServerDatabase db(config);
    db.Exec(QStringLiteral("INSERT INTO GN_TERCE (COD_EMPR, COD_TERC, NOM_TERC, APE_TERC) VALUES (1, 5550001, 'Ana', 'Gómez')"));
    // Counted after the insert, so the added row is part of the figure that the DELETE text must
    // leave unchanged.
    const int terceros = servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM GN_TERCE"));
    selectCases();
    TRptNmTercero& layout = create<TRptNmTercero>();
    const Captured names = capture(layout, QStringLiteral("QRGroup1"), {QStringLiteral("QRLblNomNive")});
    layout.QCKReporte()->Prepare();
    // One heading per text is needed before comparing, as the loop uses the same index for the
    // names and the texts. The five differ, so no two merge into one group.
    ASSERT_EQ(names->size(), std::size(hostile));
    for (size_t i = 0; i < names->size(); ++i)
        EXPECT_EQ((*names)[i], QStringList{QString()}) << hostile[i];
    EXPECT_EQ(servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM GN_TERCE")), terceros);
    // The value travels as a parameter, so no quote of either kind may turn up in the statement
    // itself, not even a doubled one.
    for (const QString& line : window->temporal()->SQLLines())
        EXPECT_FALSE(line.contains(QLatin1Char('\'')) || line.contains(QLatin1Char('"'))) << qPrintable(line);
}

TEST_F(LegacyLayouts, AnEmptySelectionPrintsNoPage)
{
    TRptNmCentro& layout = create<TRptNmCentro>();
    // A condition that no row meets opens the dataset with zero records. Prepare has to return
    // normally and leave no page, not even one with just the heading and the summary.
    select(QStringLiteral("1 = 0"));
    layout.QCKReporte()->Prepare();
    EXPECT_EQ(layout.QCKReporte()->PreparedPages().PageCount(), 0);
}

TEST_F(LegacyLayouts, TheChooserCopiesThePrinterOrientation)
{
    TRptNmTercero& layout = create<TRptNmTercero>();
    // The printer is shared by the whole process, so its orientation is remembered here and put
    // back once the checks that change it are done.
    const TPrinterOrientation before = Printer()->Orientation();
    // Landscape comes first because this layout starts as portrait; that step has to change the
    // page, and the second has to change it back.
    for (TPrinterOrientation o : {TPrinterOrientation::poLandscape, TPrinterOrientation::poPortrait}) {
        Printer()->SetOrientation(o);
        AsignarOrientacionTercero(layout, *Printer());
        EXPECT_EQ(layout.QCKReporte()->Page()->Orientation(), o);
    }
    // The chooser's form: the module's layout and the current printer.
    Printer()->SetOrientation(TPrinterOrientation::poLandscape);
    AsignarOrientacionTercero();
    EXPECT_EQ(layout.QCKReporte()->Page()->Orientation(), TPrinterOrientation::poLandscape);
    Printer()->SetOrientation(before);
    // With the layouts destroyed, the form without arguments has no by-counterparty layout to work
    // on and must throw rather than use a stale pointer.
    layouts.clear();
    EXPECT_THROW(AsignarOrientacionTercero(), EComponentError);
}

TEST_F(LegacyLayouts, AServerFailureOfTheNameStatementEndsThePrint)
{
    insertCases();
    TRptNmTercero& layout = create<TRptNmTercero>();
    // The name look-up alone is sent to a provider that does not exist. The movement lines still
    // load, so the failure arises in the middle of the print, at a group heading.
    window->temporal()->SetProviderName(QStringLiteral("DtsPNoExiste"));
    EXPECT_THROW(layout.QCKReporte()->Prepare(), EDatabaseError);
    // The bands laid out before the failure must not remain as a partial report.
    EXPECT_EQ(layout.QCKReporte()->PreparedPages().PageCount(), 0);
    // Back on its provider, the next run prints whole.
    window->temporal()->SetProviderName(QStringLiteral("DtsPTemporal"));
    // The same layout object is used again, so the failed run must leave no state behind that
    // changes the next one: all eight counterparty groups have to be there.
    layout.QCKReporte()->Prepare();
    EXPECT_EQ(bandsNamed(*layout.QCKReporte(), QStringLiteral("QRGroup1")).size(), 8u);
}
