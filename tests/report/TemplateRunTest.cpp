// How a template run treats its surroundings: handlers of the page footer, the line dataset's
// controls and position, justified memos, and the progress of a long preparation.
#include "data/TClientDataSet.h"
#include "data/TDataSource.h"
#include "data/TField.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxProgressWindow.h"
#include "report/TfrxReport.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ModalHook.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

#include <QProgressDialog>

// Stands in for the module a template is read into. Templates name it as their root class, its
// handlers are reached through their registered names, and its fields let a test steer a run
// beforehand and see afterwards what the handlers met.
class TRunTestModule : public TComponent {
    VELMOR_CLASS(TRunTestModule, TComponent)
    explicit TRunTestModule(TComponent* owner) : TComponent(owner) {}

    void FooterMemoBeforePrint(TComponent*)
    {
        // Counting comes before the text is set, so the first page reads "pie 1". The number
        // matches the page only if the handler runs exactly once a page.
        ++footerRuns;
        Report().Object<TfrxMemoView>(QStringLiteral("MemoPie")).SetText(QStringLiteral("pie %1").arg(footerRuns));
    }
    // Samples the dataset from inside the run, because its controls are enabled again by the time
    // PrepareReport returns.
    void MasterBeforePrint(TComponent*)
    {
        auto* cds = static_cast<TDataSet*>(FindComponent(QStringLiteral("CdsLineas")));
        // The && makes this a latch: one record met with enabled controls leaves it false until a
        // test sets it back to true.
        controlsDisabledDuringRun = controlsDisabledDuringRun && cds->ControlsDisabled();
        // Zero switches the failure off. With failAt = 4, records 1 to 3 pass and the fourth
        // throws out of the band's handler.
        if (failAt > 0 && cds->RecNo() == failAt)
            throw EDatabaseError(QStringLiteral("falla en la linea %1").arg(failAt));
    }
    // The result is dereferenced unchecked, so each template read into this module must declare a
    // TfrxReport named frxRep.
    TfrxReport& Report() { return *static_cast<TfrxReport*>(FindComponent(QStringLiteral("frxRep"))); }

    int footerRuns = 0;
    int failAt = 0;
    bool controlsDisabledDuringRun = true;
};

VELMOR_REGISTER_CLASS(TRunTestModule, c)
{
    // These strings must equal the OnBeforePrint values in the template, which refers to handlers
    // by name alone.
    c.Method("FooterMemoBeforePrint", &TRunTestModule::FooterMemoBeforePrint);
    c.Method("MasterBeforePrint", &TRunTestModule::MasterBeforePrint);
}

namespace {

// 'Lineas' ties the parts together: the UserName of frxDBLineas, the report's dataset list, the
// band's DataSetName and the memo's expression must agree. MemoPie has no Text, so whatever it
// prints comes from its handler.
const char* kRunTemplate = R"(object RunTestModule: TRunTestModule
  object CdsLineas: TClientDataSet
  end
  object frxDBLineas: TfrxDBDataset
    UserName = 'Lineas'
    DataSet = CdsLineas
  end
  object frxRep: TfrxReport
    DataSets.Strings = ('Lineas')
    object Page1: TfrxReportPage
      PaperSize = 1
      object MasterData1: TfrxMasterData
        Height = 100
        DataSetName = 'Lineas'
        OnBeforePrint = MasterBeforePrint
        object MemoTexto: TfrxMemoView
          Width = 300
          Height = 18
          Text = '[Lineas."TXT"]'
        end
      end
      object PageFooter1: TfrxPageFooter
        Top = 300
        Height = 16
        object MemoPie: TfrxMemoView
          Width = 200
          Height = 16
          OnBeforePrint = FooterMemoBeforePrint
        end
      end
    end
  end
end
)";

class TemplateRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        module = std::make_unique<TRunTestModule>(nullptr);
        ReadComponentResource(module.get(), ParseResourceUtf8(QByteArray(kRunTemplate), QStringLiteral("run")));
        cds = static_cast<TClientDataSet*>(module->FindComponent(QStringLiteral("CdsLineas")));
        // The field must be defined before CreateDataSet, which builds the empty dataset from
        // these definitions.
        cds->FieldDefs().Add(QStringLiteral("TXT"), ftString, 40);
        cds->CreateDataSet();
        source = std::make_unique<TDataSource>(nullptr);
        source->SetDataSet(cds);
        // Attached last, so opening the dataset above is not counted. Lines added later may be,
        // hence a test zeroes dataChanges just before its run.
        source->OnDataChange = [this](auto&&...) { ++dataChanges; };
    }
    // In an empty dataset record n gets the text "linea n", so position and content can be checked
    // against each other. The cursor ends on the last line added.
    void addLines(int n)
    {
        for (int i = 1; i <= n; ++i) {
            cds->Append();
            cds->FieldByName(QStringLiteral("TXT"))->SetAsString(QStringLiteral("linea %1").arg(i));
            cds->Post();
        }
    }
    TfrxReport& report() { return module->Report(); }

    // Members are destroyed in reverse order, so source goes before the module in which cds was
    // found. cds is only borrowed and is never deleted here.
    std::unique_ptr<TRunTestModule> module;
    TClientDataSet* cds = nullptr;
    std::unique_ptr<TDataSource> source;
    int dataChanges = 0;
};

} // namespace

