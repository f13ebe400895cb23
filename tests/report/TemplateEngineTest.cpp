// Templates read from resources, run over in-memory tables; the prepared pages are checked.
#include "report/TReportTable.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxMasterData.h"
#include "report/TfrxPictureView.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxPreviewForm.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>

// The template's owner: its published methods are the script handlers.
class TTestReportModule : public TComponent {
    VELMOR_CLASS(TTestReportModule, TComponent)
    explicit TTestReportModule(TComponent* owner) : TComponent(owner) {}

    // Supplies the values of template variables by name. A name it does not know leaves Value as
    // it was. The comparison is case-sensitive, so [gstcodusua] is not answered here and ends as
    // an undeclared identifier in the error test.
    void RepGetValue(const QString& VarName, Variant& Value)
    {
        if (VarName == QLatin1String("gStCodUsua"))
            Value = Variant("ADMIN");
        else if (VarName == QLatin1String("gStNomProg"))
            Value = Variant("VNmZalpo");
    }
    // Clears the sums at the start of a run, so that a second PrepareReport does not add to the
    // first. footerGroups is not cleared, so a test that compares it must do so before running the
    // report again.
    void RepStart(TComponent*)
    {
        ++starts;
        debit = subtotal = 0;
    }
    void MasterBeforePrint(TComponent*)
    {
        TfrxReport& report = Report();
        // The angle brackets make Calc read the field of the current record in the dataset whose
        // UserName is QryNmMovto, the same dataset that drives the band.
        const Extended amount = report.Calc(QStringLiteral("<QryNmMovto.\"VAL_TRAN\">")).ToExtended();
        debit += amount;
        subtotal += amount;
        // MemoValor has no text of its own in the template; this sets the text that the band about
        // to print will show.
        report.Object<TfrxMemoView>(QStringLiteral("MemoValor")).SetText(QString::number(double(amount), 'f', 2));
    }
    // Writes the group's sum to its memo and records which group was closed.
    void FooterBeforePrint(TComponent*)
    {
        TfrxReport& report = Report();
        // The footer prints on the closing group's record.
        footerGroups << report.Calc(QStringLiteral("<QryNmMovto.\"COD_CCOS\">")).ToString();
        report.Object<TfrxMemoView>(QStringLiteral("MemoSubtotal")).SetText(QString::number(double(subtotal), 'f', 2));
        // Cleared after it has been printed, so the next group starts from 0. Doing this before
        // SetText would make every footer show 0.00.
        subtotal = 0;
    }
    // Reached when the report is previewed, at a point where PreviewForm() already returns the
    // form. A plain PrepareReport has no form to adjust.
    void RepPreview(TComponent*)
    {
        TfrxPreviewForm* form = Report().PreviewForm();
        form->SetCaption(QStringLiteral("Reporte imputación contable SAP"));
        form->SetBorderIcons(biSystemMenu);
    }
    // Uses debit, which the group footers do not reset, so it holds the sum over the whole report.
    void SummaryBeforePrint(TComponent*)
    {
        Report().Object<TfrxMemoView>(QStringLiteral("MemoTotal")).SetText(QString::number(double(debit), 'f', 2));
    }

    // Dereferences the lookup directly, so it must not be called before a template with an object
    // named frxRep has been loaded.
    TfrxReport& Report() { return *static_cast<TfrxReport*>(FindComponent(QStringLiteral("frxRep"))); }

    int starts = 0;
    Extended debit = 0, subtotal = 0;
    QStringList footerGroups;
};

VELMOR_REGISTER_CLASS(TTestReportModule, c)
{
    // Each string has to equal the handler name written in the template. A name that is not
    // registered makes the load fail, as the bad handler test shows.
    c.Method("RepGetValue", &TTestReportModule::RepGetValue);
    c.Method("RepStart", &TTestReportModule::RepStart);
    c.Method("MasterBeforePrint", &TTestReportModule::MasterBeforePrint);
    c.Method("FooterBeforePrint", &TTestReportModule::FooterBeforePrint);
    c.Method("SummaryBeforePrint", &TTestReportModule::SummaryBeforePrint);
    c.Method("RepPreview", &TTestReportModule::RepPreview);
}

