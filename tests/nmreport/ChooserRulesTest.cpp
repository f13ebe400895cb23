// What the chooser refuses, what a failure leaves behind, the grouped query it builds and the
// amount mask under both separator settings.
#include "ReportFixture.h"

using nmreport::ReportFixture;
using nmreport::ReportRun;

namespace {
class ChooserRules : public ReportFixture {
protected:
    int lines() const override { return 60; }
};
// The tests compare the whole error list with one of these texts, so a second message or a changed
// word fails as well.
const QString kRefusal = QStringLiteral("El QBE No Puede Estar Ordenado Para Generar Este Reporte");
const QString kNoSelection = QStringLiteral("Debe Hacer Una Selección Con El QBE Para Generar Este Reporte");
} // namespace

// The refusal is a text search for "order by" that ignores letter case and knows nothing of SQL
// quoting. The third row shows it: the words stand inside a quoted value, yet the selection is
// refused.
TEST_F(ChooserRules, AnOrderedSelectionIsRefusedForItemsOneToFiveAndNothingChanges)
{
    struct Row {
        const char* name;
        const char* where;
    } rows[] = {
        {"sort order", "WHERE COD_EMPR = 1 ORDER BY COD_CUEN"},
        {"lower case", "WHERE COD_EMPR = 1 order by cod_cuen"},
        {"inside a value", "WHERE COD_EMPR = 1 AND OBS_ERVA <> 'x Order By y'"},
    };
    for (const Row& row : rows) {
        for (int item = 1; item <= 5; ++item) {
            SCOPED_TRACE(std::string(row.name) + " item " + std::to_string(item));
            // The selection is made anew for each of the 15 combinations, so no round depends on
            // what the one before left.
            select(QString::fromLatin1(row.where));
            // Text, record count and the grouped query's state are noted before the chooser runs,
            // because a refusal must leave both datasets exactly as they were.
            const QString selection = movto().CommandText();
            const int records = movto().RecordCount();
            const bool groupedOpen = movto2().Active();
            const QString groupedText = movto2().CommandText();
            const ReportRun run = choose(item);
            EXPECT_EQ(run.errors, QStringList{kRefusal});
            EXPECT_FALSE(run.previewed);
            EXPECT_TRUE(movto().Active());
            EXPECT_EQ(movto().CommandText(), selection);
            EXPECT_EQ(movto().RecordCount(), records);
            EXPECT_EQ(movto2().Active(), groupedOpen);
            EXPECT_EQ(movto2().CommandText(), groupedText);
            EXPECT_FALSE(menu->Showing());
        }
    }
}

TEST_F(ChooserRules, TheRelationByAccountTakesAnOrderedSelectionInItsOrder)
{
    // Item 0 is the one report that accepts an order clause, since it prints the lines as selected
    // and does not add an order or grouping of its own.
    select(QStringLiteral("WHERE COD_EMPR = 1 ORDER BY VAL_TRAN DESC"));
    const ReportRun run = choose(0);
    ASSERT_TRUE(run.previewed);
    EXPECT_TRUE(run.errors.isEmpty());
    // The amounts come in the selection's order: largest first.
    const QString text = run.pages.join(QLatin1Char('\n'));
    // sqlSum returns the one number of any such query; here it fetches the maximum, not a sum.
    const Extended largest = sqlSum(QStringLiteral("SELECT MAX(VAL_TRAN) FROM NM_SAPMC WHERE COD_EMPR = 1"));
    // Positive amounts start with "$ ", so its first occurrence marks the first amount printed. As
    // many characters as the expected text has are then compared.
    const int first = text.indexOf(QStringLiteral("$ "));
    EXPECT_EQ(text.mid(first, mask(largest).size()), mask(largest));
    EXPECT_EQ(movto().CommandText(), gStSqlMovto);
}