TEST_F(TemplateRun, PageFooterHandlersRunOncePerPrintedPage)
{
    addLines(25);   // 100 units a line: several pages of Letter
    report().PrepareReport();
    const int pages = report().PreparedPages().PageCount();
    // Without this guard, a run that made no pages would pass the checks below with 0 equal to 0.
    ASSERT_GT(pages, 2);
    EXPECT_EQ(module->footerRuns, pages);
    // Pages count from 0 and footers from 1, so page 0 must end in "pie 1". This also shows that
    // each page keeps the text it had when printed, not the last one set.
    for (int p = 0; p < pages; ++p)
        EXPECT_TRUE(report().PreparedPages().Page(p)->PlainText().endsWith(QStringLiteral("pie %1").arg(p + 1)))
            << qPrintable(report().PreparedPages().Page(p)->PlainText());
}

TEST_F(TemplateRun, TheLineDatasetIsHeldStillAndGivenBackWhereItWas)
{
    // The failing record, 4, differs from the starting record, 3, so a cursor left where the run
    // broke off cannot pass for a restored one.
    struct Row {
        const char* name;
        int failAt;
    } rows[] = {{"completed run", 0}, {"failed run", 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Recreating the dataset empties it, so the second row also starts from six lines rather
        // than twelve.
        cds->Close();
        cds->CreateDataSet();
        addLines(6);
        // addLines left the cursor on record 6. Record 3 is neither first nor last, so a run that
        // merely rewinds or stops at the end is noticed.
        cds->SetRecNo(3);
        module->failAt = row.failAt;
        module->controlsDisabledDuringRun = true;
        dataChanges = 0;
        if (row.failAt)
            EXPECT_THROW(report().PrepareReport(), EDatabaseError);
        else
            EXPECT_TRUE(report().PrepareReport());
        EXPECT_TRUE(module->controlsDisabledDuringRun);
        // Holds for the failed row too: the exception must not leave the controls disabled.
        EXPECT_FALSE(cds->ControlsDisabled());
        EXPECT_EQ(cds->RecNo(), 3);
        EXPECT_EQ(cds->FieldByName(QStringLiteral("TXT"))->AsString(), QStringLiteral("linea 3"));
        // The controls repaint once, when the run gives the dataset back, not once a record.
        EXPECT_LE(dataChanges, 1);
    }
}

TEST_F(TemplateRun, ProgressCountsPagesAndCanStopTheRun)
{
    addLines(25);
    std::vector<int> seen;
    // The callback gets the number of pages so far, and its result decides whether the run goes
    // on.
    report().SetOnProgress([&](int pages) {
        seen.push_back(pages);
        return true;
    });
    ASSERT_TRUE(report().PrepareReport());
    const int pages = report().PreparedPages().PageCount();
    ASSERT_GT(pages, 2);
    std::vector<int> expected;
    for (int p = 1; p <= pages; ++p)
        expected.push_back(p);
    // Comparing the whole sequence catches skipped, repeated and out-of-order calls; three pages
    // must give exactly 1, 2, 3.
    EXPECT_EQ(seen, expected);

    // Stopped after the second page: no pages, no preview, the dataset given back.
    cds->SetRecNo(5);
    // Answers true for page 1 and false for page 2, which stops the run there.
    report().SetOnProgress([](int pages) { return pages < 2; });
    int modals = 0;
    // The hook counts modal windows, so a preview would show up in modals. It refers to a local
    // variable and must be replaced by the previous hook before the test ends.
    auto previous = SetModalHook([&](QWidget*) { ++modals; });
    EXPECT_FALSE(report().ShowReport(true));
    SetModalHook(previous);
    EXPECT_EQ(modals, 0);
    // The completed run above left several pages, so zero means that a stopped run clears the
    // earlier result as well.
    EXPECT_EQ(report().PreparedPages().PageCount(), 0);
    EXPECT_EQ(cds->RecNo(), 5);
    EXPECT_FALSE(cds->ControlsDisabled());
}

TEST(TemplateProgressWindow, ShowsThePageCountAndAnswersCancelar)
{
    TfrxProgressWindow window(QStringLiteral("Reporte imputación contable SAP"));
    EXPECT_EQ(window.Dialog()->windowTitle(), QStringLiteral("Reporte imputación contable SAP"));
    EXPECT_TRUE(window.Step(1));
    EXPECT_TRUE(window.Step(12));
    EXPECT_EQ(window.LabelText(), QStringLiteral("Preparando página 12"));
    window.Cancel();
    // Step reports a cancellation through its result: true until Cancel is called, false on the
    // next step.
    EXPECT_FALSE(window.Step(13));
}

TEST(TemplateJustify, BlockAlignedLinesFillTheBoxButTheLastLine)
{
    const char* text = R"(object RunTestModule: TRunTestModule
  object frxRep: TfrxReport
    object Page1: TfrxReportPage
      object ReportTitle1: TfrxReportTitle
        Height = 80
        Stretched = True
        object MemoJusto: TfrxMemoView
          Width = 200
          Height = 16
          HAlign = haBlock
          StretchMode = smActualHeight
          Text = 'uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce'
        end
      end
    end
  end
end
)";
    TRunTestModule module(nullptr);
    ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("justify")));
    module.Report().PrepareReport();
    const auto page = module.Report().PreparedPages().Page(0);
    ASSERT_NE(page, nullptr);
    // Words are grouped into lines by exact float equality of y, so this relies on all items of a
    // line sharing one value. The map's ascending keys then give the lines from top to bottom.
    std::map<float, std::pair<float, float>> lines;   // y -> (leftmost x, rightmost end)
    for (const PreparedItem& item : page->items) {
        if (item.kind != PreparedItemKind::Text)
            continue;
        const float end = item.x + item.w;
        // The first item of a line sets its span and later ones widen it: items covering 2 to 30
        // and 40 to 70 give 2 and 70.
        auto [it, fresh] = lines.try_emplace(item.y, item.x, end);
        if (!fresh) {
            it->second.first = std::min(it->second.first, item.x);
            it->second.second = std::max(it->second.second, end);
        }
    }
    // A single line would be the last one too, and the justified case would never be checked.
    ASSERT_GE(lines.size(), 2u);
    const float left = lines.begin()->second.first;
    // left already lies inside the left gap, so the text may extend 200 - 4 = 196 units from it.
    const float rightEdge = left + 200 - 2 * 2;   // the box less its two gaps
    size_t i = 0;
    for (const auto& [y, span] : lines) {
        // Counted from 1, so i equals lines.size() exactly on the last line.
        ++i;
        EXPECT_NEAR(span.first, left, 0.01);
        if (i < lines.size()) {
            // Trailing blank of the last word aside, a wrapped line reaches the right edge.
            EXPECT_GT(span.second, rightEdge - 6) << "line " << i;
            EXPECT_LE(span.second, rightEdge + 6) << "line " << i;
        } else {
            // The margin of 20 is well beyond the 6 allowed above, so a stretched last line cannot
            // pass as a left-aligned one.
            EXPECT_LT(span.second, rightEdge - 20) << "the paragraph's last line stays left";
        }
    }
}