namespace {

// Datasets are known here by UserName and are bound to real tables in the fixture. Stretched bands
// hold memos that may grow, MemoTexto highlights odd lines, and MemoValor, MemoSubtotal and
// MemoTotal have no text because the handlers fill them. COUNT(MasterData1,0) appears in both the
// group footer and the summary to show that it counts within the scope where it stands.
const char* kTemplate = R"(object TestReportModule: TTestReportModule
  object frxDBMovto: TfrxDBDataset
    UserName = 'QryNmMovto'
  end
  object frxDBEmpre: TfrxDBDataset
    UserName = 'QryGnEmpre'
  end
  object frxRep: TfrxReport
    DataSets.Strings = ('QryNmMovto' 'QryGnEmpre')
    Variables.Strings = (' Globales' 'gStCodUsua' 'gStNomProg' ' Reporte' 'gSmCodEmpr')
    OnGetValue = RepGetValue
    OnStartReport = RepStart
    OnPreview = RepPreview
    object Page1: TfrxReportPage
      PaperSize = 1
      object PageHeader1: TfrxPageHeader
        Top = 10
        Height = 64
        Stretched = True
        object Picture1: TfrxPictureView
          Width = 151.1812
          Height = 60
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
          Center = True
        end
        object QryGnEmpreNOM_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 4
          Width = 200
          Height = 18
          StretchMode = smMaxHeight
          Font.Height = -13
          Font.Style = [fsBold]
          Text = '[QryGnEmpre."NOM_EMPR"]'
        end
        object QryGnEmpreNIT_EMPR: TfrxMemoView
          Left = 151.1812
          Top = 24
          Width = 200
          Height = 16
          ShiftMode = smWhenOverlapped
          Font.Height = -11
          Text = 'NIT: [QryGnEmpre."NIT_EMPR"]'
        end
        object Line1: TfrxLineView
          Top = 62
          Width = 740
          Frame.Width = 2
        end
        object SysMemo1: TfrxMemoView
          Left = 600
          Top = 4
          Width = 100
          Height = 16
          Font.Height = -8
          VAlign = vaCenter
          Text = 'Pagina: [PAGE#]'
        end
      end
      object GroupHeader1: TfrxGroupHeader
        Top = 90
        Height = 20
        Condition = 'QryNmMovto."COD_CCOS"'
        object MemoGrupo: TfrxMemoView
          Width = 400
          Height = 18
          Text = 'CTRO. DE COSTO : [QryNmMovto."COD_CCOS"]'
        end
      end
      object MasterData1: TfrxMasterData
        Top = 120
        Height = 22
        Stretched = True
        DataSetName = 'QryNmMovto'
        OnBeforePrint = MasterBeforePrint
        object MemoTexto: TfrxMemoView
          Top = 3
          Width = 300
          Height = 18
          StretchMode = smActualHeight
          AllowHTMLTags = True
          Highlight.Condition = '(<LINE> MOD 2)<>0'
          Highlight.Color = 15329769
          Text = '[QryNmMovto."OBS_ERVA"]'
        end
        object MemoValor: TfrxMemoView
          Left = 400
          Top = 3
          Width = 100
          Height = 18
          HAlign = haRight
        end
      end
      object GroupFooter1: TfrxGroupFooter
        Top = 150
        Height = 20
        OnBeforePrint = FooterBeforePrint
        object MemoSubtotal: TfrxMemoView
          Left = 400
          Width = 100
          Height = 18
        end
        object MemoCuenta: TfrxMemoView
          Left = 520
          Width = 100
          Height = 18
          Text = 'n=[COUNT(MasterData1,0)]'
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 180
        Height = 40
        OnBeforePrint = SummaryBeforePrint
        object MemoTotal: TfrxMemoView
          Left = 400
          Width = 100
          Height = 18
        end
        object MemoRegistros: TfrxMemoView
          Top = 20
          Width = 500
          Height = 18
          Text = 'Registros: [COUNT(MasterData1,0)]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 240
        Height = 15.11812
        object Memo3: TfrxMemoView
          Width = 300
          Height = 15.11812
          Font.Height = -11
          Text = 'VelmoR: [gStNomProg] Usuario: [gStCodUsua]'
        end
      end
    end
  end
end
)";

// Makes a dark blue picture of 120 x 60, smaller than its 151-wide box so that centring can be
// measured, and of one colour so that a single pixel can be tested. The buffer writes straight
// into bytes, so the result is complete once save returns.
QByteArray pngLogo()
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class TemplateEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        module = std::make_unique<TTestReportModule>(nullptr);
        // The handlers named in the template are looked up in the module's registered methods
        // during this call.
        ReadComponentResource(module.get(), ParseResourceUtf8(QByteArray(kTemplate), QStringLiteral("template")));
        report = &module->Report();
        // The wrappers are given pointers to the fixture's own tables, so rows that a test adds
        // later are seen by the next run.
        static_cast<TfrxDBDataset*>(module->FindComponent(QStringLiteral("frxDBMovto")))->SetSource(&lines);
        static_cast<TfrxDBDataset*>(module->FindComponent(QStringLiteral("frxDBEmpre")))->SetSource(&company);
        // One company record for the page header. The number is stored as a double and must still
        // print as 900123456, without decimals.
        company.AppendRow({Variant("Empresa de Prueba S.A."), Variant(900123456.0), Variant::FromBytes(pngLogo())});
    }

    // The values follow the column order of the lines table: centre, amount, text. Rows are not
    // sorted, so a centre that comes back later forms another group.
    void addLine(const char* ccos, double value, const QString& text = QStringLiteral("linea"))
    {
        lines.AppendRow({Variant(ccos), Variant(value), Variant(text)});
    }

    std::vector<QString> bandsOn(int page) const
    {
        std::vector<QString> names;
        for (const PreparedBand& b : report->PreparedPages().Page(page)->bands)
            names.push_back(b.name);
        return names;
    }

    QString textOf(int page) const { return report->PreparedPages().Page(page)->PlainText(); }

    // The tables are declared before module, so they are destroyed after it and the wrappers'
    // pointers stay valid while the module is torn down.
    TReportTable lines{{QStringLiteral("COD_CCOS"), QStringLiteral("VAL_TRAN"), QStringLiteral("OBS_ERVA")}};
    TReportTable company{{QStringLiteral("NOM_EMPR"), QStringLiteral("NIT_EMPR"), QStringLiteral("BMP_REPO")}};
    std::unique_ptr<TTestReportModule> module;
    // Points into module, which owns the report through its component tree; it is not to be
    // deleted here.
    TfrxReport* report = nullptr;
};

} // namespace