TEST_F(ChooserRules, TheGroupedQueryIsBuiltPieceByPiece)
{
    // The selection must have a WHERE clause, because the chooser continues it with " AND";
    // without one the combined text would not be valid SQL.
    select(QStringLiteral("WHERE COD_EMPR = 1"));
    const QString selection = movto().CommandText();
    const ReportRun run = choose(3);
    ASSERT_TRUE(run.previewed);
    EXPECT_EQ(movto2().CommandText(),
              selection + QStringLiteral(" AND  TIP_CONT = 'N' GROUP BY COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, "
                                         " CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG, "
                                         " TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, "
                                         " NAT_TRAN, OBS_ERVA  ORDER BY COD_CONC, COD_CUEN "));
    // The two datasets change places: the grouped one stays open after the report, while the line
    // dataset is closed and gets its design text back.
    EXPECT_TRUE(movto2().Active());
    EXPECT_FALSE(movto().Active());
    EXPECT_EQ(movto().CommandText().toUtf8(), gStSqlMovto.toUtf8());
}

// A failed reopen leaves the order line in the text: the next request for items 1 to 5 is
// refused until a new selection is made, and the design text is not restored.
TEST_F(ChooserRules, AFailedReopenLeavesTheOrderLineBehind)
{
    // A selection the server refuses when the chooser reopens it.
    movto().Close();
    // The text has a WHERE clause and no order, so the chooser's own checks let it pass. The
    // unknown column makes it fail later, when the server reads the reopened query.
    movto().SetCommandText(gStSqlMovto + QStringLiteral("WHERE COD_EMPR = 1 AND NO_SUCH_COLUMN = 1"));
    const ReportRun run = choose(1);
    ASSERT_EQ(run.errors.size(), 1);
    EXPECT_FALSE(run.previewed);
    // The order line may or may not be followed by a line break, depending on how the text is put
    // together, so both endings are accepted.
    EXPECT_TRUE(movto().CommandText().endsWith(QStringLiteral(" order by cod_ccos\r\n")) ||
                movto().CommandText().endsWith(QStringLiteral(" order by cod_ccos")))
        << qPrintable(movto().CommandText());
    EXPECT_NE(movto().CommandText(), gStSqlMovto);
    // The leftover "order by" is found by the same text search as a user's own order, so these
    // items are refused although the selection never had one.
    EXPECT_EQ(choose(2).errors, QStringList{kRefusal});
    EXPECT_EQ(choose(4).errors, QStringList{kRefusal});
}

// After a report the lines carry their design text, with no company condition: every item is
// refused before anything is touched (no report of every company's lines under one company's
// heading, no grouped text the server cannot read) until the user selects again.
TEST_F(ChooserRules, AfterAReportTheDesignTextIsBackAndTheNextReportNeedsANewSelection)
{
    select();
    ASSERT_TRUE(choose(3).previewed);
    EXPECT_FALSE(movto().Active());
    EXPECT_EQ(movto().CommandText(), gStSqlMovto);
    // The grouped text left by the first report is the baseline: the refused requests below must
    // not rebuild it.
    const QString groupedText = movto2().CommandText();
    // Item 0 is included here. It accepts an ordered selection, but a text without any selection
    // is refused for it too, with the other message.
    for (int item = 0; item <= 5; ++item) {
        SCOPED_TRACE(item);
        const ReportRun run = choose(item);
        EXPECT_EQ(run.errors, QStringList{kNoSelection});
        EXPECT_FALSE(run.previewed);
        EXPECT_FALSE(movto().Active());
        EXPECT_EQ(movto().CommandText(), gStSqlMovto);
        EXPECT_EQ(movto2().CommandText(), groupedText);
        EXPECT_FALSE(menu->Showing());
    }
    // A new selection is all that is needed to recover; the following report runs without errors
    // and again puts the design text back.
    select();
    const ReportRun again = choose(1);
    EXPECT_TRUE(again.previewed);
    EXPECT_TRUE(again.errors.isEmpty());
    EXPECT_EQ(movto().CommandText(), gStSqlMovto);
}