// Each template owns what it declares, so two templates of one module may name their pages,
// bands and memos alike, and each handler finds its own.
TEST(TemplateNames, TwoTemplatesOfOneModuleNameTheirObjectsAlike)
{
    const char* text = R"(object RunTestModule: TRunTestModule
  object frxRep: TfrxReport
    object Page1: TfrxReportPage
      object ReportTitle1: TfrxReportTitle
        Height = 20
        object MemoTitulo: TfrxMemoView
          Width = 200
          Height = 16
          Text = 'uno'
        end
      end
    end
  end
  object frxOtro: TfrxReport
    object Page1: TfrxReportPage
      object ReportTitle1: TfrxReportTitle
        Height = 20
        object MemoTitulo: TfrxMemoView
          Width = 200
          Height = 16
          Text = 'dos'
        end
      end
    end
  end
end
)";
    TRunTestModule module(nullptr);
    ReadComponentResource(&module, ParseResourceUtf8(QByteArray(text), QStringLiteral("names")));
    auto& otro = *static_cast<TfrxReport*>(module.FindComponent(QStringLiteral("frxOtro")));
    EXPECT_EQ(module.Report().Object<TfrxMemoView>(QStringLiteral("MemoTitulo")).Text(), QStringLiteral("uno"));
    EXPECT_EQ(otro.Object<TfrxMemoView>(QStringLiteral("MemoTitulo")).Text(), QStringLiteral("dos"));
    // The memos belong to their reports, so a lookup by name on the module must find neither.
    EXPECT_EQ(module.FindComponent(QStringLiteral("MemoTitulo")), nullptr);
    // Only the second report is prepared, and its page must carry its own memo's text although the
    // first has one of the same name.
    otro.PrepareReport();
    EXPECT_EQ(otro.PreparedPages().Page(0)->PlainText(), QStringLiteral("dos"));
}