TEST_F(TemplateEngine, PrintsGroupsWithTheClosingGroupsValues)
{
    addLine("100", 10);
    addLine("100", 5.5);
    addLine("200", 1);
    addLine("100", 2);   // a key that reappears starts a new group
    report->PrepareReport();

    ASSERT_EQ(report->PreparedPages().PageCount(), 1);
    // Three groups come from two distinct keys, as a break compares a record with the one before
    // it. Each footer closes its group before the next header, and the summary comes ahead of the
    // page footer.
    const std::vector<QString> expected{"PageHeader1", "GroupHeader1", "MasterData1", "MasterData1", "GroupFooter1",
                                        "GroupHeader1", "MasterData1", "GroupFooter1", "GroupHeader1", "MasterData1",
                                        "GroupFooter1", "ReportSummary1", "PageFooter1"};
    EXPECT_EQ(bandsOn(0), expected);
    // The footer runs when the next group is already known to follow, yet it has to read the key
    // of the group it closes; reading the next record would give 200 first.
    EXPECT_EQ(module->footerGroups, (QStringList{"100", "200", "100"}));
    const QString text = textOf(0);
    // 10 + 5.5 gives 15.50 over two records, so both the sum and COUNT are limited to the group
    // here. In the summary the same COUNT gives 4 and the sum is 15.5 + 1 + 2 = 18.50.
    EXPECT_TRUE(text.contains(QStringLiteral("15.50 n=2"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("1.00 n=1")));
    EXPECT_TRUE(text.contains(QStringLiteral("18.50")));
    EXPECT_TRUE(text.contains(QStringLiteral("Registros: 4")));
    EXPECT_TRUE(text.contains(QStringLiteral("VelmoR: VNmZalpo Usuario: ADMIN")));
    EXPECT_TRUE(text.contains(QStringLiteral("NIT: 900123456")));
    EXPECT_EQ(module->starts, 1);

    // Each run starts afresh.
    report->PrepareReport();
    EXPECT_EQ(module->starts, 2);
    EXPECT_EQ(report->PreparedPages().PageCount(), 1);
    EXPECT_TRUE(textOf(0).contains(QStringLiteral("Registros: 4")));
}

TEST_F(TemplateEngine, RepeatsHeaderAndFooterOnEveryPageAndEndsWithTheSummary)
{
    // 120 rows of 22 need 2640 units, which is more than two pages, so at least one page lies
    // between the first and the last.
    for (int i = 0; i < 120; ++i)
        addLine(i < 60 ? "100" : "200", 1);
    report->PrepareReport();
    const TPreparedReport& pages = report->PreparedPages();
    ASSERT_GT(pages.PageCount(), 2);
    // The bottom margin of 10 mm becomes about 37.8 units at 96 per inch, which puts the limit
    // near 1018.2.
    const float footerLimit = 1056 - 10 * 96 / 25.4f;
    for (int p = 0; p < pages.PageCount(); ++p) {
        const auto bands = bandsOn(p);
        EXPECT_EQ(bands.front(), QStringLiteral("PageHeader1")) << p;
        EXPECT_EQ(bands.back(), QStringLiteral("PageFooter1")) << p;
        // PAGE# counts from 1 while the page index counts from 0.
        EXPECT_TRUE(textOf(p).contains(QStringLiteral("Pagina: %1").arg(p + 1)));
        // Nothing overlaps the footer, which sits at the bottom margin.
        const auto page = pages.Page(p);
        const PreparedBand& footer = page->bands.back();
        EXPECT_NEAR(footer.top + footer.height, footerLimit, 0.5);
        // Goes through the bands ahead of the footer. Writing i + 1 < size avoids subtracting from
        // an unsigned size, which would wrap round for an empty page.
        for (size_t i = 0; i + 1 < page->bands.size(); ++i)
            EXPECT_LE(page->bands[i].top + page->bands[i].height, footer.top + 0.01);
    }
    const auto last = bandsOn(pages.PageCount() - 1);
    // The page footer is last, so the summary has to be the second band from the end, and it must
    // not be repeated on earlier pages.
    EXPECT_EQ(last[last.size() - 2], QStringLiteral("ReportSummary1"));
    EXPECT_TRUE(textOf(pages.PageCount() - 1).contains(QStringLiteral("Registros: 120")));
}

TEST_F(TemplateEngine, StretchesShiftsAndHighlights)
{
    // Removes the record added in SetUp, so the long name and the null picture are the ones the
    // header prints.
    company.Clear();
    company.AppendRow({Variant("Compañía de Servicios Integrales de Nómina y Contabilidad del Valle Limitada"),
                       Variant(1.0), Variant::Null()});
    addLine("100", 1, QStringLiteral("<b>17</b>  mensaje"));
    // Three short lines divided by CRLF: the band must grow because of the line breaks and not
    // because the text wraps.
    addLine("100", 2, QStringLiteral("primera\r\nsegunda\r\ntercera"));
    addLine("100", 3);
    report->PrepareReport();
    const auto page = report->PreparedPages().Page(0);

    // The grown company name pushes the NIT line down and the header grows.
    const PreparedBand& header = page->bands[0];
    EXPECT_GT(header.height, 64.0f);
    float nameBottom = 0, nitTop = 0;
    for (const PreparedItem& item : page->items) {
        if (item.kind != PreparedItemKind::Text)
            continue;
        // The wrapped name becomes several text items. The first is known by how it starts and the
        // last by how it ends, so the lowest edge of the two is the bottom of the name.
        if (item.text.startsWith(QStringLiteral("Compañía")) || item.text.contains(QStringLiteral("Limitada")))
            nameBottom = std::max(nameBottom, item.y + item.h);
        if (item.text.startsWith(QStringLiteral("NIT:")))
            nitTop = item.y;
    }
    EXPECT_GE(nitTop, nameBottom);

    // No logo: the picture prints nothing.
    for (const PreparedItem& item : page->items)
        EXPECT_NE(item.kind, PreparedItemKind::Image);

    // Data bands: the three-line text grows its band; the first and third get the grey fill.
    std::vector<PreparedBand> data;
    for (const PreparedBand& b : page->bands)
        if (b.name == QLatin1String("MasterData1"))
            data.push_back(b);
    ASSERT_EQ(data.size(), 3u);
    // The first memo ends at 3 + 18 = 21, inside the band's 22, so a single line must leave the
    // band as it is.
    EXPECT_NEAR(data[0].height, 22, 0.01);
    EXPECT_GT(data[1].height, 40);
    int fills = 0;
    for (const PreparedItem& item : page->items)
        if (item.kind == PreparedItemKind::Fill) {
            // The template's 15329769 is E9E9E9 in hex. The three parts are equal, so the order of
            // red and blue does not matter.
            EXPECT_EQ(item.color, qRgb(0xE9, 0xE9, 0xE9));
            EXPECT_TRUE(std::fabs(item.y - (data[0].top + 3)) < 0.01 || std::fabs(item.y - (data[2].top + 3)) < 0.01);
            ++fills;
        }
    EXPECT_EQ(fills, 2);

    // HTML: 17 in bold, the message in regular type.
    const TPreparedReport& pages = report->PreparedPages();
    // Both flags begin false, so a run that is missing altogether fails the test just as one in
    // the wrong type does.
    bool boldSeventeen = false, regularMessage = false;
    for (const PreparedItem& item : page->items) {
        if (item.kind != PreparedItemKind::Text)
            continue;
        // An exact match also shows that the bold part is its own item, without tags and without
        // the text after it.
        if (item.text == QLatin1String("17"))
            boldSeventeen = pages.Font(item.font).bold;
        if (item.text.contains(QStringLiteral("mensaje")))
            regularMessage = !pages.Font(item.font).bold;
    }
    EXPECT_TRUE(boldSeventeen);
    EXPECT_TRUE(regularMessage);
}

TEST_F(TemplateEngine, PrintsTheLogoOnceAsASharedImage)
{
    // 100 bands of 22 take 2200 units, so the header and its logo are printed on more than one
    // page.
    for (int i = 0; i < 100; ++i)
        addLine("100", 1);
    report->PrepareReport();
    const TPreparedReport& pages = report->PreparedPages();
    ASSERT_GT(pages.PageCount(), 1);
    // The pages refer to one stored picture; storing it anew for every header would make this the
    // number of pages.
    EXPECT_EQ(pages.ImageCount(), 1);
    for (int p = 0; p < pages.PageCount(); ++p) {
        int images = 0;
        for (const PreparedItem& item : pages.Page(p)->items)
            if (item.kind == PreparedItemKind::Image) {
                ++images;
                // 120 x 60 centred in the 151 x 60 box at the left margin.
                EXPECT_NEAR(item.x, 10 * 96 / 25.4 + (151.1812 - 120) / 2, 0.01);
                // The picture keeps its own width of 120 instead of being widened to the box. The
                // 31.18 left over is halved, which puts it 15.59 from the left edge of the box.
                EXPECT_NEAR(item.w, 120, 0.01);
            }
        EXPECT_EQ(images, 1);
    }
}

TEST_F(TemplateEngine, EmptyDatasetStillPrintsHeaderSummaryAndFooter)
{
    report->PrepareReport();
    ASSERT_EQ(report->PreparedPages().PageCount(), 1);
    // No record means no group header and no group footer, but unlike a layout with PrintIfEmpty
    // off, this report still gives a page.
    EXPECT_EQ(bandsOn(0), (std::vector<QString>{"PageHeader1", "ReportSummary1", "PageFooter1"}));
    EXPECT_TRUE(textOf(0).contains(QStringLiteral("Registros: 0")));
    EXPECT_TRUE(module->footerGroups.isEmpty());
}

TEST_F(TemplateEngine, FailsTheRunWithAClearError)
{
    addLine("100", 1);
    struct Row {
        // The text goes into MemoGrupo, which prints in the first group header, so the run meets
        // the bad expression early.
        const char* memoText;
        const char* message;
    };
    const Row rows[] = {
        {"[QryNmMovto.\"NOPE\"]", "Field 'NOPE' not found in dataset 'QryNmMovto'"},
        {"[Otra.\"X\"]", "frxRep: unknown dataset 'Otra'"},
        {"[gstcodusua]", "MemoGrupo: frxRep: undeclared identifier 'gstcodusua'"},
        {"[1 +]", "MemoGrupo: Error in expression \"1 +\": unexpected 'end of expression'"},
    };
    // Kept as a reference and changed on each pass; the report is not reloaded, so each case also
    // shows that a run can follow a failed one.
    auto& memo = report->Object<TfrxMemoView>(QStringLiteral("MemoGrupo"));
    for (const Row& row : rows) {
        memo.SetText(QString::fromUtf8(row.memoText));
        try {
            report->PrepareReport();
            ADD_FAILURE() << row.memoText;
        } catch (const Exception& e) {
            // The exact wording is checked because part of it depends on the case: a faulty
            // expression names the memo, while a missing field or dataset is reported by the name
            // that could not be found.
            EXPECT_EQ(e.Message(), QString::fromUtf8(row.message));
        }
        // A failed run must not leave the pages it had prepared before the error.
        EXPECT_EQ(report->PreparedPages().PageCount(), 0);
    }
    EXPECT_THROW(report->Object<TfrxMemoView>(QStringLiteral("NoSuchMemo")), EComponentError);

    // A field the wrapper does not offer is unknown to the template.
    memo.SetText(QStringLiteral("[QryNmMovto.\"OBS_ERVA\"]"));
    // Once aliases are given, just the listed fields are visible. OBS_ERVA is still a column of
    // the table, yet the template may no longer read it.
    static_cast<TfrxDBDataset*>(module->FindComponent(QStringLiteral("frxDBMovto")))
        ->SetFieldAliases({QStringLiteral("COD_CCOS=COD_CCOS"), QStringLiteral("VAL_TRAN=VAL_TRAN")});
    try {
        report->PrepareReport();
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'OBS_ERVA' not found in dataset 'QryNmMovto'"));
    }
}

TEST_F(TemplateEngine, SplitsABandTallerThanThePageWhenAllowed)
{
    QStringList many;
    // 120 lines in one memo make a single band taller than a page, so moving it whole to the next
    // page cannot solve the overflow.
    for (int i = 1; i <= 120; ++i)
        many << QStringLiteral("renglón %1").arg(i);
    addLine("100", 1, many.join(QStringLiteral("\r\n")));
    addLine("100", 2, QStringLiteral("después"));
    // The template leaves splitting off; it has to be allowed before the run.
    report->Object<TfrxMasterData>(QStringLiteral("MasterData1")).SetAllowSplit(true);
    report->PrepareReport();
    const TPreparedReport& pages = report->PreparedPages();
    ASSERT_GE(pages.PageCount(), 2);
    QString all;
    for (int p = 0; p < pages.PageCount(); ++p) {
        // The newline between pages keeps the last line of one from joining the first line of the
        // next.
        all += textOf(p) + QLatin1Char('\n');
        for (const PreparedBand& b : pages.Page(p)->bands) {   // every part stays above the footer
            if (b.name == QLatin1String("MasterData1")) {
                // The lowest allowed edge is 1056 - 37.8 - 15.12, about 1003.1, where the page
                // footer begins.
                EXPECT_LE(b.top + b.height, 1056 - 10 * 96 / 25.4f - 15.11812f + 0.01f);
            }
        }
    }
    // Exactly one match proves that no line is lost or printed twice where the band is cut. The
    // word boundary keeps 'renglón 1' from also matching 'renglón 12'.
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("renglón %1\\b").arg(i))), 1) << i;
    EXPECT_TRUE(all.contains(QStringLiteral("después")));

    // The page header's rule is drawn on every page, 2 units thick.
    for (int p = 0; p < pages.PageCount(); ++p) {
        // Counts lines of width 2 alone, the Frame.Width given to Line1 in the page header.
        int lines = 0;
        for (const PreparedItem& item : pages.Page(p)->items)
            if (item.kind == PreparedItemKind::Line && item.penWidth == 2.0f)
                ++lines;
        EXPECT_EQ(lines, 1);
    }
}