TEST_F(ChooserRules, TheAmountMaskFollowsTheSeparatorSettings)
{
    // Each row pairs the two separators with the texts expected for a negative, a positive and a
    // zero amount.
    struct Row {
        const char* name;
        QChar thousands, decimals;
        const char* negative;
        const char* positive;
        const char* zero;
    } rows[] = {
        {"comma thousands", QLatin1Char(','), QLatin1Char('.'), "(1,500.00)", "$ 100,000.13", "$ 0.00"},
        {"point thousands", QLatin1Char('.'), QLatin1Char(','), "(1.500,00)", "$ 100.000,13", "$ 0,00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The settings are global, so they affect the direct calls and the report below alike, and
        // must be set before either runs.
        FormatSettings().ThousandSeparator = row.thousands;
        FormatSettings().DecimalSeparator = row.decimals;
        // A negative amount is put in parentheses and loses the "$ " prefix: -1500 becomes
        // (1,500.00) or (1.500,00).
        EXPECT_EQ(TDtmNmTovex::MascaraValor(-1500), QString::fromLatin1(row.negative));
        // Three decimals go in so that rounding is seen: 100000.126 must come out as 100,000.13,
        // where cutting it off would give 100,000.12.
        EXPECT_EQ(TDtmNmTovex::MascaraValor(100000.126L), QString::fromLatin1(row.positive));
        EXPECT_EQ(TDtmNmTovex::MascaraValor(0), QString::fromLatin1(row.zero));
        // The same through a report: the totals of the relation by account.
        select();
        const ReportRun run = choose(0);
        ASSERT_TRUE(run.previewed);
        const Extended debit = sqlSum(QStringLiteral("SELECT SUM(VAL_TRAN) FROM NM_SAPMC WHERE COD_EMPR = 1 AND NAT_TRAN = 'D'"));
        const QString expected = mask(debit);
        // Makes sure the expected text itself uses the current decimal separator; otherwise the
        // comparison with the report would say nothing about the setting.
        EXPECT_TRUE(expected.contains(row.decimals));
        // The grand total stands on the last page. On failure the end of that page is printed,
        // where the total should be.
        EXPECT_TRUE(run.pages.last().contains(QStringLiteral("TOTAL ") + expected)) << qPrintable(run.pages.last().right(300));
    }
}

TEST_F(ChooserRules, TheValueCallbacksAnswerOnlyTheirTwoNamesWithTheirLetterCase)
{
    // The first two names are answered. The third differs from the first only in letter case and
    // the fourth is not known to the callbacks, so both must leave the value alone.
    struct Row {
        const char* name;
        Variant expected;
    } rows[] = {
        {"gStCodUsua", Variant(QStringLiteral("DEMO"))},
        {"gStNomProg", Variant(QStringLiteral("VNmZalpo"))},
        {"gstcodusua", Variant(QStringLiteral("sin cambio"))},
        {"gStDateFormat", Variant(QStringLiteral("sin cambio"))},
    };
    using Callback = void (TDtmNmTovex::*)(const QString&, Variant&);
    // All six reports have a callback of their own with the same signature, so member pointers let
    // one loop try each against the four names.
    const Callback callbacks[] = {&TDtmNmTovex::frxRNmCuentGetValue, &TDtmNmTovex::frxRNmCentroGetValue,
                                  &TDtmNmTovex::frxRNmTotalCtasGetValue, &TDtmNmTovex::frxRNmRConcGetValue,
                                  &TDtmNmTovex::frxRNmREntiGetValue, &TDtmNmTovex::frxRNmTerceroGetValue};
    TDtmNmTovex& module = *dtm;
    for (Callback cb : callbacks)
        for (const Row& row : rows) {
            // A fresh marker value for each call, so an answer from an earlier callback cannot
            // pass for this one's, and an untouched value can be recognised.
            Variant v(QStringLiteral("sin cambio"));
            (module.*cb)(QString::fromLatin1(row.name), v);
            EXPECT_EQ(v.ToString(), row.expected.ToString()) << row.name;
        }
}

#include "data/TField.h"
#include "report/UNmZALPO.h"

// Print and preview ask the server for the company's payroll parameter once per company.
TEST_F(ChooserRules, ThePayrollParameterIsAskedOncePerCompanyAcrossPrints)
{
    // A cast to a reference throws if the server is of another class, so the request counter is
    // never read from a wrong object.
    auto& server = dynamic_cast<TVNmZalpoServer&>(conn->AppServer());
    TFrmNmTovex window(nullptr);
    int previews = 0;
    // One complete print: it selects the current company's lines, starts the window's process,
    // picks item 0 in the chooser, accepts, and closes the preview. The hook is called for both
    // windows and tells them apart by the control behind the widget.
    const auto print = [&] {
        select(QStringLiteral("WHERE COD_EMPR = %1").arg(Application()->Tag()));
        SetModalHook([&](QWidget* w) {
            TControl* control = TControl::FromWidget(w);
            if (control == menu) {
                static_cast<TRadioGroup*>(menu->FindComponent(QStringLiteral("RdoGrpOpciones")))->SetItemIndex(0);
                static_cast<TBitBtn*>(menu->FindComponent(QStringLiteral("BitBtnAceptar")))->Click();
            } else if (auto* preview = dynamic_cast<TfrxPreviewForm*>(control)) {
                ++previews;
                preview->Close();
            }
        });
        window.BitBtnProceso(&window);
        // The hook refers to local variables of this test, so it is removed as soon as the print
        // is over.
        SetModalHook({});
    };
    // The requests are counted from here, so whatever the fixture already asked does not matter.
    const int before = server.ProviderRequests(QStringLiteral("DtsPNmParic"));
    print();
    print();
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(server.ProviderRequests(QStringLiteral("DtsPNmParic")), before + 1);
    EXPECT_EQ(dtm->QryNmParic->FieldByName(QStringLiteral("REL_TERC"))->AsString(), QStringLiteral("S"));

    // Both sides must change to company 2: the server through AsignaEmpresa, and the application
    // through its tag, which print also uses in its selection.
    Variant company = Variant::ArrayOf({Variant(2)});
    conn->AppServer().Invoke(QStringLiteral("AsignaEmpresa"), company);
    Application()->SetTag(2);
    print();
    print();
    EXPECT_EQ(previews, 4);
    // Four prints for two companies make two requests in all: one at the first print of each, none
    // at the repeats.
    EXPECT_EQ(server.ProviderRequests(QStringLiteral("DtsPNmParic")), before + 2);
    // The value changes from S to N with the company, which proves that the second request brought
    // the new company's record and not the old one again.
    EXPECT_EQ(dtm->QryNmParic->FieldByName(QStringLiteral("REL_TERC"))->AsString(), QStringLiteral("N"));
}

// The parameter window hooks every template's preview: the application title as caption and
// the system-menu icon only, at 100 %, with pages that cannot be edited.
TEST_F(ChooserRules, EveryPreviewShowsTheApplicationTitleAndOnlyTheSystemMenu)
{
    // The title belongs to the whole application, so it is saved here and put back at the end for
    // the tests that follow.
    const QString savedTitle = Application()->Title();
    Application()->SetTitle(QStringLiteral("Reporte imputación contable SAP"));
    TFrmNmTovex window(nullptr);
    // The window is needed just to assign its preview handler to the module's reports; the chooser
    // is opened directly further down.
    window.HxAsignarRptPreview({dtm});
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(item);
        // Each report ends with the design text restored, which the chooser refuses, so every
        // round needs its own selection.
        select();
        QString caption;
        // The starting values match none of the expectations below, so a round in which no preview
        // appears fails instead of passing on old results.
        TBorderIcons icons = 0;
        double zoom = 0;
        SetModalHook([&](QWidget* w) {
            TControl* control = TControl::FromWidget(w);
            if (control == menu) {
                static_cast<TRadioGroup*>(menu->FindComponent(QStringLiteral("RdoGrpOpciones")))->SetItemIndex(item);
                static_cast<TBitBtn*>(menu->FindComponent(QStringLiteral("BitBtnAceptar")))->Click();
            } else if (auto* preview = dynamic_cast<TfrxPreviewForm*>(control)) {
                caption = preview->Caption();
                icons = preview->BorderIcons();
                zoom = preview->Zoom();
                preview->Close();
            }
        });
        menu->ShowModal();
        SetModalHook({});
        EXPECT_EQ(caption, QStringLiteral("Reporte imputación contable SAP"));
        EXPECT_EQ(icons, TBorderIcons(biSystemMenu));
        EXPECT_DOUBLE_EQ(zoom, 1.0);
    }
    Application()->SetTitle(savedTitle);
}

