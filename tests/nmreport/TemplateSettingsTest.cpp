// The six templates as the data module's resource declares them, and the page header's growth.
#include "ReportFixture.h"

#include "report/TfrxMemoView.h"
#include "report/TfrxPreviewOptions.h"
#include "vcl/TFont.h"
#include "report/TfrxPrintOptions.h"
#include "report/TfrxReportPage.h"
#include "report/TfrxVariables.h"

using nmreport::ReportFixture;
using nmreport::ReportRun;

namespace {
class TemplateSettings : public ReportFixture {
protected:
    int lines() const override { return 40; }
};

// What differs between the templates; whatever they share is written out in the loop of the first
// test. Heights and tops are compared with EXPECT_DOUBLE_EQ, so they must match the resource to
// within a few units in the last place.
struct Template {
    const char* name;
    const char* lineDataset;
    double headerHeight;
    double nitTop;
};
const Template kTemplates[] = {
    {"frxRNmCuent", "QryNmMovto", 116, 47.23624},  {"frxRNmCentro", "QryNmMovto", 132, 47.23624},
    {"frxRNmTotalCtas", "QryNmMovto", 132, 48.23624}, {"frxRNmRConc", "QryNmMovto2", 124, 47.23624},
    {"frxRNmREnti", "QryNmMovto2", 124, 48.23624}, {"frxRNmTercero", "QryNmMovto", 124, 30.23624},
};
} // namespace

TEST_F(TemplateSettings, CommonFrameOfTheSixTemplates)
{
    for (const Template& t : kTemplates) {
        // Puts the template's name into the failure messages of this pass, since the assertions
        // are the same for the six.
        SCOPED_TRACE(t.name);
        TfrxReport& r = report(t.name);
        EXPECT_EQ(r.DataSets(), (QStringList{QStringLiteral("QryGnEmpre"), QString::fromLatin1(t.lineDataset)}));
        // List comparison is exact and ordered, so an added, dropped or moved variable fails. In
        // FastReport a name with a leading blank, such as " Globales", is a category heading and
        // not a variable.
        EXPECT_EQ(r.VariableDeclarations(), (QStringList{" Globales", "gStCodUsua", "gStDateFormat", "gStNomProg", " Reporte", "gSmCodEmpr"}));
        EXPECT_TRUE(bool(r.OnGetValue()));
        EXPECT_TRUE(bool(r.OnStartReport()));
        EXPECT_DOUBLE_EQ(r.PreviewOptions()->Zoom(), 1.0);
        EXPECT_FALSE(r.PreviewOptions()->AllowEdit());
        EXPECT_TRUE(r.PrintOptions()->IsDefaultPrinter());
        // Must stop here if it fails: front() on an empty page list is undefined. The failure
        // leaves the whole test, so later templates and the PDF checks are skipped too.
        ASSERT_EQ(r.Pages().size(), 1u);
        const TfrxReportPage& page = *r.Pages().front();
        EXPECT_DOUBLE_EQ(page.PaperWidth(), 215.9);
        EXPECT_DOUBLE_EQ(page.PaperHeight(), 279.4);
        for (double m : {page.LeftMargin(), page.RightMargin(), page.TopMargin(), page.BottomMargin()})
            EXPECT_DOUBLE_EQ(m, 10);
        EXPECT_DOUBLE_EQ(r.FindObject(QStringLiteral("PageHeader1"))->Height(), t.headerHeight);
        EXPECT_DOUBLE_EQ(r.FindObject(QStringLiteral("QryGnEmpreNIT_EMPR"))->Top(), t.nitTop);
        EXPECT_EQ(r.Object<TfrxMemoView>(QStringLiteral("Memo3")).Text(), QStringLiteral("VelmoR: [gStNomProg]"));
        EXPECT_EQ(r.Object<TfrxMemoView>(QStringLiteral("Memo3")).HAlign(), TfrxHAlign::haRight);
        EXPECT_EQ(r.Object<TfrxMemoView>(QStringLiteral("Memo4")).Text(), QStringLiteral("Usuario: [gStCodUsua]"));
        // Style is a set of bits, so this passes with other styles set beside italic.
        EXPECT_TRUE(r.Object<TfrxMemoView>(QStringLiteral("Memo6")).Font()->Style() & fsItalic);
        EXPECT_EQ(r.Object<TfrxMemoView>(QStringLiteral("MemoRegistros")).Text(),
                  QStringLiteral("Número de Registros de Detalle: [COUNT(MasterData1,0)]"));
    }
    // The concept report's account lines: credit in 13 px type, debit in 11 px.
    EXPECT_EQ(report("frxRNmRConc").Object<TfrxMemoView>(QStringLiteral("QRLblValCredito")).Font()->Height(), -13);
    // A negative font height is the character height without internal leading; a positive one
    // would be the whole cell height.
    EXPECT_EQ(report("frxRNmRConc").Object<TfrxMemoView>(QStringLiteral("QRLblValDebito")).Font()->Height(), -11);

    // The cast gives null both when the component is absent and when it has another class, so one
    // assertion covers both.
    auto* pdf = dynamic_cast<TfrxPDFExport*>(dtm->FindComponent(QStringLiteral("frxPDFExport1")));
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->Author, QStringLiteral("FastReport"));
    EXPECT_EQ(pdf->Subject, QStringLiteral("FastReport PDF export"));
    EXPECT_EQ(pdf->Quality, 95);
    EXPECT_TRUE(pdf->HTMLTags);
    EXPECT_TRUE(pdf->UseFileCache);
    EXPECT_TRUE(pdf->ShowProgress());
    // Compared whole rather than bit by bit, so an extra permission fails as much as a missing
    // one.
    EXPECT_EQ(pdf->Permissions, unsigned(ePrint | eModify | eCopy | eAnnot));
    EXPECT_NE(dtm->FindComponent(QStringLiteral("frxDesigner1")), nullptr);
}

// The counterparty report keeps one line for the name: a longer one pushes NIT, fixed line and title down.
TEST_F(TemplateSettings, ALongCompanyNamePushesTheHeaderDown)
{
    // Returns the top of the first item on the first prepared page whose text starts with "NIT:",
    // or -1 if there is none. The run itself is unused, but taking it as an argument makes
    // choose() finish before the page is read.
    const auto nitTop = [&](const ReportRun& run) {
        Q_UNUSED(run);
        const auto page = report("frxRNmTercero").PreparedPages().Page(0);
        for (const PreparedItem& item : page->items)
            if (item.text.startsWith(QStringLiteral("NIT:")))
                return item.y;
        return -1.0f;
    };
    select();
    const float shortTop = nitTop(choose(5));
    servertest::exec(config, QStringLiteral("UPDATE GN_EMPRE SET NOM_EMPR = 'Industrias Andinas de Manufacturas, Servicios "
                                            "Generales y Comercio Exterior S.A.S.' WHERE COD_EMPR = 1"));
    // The name was changed behind the dataset's back, so it is closed and opened again to fetch
    // the row anew.
    dtm->QryGnEmpre->Close();
    dtm->QryGnEmpre->Open();
    select();
    const ReportRun run = choose(5);
    const float longTop = nitTop(run);
    // Rules out the -1 of a missing line. With shortTop at -1, a longTop of just 9.5 would pass
    // the next check.
    ASSERT_GT(shortTop, 0);
    EXPECT_GT(longTop, shortTop + 10);
    EXPECT_TRUE(run.pages[0].contains(QStringLiteral("Reporte por tercero.")));
}