TEST(TemplateResource, RejectsUnknownPropertiesAndHandlers)
{
    const char* badProperty = R"(object TestReportModule: TTestReportModule
  object frxRep: TfrxReport
    object Page1: TfrxReportPage
      object MasterData1: TfrxMasterData
        ScriptText = 'x'
      end
    end
  end
end
)";
    const char* badHandler = R"(object TestReportModule: TTestReportModule
  object frxRep: TfrxReport
    OnStartReport = NoSuchMethod
  end
end
)";
    // Both faults have to surface while the resource is read, before a report is run with a
    // setting ignored or an event left unbound.
    for (const char* text : {badProperty, badHandler}) {
        TTestReportModule module(nullptr);
        EXPECT_THROW(ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("bad"))), EReadError);
    }
}

#include "common/TestSupport.h"
#include "report/PageRenderer.h"
#include "report/TfrxPDFExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
QString runTool(const QString& program, const QStringList& args)
{
    // Waits up to 30 seconds and returns whatever was written to standard output. If the program
    // cannot be started the result is empty, so the caller's checks fail without a special
    // message.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST_F(TemplateEngine, ExportsAPdfWhoseTextReadsBack)
{
    // Both %1 marks get the same number, once in bold and once in regular type, so the words
    // looked for below cross a change of font.
    for (int i = 0; i < 90; ++i)
        addLine(i < 45 ? "100" : "200", 1, QStringLiteral("<b>%1</b> mensaje número %1").arg(i));
    report->PrepareReport();
    // One page would not do: 'Pagina: 2' and the single stored logo both need at least two.
    ASSERT_GT(report->PreparedPages().PageCount(), 1);

    TfrxPDFExport pdf(module.get());
    const QString file = QDir(testsupport::freshDir(QStringLiteral("report-pdf"))).filePath(QStringLiteral("r.pdf"));
    pdf.Export(report->PreparedPages(), file);

    // The final dash sends the text to standard output, where runTool can read it.
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char* words : {"Empresa de Prueba S.A.", "NIT: 900123456", "CTRO. DE COSTO : 200", "mensaje número 89",
                              "Registros: 90", "VelmoR: VNmZalpo Usuario: ADMIN", "Pagina: 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;

    // Fonts embedded, the logo stored once for all pages.
    const QString fonts = runTool(QStringLiteral("pdffonts"), {file});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << qPrintable(fonts);
    // The first two lines that pdffonts prints are the column titles and the rule under them, so
    // they are dropped.
    const QStringList fontLines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // Without this an empty list would let the loop below pass without checking any font.
    EXPECT_FALSE(fontLines.isEmpty());
    // The encoding column is followed by the embedded column, so this text means an Identity-H
    // font that is embedded.
    for (const QString& line : fontLines)
        EXPECT_TRUE(line.simplified().contains(QStringLiteral("Identity-H yes"))) << qPrintable(line);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Counts picture objects in the raw bytes of the file. A copy for each page would give as many
    // as there are pages.
    EXPECT_EQ(f.readAll().count("/Subtype /Image"), 1);
}

TEST_F(TemplateEngine, PdfExportRefusesWhatItCannotHonour)
{
    addLine("100", 1);
    report->PrepareReport();
    TfrxPDFExport pdf(nullptr);
    const QString dir = testsupport::freshDir(QStringLiteral("report-pdf-refuse"));
    // Leaves out ePrint's companions eModify and eAnnot. The export refuses a restricted set with
    // an error instead of writing a file without the restriction.
    pdf.Permissions = ePrint | eCopy;
    EXPECT_THROW(pdf.Export(report->PreparedPages(), QDir(dir).filePath(QStringLiteral("a.pdf"))), EInvalidOperation);
    // The full set is put back so that the next two failures come from the file name and not from
    // the permissions.
    pdf.Permissions = ePrint | eModify | eCopy | eAnnot;
    // A missing folder and an empty name are both I/O errors; the folder is not created.
    EXPECT_THROW(pdf.Export(report->PreparedPages(), QDir(dir).filePath(QStringLiteral("missing/a.pdf"))), EInOutError);
    EXPECT_THROW(pdf.Export(report->PreparedPages(), QString()), EInOutError);
}

TEST_F(TemplateEngine, RendersAPageToPng)
{
    addLine("100", 1, QStringLiteral("<b>17</b>  mensaje"));
    addLine("100", 2);
    report->PrepareReport();
    const QString file = QDir(testsupport::outputDir()).filePath(QStringLiteral("report-page1.png"));
    // The page index counts from 0, so this is the first page.
    SavePageAsPng(report->PreparedPages(), 0, file);
    QImage image(file);
    // The page is drawn at one pixel per unit, so positions from the prepared page can be used as
    // pixels below. A file that could not be read would give an empty size and stop here.
    ASSERT_EQ(image.size(), QSize(816, 1056));
    // The logo (dark blue) in the header and the grey highlight of the first record.
    const int margin = qRound(10 * 96 / 25.4);
    // The margin rounds to 38, so the point is (113, 78). The logo spans roughly 53 to 173 across,
    // which puts the point well inside it.
    EXPECT_EQ(image.pixelColor(margin + 75, margin + 10 + 30), QColor(Qt::darkBlue));
    // The page header and the group header come first, so the first data band has index 2; the
    // assertion below guards that assumption.
    const PreparedBand& first = report->PreparedPages().Page(0)->bands[2];
    ASSERT_EQ(first.name, QStringLiteral("MasterData1"));
    // 290 is near the right end of the 300-wide memo, past the short text, and 5 is below the
    // memo's Top of 3, so the pixel shows the fill and not a letter.
    EXPECT_EQ(image.pixel(margin + 290, qRound(first.top + 5)), qRgb(0xE9, 0xE9, 0xE9));
}

#include "data/TClientDataSet.h"
#include "data/TField.h"

TEST(TemplateOverDataSet, ReadsATDataSetAndLeavesItOpen)
{
    // Here the wrapper is bound to a real dataset by the DataSet property in the resource, where
    // the other tests call SetSource with a table in memory.
    const char* text = R"(object TestReportModule: TTestReportModule
  object CdsErrores: TClientDataSet
  end
  object frxDtsErrores: TfrxDBDataset
    UserName = 'CdsRptErrores'
    DataSet = CdsErrores
  end
  object frxRep: TfrxReport
    DataSets.Strings = ('CdsRptErrores')
    object Page1: TfrxReportPage
      object MasterData1: TfrxMasterData
        Height = 22.67718
        Stretched = True
        DataSetName = 'CdsRptErrores'
        object QryErroresTEX_EROR: TfrxMemoView
          Top = 3.77953
          Width = 740.409927
          Height = 18.89765
          StretchMode = smMaxHeight
          AllowHTMLTags = True
          Text = '[CdsRptErrores."TXT_ERRO"]'
        end
      end
      object ReportSummary1: TfrxReportSummary
        Top = 100
        Height = 20
        object Memo1: TfrxMemoView
          Width = 300
          Height = 18
          Text = 'Total: [COUNT(MasterData1,0)]'
        end
      end
    end
  end
end
)";
    TTestReportModule module(nullptr);
    ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("errores")));
    auto* cds = static_cast<TClientDataSet*>(module.FindComponent(QStringLiteral("CdsErrores")));
    cds->FieldDefs().Add(QStringLiteral("TXT_ERRO"), ftString, 1024);
    cds->CreateDataSet();
    // After the last Post the dataset stands on its last record, so the run has to go back to the
    // first for all three to print.
    for (const char* message : {"uno", "<b>17</b>  dos", "tres"}) {
        cds->Append();
        cds->FieldByName(QStringLiteral("TXT_ERRO"))->SetAsString(QString::fromUtf8(message));
        cds->Post();
    }
    module.Report().PrepareReport();
    const QString page = module.Report().PreparedPages().Page(0)->PlainText();
    // The tags are gone but the two spaces after the bold part remain, and bold and regular runs
    // of one line are joined again in the plain text.
    EXPECT_EQ(page, QStringLiteral("uno\n17  dos\ntres\nTotal: 3"));
    EXPECT_TRUE(cds->Active());
}

#include "vcl/ModalHook.h"

TEST_F(TemplateEngine, ShowReportPreparesThenPreviewsModally)
{
    addLine("100", 1);
    addLine("200", 1);
    QStringList outline;
    QString caption;
    TBorderIcons icons = 0;
    int pagesSeen = 0;
    // Takes the place of the modal loop, so the test can look at the preview without a user.
    // ASSERT_NE works inside because the lambda returns nothing; a failure leaves the lambda and
    // not the test.
    auto previous = SetModalHook([&](QWidget*) {
        TfrxPreviewForm* form = report->PreviewForm();
        ASSERT_NE(form, nullptr);
        // The values are copied out while the form exists, as the report no longer has a form once
        // ShowReport returns.
        caption = form->Caption();
        icons = form->BorderIcons();
        pagesSeen = form->PageCount();
        form->ShowOutline(true);
        // Cleared before filling, so the list would still be right if the hook were called again.
        outline.clear();
        for (int i = 0; i < form->Outline()->count(); ++i)
            outline << form->Outline()->item(i)->text().trimmed();
        form->Close();
    });
    report->ShowReport(true);
    // The earlier hook is put back, because this one refers to local variables of the test and
    // must not outlive it.
    SetModalHook(previous);
    EXPECT_EQ(caption, QStringLiteral("Reporte imputación contable SAP"));
    // This value and the caption were set by RepPreview, so the handler must have run before the
    // modal hook.
    EXPECT_EQ(icons, TBorderIcons(biSystemMenu));
    EXPECT_EQ(pagesSeen, 1);
    // The outline lists the page and below it the text of each group header. The leading spaces of
    // the nested entries were trimmed when they were read.
    EXPECT_EQ(outline, (QStringList{"Página 1", "CTRO. DE COSTO : 100", "CTRO. DE COSTO : 200"}));
    EXPECT_EQ(report->PreviewForm(), nullptr);
}

TEST(TemplateTwoDataBands, PrintEachDatasetInTurnWithItsOwnLineNumbers)
{
    const char* text = R"(object TestReportModule: TTestReportModule
  object frxDtsErrores: TfrxDBDataset
    UserName = 'CdsRptErrores'
  end
  object frxDtsGnDloge: TfrxDBDataset
    UserName = 'QryGnDloge'
  end
  object frxRep: TfrxReport
    object Page1: TfrxReportPage
      object MasterData1: TfrxMasterData
        Top = 10
        Height = 22.67718
        DataSetName = 'CdsRptErrores'
        object QryErroresTEX_EROR: TfrxMemoView
          Top = 3.77953
          Width = 740.409927
          Height = 18.89765
          Highlight.Condition = '(<LINE> MOD 2)<>0'
          Highlight.Color = 15329769
          Text = '[CdsRptErrores."TXT_ERRO"]'
        end
      end
      object MasterData2: TfrxMasterData
        Top = 40
        Height = 22.67718
        DataSetName = 'QryGnDloge'
        object Memo7: TfrxMemoView
          Top = 3.77953
          Width = 740.409927
          Height = 18.89765
          Highlight.Condition = '(<LINE> MOD 2)<>0'
          Highlight.Color = 15329769
          Text = '[QryGnDloge."TXT_ERRO"]'
        end
      end
    end
  end
end
)";
    TTestReportModule module(nullptr);
    ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("two bands")));
    // The two tables have the same column name, so each memo has to read from the dataset it names
    // and not from whichever has the field.
    TReportTable list({QStringLiteral("TXT_ERRO")}), logged({QStringLiteral("TXT_ERRO")});
    for (const char* m : {"lista 1", "lista 2", "lista 3"})
        list.AppendRow({Variant(m)});
    for (const char* m : {"servidor 1", "servidor 2"})
        logged.AppendRow({Variant(m)});
    static_cast<TfrxDBDataset*>(module.FindComponent(QStringLiteral("frxDtsErrores")))->SetSource(&list);
    static_cast<TfrxDBDataset*>(module.FindComponent(QStringLiteral("frxDtsGnDloge")))->SetSource(&logged);
    module.Report().PrepareReport();
    const auto page = module.Report().PreparedPages().Page(0);
    EXPECT_EQ(page->PlainText(), QStringLiteral("lista 1\nlista 2\nlista 3\nservidor 1\nservidor 2"));
    // Pairs each fill with the text that starts within its height, which tells the highlighted
    // lines by their content.
    std::vector<QString> grey;
    for (const PreparedItem& fill : page->items) {
        if (fill.kind != PreparedItemKind::Fill)
            continue;
        for (const PreparedItem& run : page->items)
            if (run.kind == PreparedItemKind::Text && run.y >= fill.y && run.y < fill.y + fill.h)
                grey.push_back(run.text);
    }
    EXPECT_EQ(grey, (std::vector<QString>{"lista 1", "lista 3", "servidor 1"}));
}

TEST(TemplateMemoBounds, TextThatDoesNotFitIsCutAtTheMemosEdge)
{
    const char* text = R"(object TestReportModule: TTestReportModule
  object frxDts: TfrxDBDataset
    UserName = 'QryNmMovto'
  end
  object frxRep: TfrxReport
    object Page1: TfrxReportPage
      object MasterData1: TfrxMasterData
        Top = 10
        Height = 20
        DataSetName = 'QryNmMovto'
        object MemoLeft: TfrxMemoView
          Left = 10
          Width = 80
          Height = 16
          WordWrap = False
          Text = '[QryNmMovto."OBS_ERVA"]'
        end
        object MemoRight: TfrxMemoView
          Left = 200
          Width = 80
          Height = 16
          WordWrap = False
          HAlign = haRight
          Text = '[QryNmMovto."OBS_ERVA"]'
        end
      end
    end
  end
end
)";
    TTestReportModule module(nullptr);
    ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("memo bounds")));
    TReportTable rows({QStringLiteral("OBS_ERVA")});
    // Wrapping is off in both memos, so this text cannot continue on a second line and has to be
    // cut to the width; the second row fits and must stay whole.
    rows.AppendRow({Variant("Nomina julio 2026 - Aporte riesgos laborales")});
    rows.AppendRow({Variant("Corto")});
    static_cast<TfrxDBDataset*>(module.FindComponent(QStringLiteral("frxDts")))->SetSource(&rows);
    module.Report().PrepareReport();
    const auto page = module.Report().PreparedPages().Page(0);
    QStringList texts;
    std::vector<float> rightEdges;
    for (const PreparedItem& run : page->items) {
        if (run.kind != PreparedItemKind::Text)
            continue;
        // The memo is 80 wide with 2 of gap on each side.
        EXPECT_LE(run.w, 76.01f) << run.text.toStdString();
        // The memos alternate from left to right within a band, so the items with an odd index
        // come from MemoRight. The size is read before the text is added and so equals the item's
        // index.
        if (texts.size() % 2 == 1)
            rightEdges.push_back(run.x + run.w);
        texts << run.text;
    }
    ASSERT_EQ(texts.size(), 4);
    // A cut text and a short one must end at the same right edge.
    EXPECT_NEAR(rightEdges[0], rightEdges[1], 0.01f);   // the cut keeps the right alignment
    // The left memo loses the end of the text and the right memo loses its start, so each keeps
    // the part next to the edge it is aligned to.
    EXPECT_TRUE(QStringLiteral("Nomina julio 2026 - Aporte riesgos laborales").startsWith(texts[0]));
    // Makes sure that something was really cut, since the full text is also a start of itself.
    EXPECT_LT(texts[0].size(), 40);
    EXPECT_TRUE(QStringLiteral("Nomina julio 2026 - Aporte riesgos laborales").endsWith(texts[1]));
    EXPECT_EQ(texts[2], QStringLiteral("Corto"));
    EXPECT_EQ(texts[3], QStringLiteral("Corto"));
}

TEST(TemplateDataBinding, AFreedDatasetUnbindsBandsAndViews)
{
    const char* text = R"(object TestReportModule: TTestReportModule
  object frxDts: TfrxDBDataset
    UserName = 'QryNmMovto'
  end
  object frxRep: TfrxReport
    object Page1: TfrxReportPage
      object MasterData1: TfrxMasterData
        Height = 20
        DataSet = frxDts
        object MemoObs: TfrxMemoView
          Width = 80
          Height = 16
          DataSet = frxDts
          DataField = 'OBS_ERVA'
        end
        object Logo: TfrxPictureView
          Width = 16
          Height = 16
          DataSet = frxDts
          DataField = 'BMP_REPO'
        end
      end
    end
  end
end
)";
    TTestReportModule module(nullptr);
    ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("binding")));
    // The template owns its objects (their names are the template's).
    auto* band = module.Report().FindObject(QStringLiteral("MasterData1"));
    auto* memo = module.Report().FindObject(QStringLiteral("MemoObs"));
    auto* logo = module.Report().FindObject(QStringLiteral("Logo"));
    // Found through the report, as the module does not know these names. The pointers are checked
    // together because the lines below use all three.
    ASSERT_TRUE(band && memo && logo);
    // The same name asked of the module gives null, so names inside a template cannot clash with
    // the module's own components.
    EXPECT_EQ(module.FindComponent(QStringLiteral("MemoObs")), nullptr);
    EXPECT_EQ(memo->Owner(), &module.Report());
    auto* dataset = module.FindComponent(QStringLiteral("frxDts"));
    ASSERT_NE(band->DataSet(), nullptr);
    // The band and both views must share one binding before the deletion, or the checks after it
    // would prove nothing.
    EXPECT_EQ(memo->DataSet(), band->DataSet());
    EXPECT_EQ(logo->DataSet(), band->DataSet());
    // Deleted directly while it still belongs to the module and is in use. The three objects have
    // to be told of it, or they would keep a pointer to freed memory.
    delete dataset;
    EXPECT_EQ(band->DataSet(), nullptr);
    EXPECT_EQ(memo->DataSet(), nullptr);
    EXPECT_EQ(logo->DataSet(), nullptr);
}
