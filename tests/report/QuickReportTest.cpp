// QuickReport-style layouts: a master layout and a descendant that inherits it, over a client
// dataset; the prepared pages and the text, CSV and HTML exports are checked.
#include "common/TestSupport.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "report/TQRCSVFilter.h"
#include "report/TQRCustomBand.h"
#include "report/TQRHTMLFilter.h"
#include "report/TQRLabel.h"
#include "report/TQRTextFilter.h"
#include "report/TQuickRep.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Loads a master layout and its descendant into one component, runs the report over a client
// dataset and checks bands, text and exported files. The fixture applies kMaster first and kCentro
// second to the same object, so the second can alter what the first created. While the report
// prepares, it calls handlers bound by name; these keep running sums in the layout and write them
// to labels just before a band prints. Tests add rows and set options before they call Prepare or
// ExportToFilter, and read the pages afterwards. A separate test loads settings that must be
// refused.
class TTestMasterLayout : public TComponent {
    VELMOR_CLASS(TTestMasterLayout, TComponent)
    explicit TTestMasterLayout(TComponent* owner) : TComponent(owner) {}
    void QCKReporteBeforePrint(TQuickRep*, bool&) { ++masterStarts; }
    // Goes up when the master's handler runs, which lets a test see that the descendant's handler
    // really called it.
    int masterStarts = 0;
};

VELMOR_REGISTER_CLASS(TTestMasterLayout, c)
{
    // The string is what the resource writes after BeforePrint, so it has to match that text and
    // not merely the method's name in C++.
    c.Method("QCKReporteBeforePrint", &TTestMasterLayout::QCKReporteBeforePrint);
}

class TTestCentroLayout : public TTestMasterLayout {
    VELMOR_CLASS(TTestCentroLayout, TTestMasterLayout)
    explicit TTestCentroLayout(TComponent* owner) : TTestMasterLayout(owner) {}

    // The descendant's handler of the same name wins; it calls the master's first.
    void QCKReporteBeforePrint(TQuickRep* sender, bool& print)
    {
        TTestMasterLayout::QCKReporteBeforePrint(sender, print);
        // One layout may be prepared several times. Without this reset a second run would start
        // from the first run's sum and print 32.00 where 16.00 is due.
        total = 0;
    }
    // Runs for a detail record before its band is printed, so the caption set here is the one that
    // record shows.
    void DetailBand1BeforePrint(TQRCustomBand*, bool& printBand)
    {
        const double v = dataSet()->FieldByName(QStringLiteral("VAL_TRAN"))->AsFloat();
        label(QStringLiteral("QRLblValDebito"))->SetCaption(QString::number(v, 'f', 2));
        // Both sums grow before printBand is decided, so a detail that is suppressed still counts
        // towards the group and the report.
        subtotal += v;
        total += v;
        printBand = printDetails;
    }
    // The group header comes before the group's first detail, which makes it the place to clear
    // the sum. QCKReporteBeforePrint clears just the total and relies on this.
    void QRGroup1BeforePrint(TQRCustomBand*, bool&) { subtotal = 0; }
    // By the time the footer prints, the group's details have been added: for C1 that is 10 + 5,
    // shown as 15.00.
    void QRBndFooterBeforePrint(TQRCustomBand*, bool&)
    {
        label(QStringLiteral("QRLblSubTotalDebito"))->SetCaption(QString::number(subtotal, 'f', 2));
    }
    // Prints the sum over the groups, which the group headers leave alone: 15 + 1 gives 16.00.
    void SmmBndResumenBeforePrint(TQRCustomBand*, bool&)
    {
        label(QStringLiteral("QRLblTotalDebito"))->SetCaption(QString::number(total, 'f', 2));
    }

    // These lookups go by component name and cast unchecked, so they need both resources loaded
    // and the names in kMaster and kCentro kept as they are.
    TClientDataSet* dataSet() const { return static_cast<TClientDataSet*>(FindComponent(QStringLiteral("CdsMovto"))); }
    TQuickRep* report() const { return static_cast<TQuickRep*>(FindComponent(QStringLiteral("QCKReporte"))); }
    TQRLabel* label(const QString& name) const { return static_cast<TQRLabel*>(FindComponent(name)); }

    // The handlers' only working state, carried from one band to the next during a run.
    double subtotal = 0, total = 0;
    // Copied into printBand for each detail; false hides the detail bands without skipping their
    // records.
    bool printDetails = true;
};

VELMOR_REGISTER_CLASS(TTestCentroLayout, c)
{
    // Registered under the same name as the master's handler. The resource text stays the same,
    // yet for this class the name leads to the descendant's method.
    c.Method("QCKReporteBeforePrint", &TTestCentroLayout::QCKReporteBeforePrint);
    c.Method("DetailBand1BeforePrint", &TTestCentroLayout::DetailBand1BeforePrint);
    c.Method("QRGroup1BeforePrint", &TTestCentroLayout::QRGroup1BeforePrint);
    c.Method("QRBndFooterBeforePrint", &TTestCentroLayout::QRBndFooterBeforePrint);
    c.Method("SmmBndResumenBeforePrint", &TTestCentroLayout::SmmBndResumenBeforePrint);
}

namespace {

// Many settings here spell out plain values that the loader accepts, such as one column, MM units
// and the First bin. The settings test at the end uses other values for some of them and expects
// the load to fail.
const char* kMaster = R"(object TestMasterLayout: TTestMasterLayout
  object QCKReporte: TQuickRep
    Options = [FirstPageHeader, LastPageFooter]
    PrintIfEmpty = False
    BeforePrint = QCKReporteBeforePrint
    Page.PaperSize = Letter
    Page.LeftMargin = 10
    Page.Columns = 1
    Page.ColumnSpace = 0
    Page.Continuous = False
    PrinterSettings.Copies = 1
    PrinterSettings.OutputBin = First
    PrinterSettings.Duplex = False
    PrinterSettings.FirstPage = 0
    PrinterSettings.LastPage = 0
    PrinterSettings.UseStandardprinter = False
    PrinterSettings.PrintMetaFile = False
    PrinterSettings.PrintQuality = 0
    PrinterSettings.Collate = 0
    PrinterSettings.ColorOption = 0
    PrevInitialZoom = qrZoomToFit
    PreviewDefaultSaveType = stQRP
    PreviewLeft = 0
    PreviewTop = 0
    PreviewWidth = 500
    PreviewHeight = 500
    PrevFormStyle = fsNormal
    PreviewInitialState = wsNormal
    Units = MM
    Zoom = 100
    object PageHeaderBand1: TQRBand
      Left = 38
      Top = 38
      Width = 740
      Height = 93
      BandType = rbPageHeader
      object QRSysDatReportTitle: TQRSysData
        Left = 80
        Top = 35
        Width = 69
        Height = 16
        Data = qrsReportTitle
        Font.Name = 'Times New Roman'
        Font.Style = [fsBold]
      end
      object QRLblDescripcion: TQRLabel
        Left = 80
        Top = 52
        Width = 119
        Height = 14
        Caption = 'Descripcion Informe    '
      end
      object QRLblPagina: TQRLabel
        Left = 640
        Top = 5
        Caption = 'Página:'
      end
      object QRSysDatPagina: TQRSysData
        Left = 695
        Top = 5
        Data = qrsPageNumber
      end
    end
    object ColumnHeaderBand1: TQRBand
      Top = 131
      Width = 740
      Height = 50
      BandType = rbColumnHeader
      object QRShpLineaSuperior: TQRShape
        Top = 1
        Width = 750
        Height = 3
        Shape = qrsHorLine
        Pen.Width = 3
      end
    end
    object DetailBand1: TQRBand
      Top = 181
      Width = 740
      Height = 23
      BandType = rbDetail
    end
    object SmmBndResumen: TQRBand
      Top = 300
      Width = 740
      Height = 27
      BandType = rbSummary
      object QRLblRegistros: TQRLabel
        Left = 430
        Top = 5
        Caption = 'Número de Registros de Detalle:'
      end
      object QRSysDatRegistros: TQRSysData
        Left = 628
        Top = 5
        Data = qrsDetailCount
      end
    end
    object PageFooterBand1: TQRBand
      Top = 340
      Width = 740
      Height = 41
      BandType = rbPageFooter
      object QRHalvorix: TQRLabel
        Left = 617
        Top = 7
        Caption = 'Halvorix'
        Font.Style = [fsItalic]
      end
    end
  end
end
)";

// An 'inherited' entry changes an object that the master created, and an 'object' entry adds a new
// one. FooterBand names QRBndFooter before it is declared, so such references are settled after
// the objects exist. The field names are in lower case here and in upper case in the dataset, so
// the lookup has to ignore case.
const char* kCentro = R"(inherited TestCentroLayout: TTestCentroLayout
  object CdsMovto: TClientDataSet
  end
  inherited QCKReporte: TQuickRep
    ReportTitle = 'NOMINA - Imputación Contable'
    DataSet = CdsMovto
    inherited PageHeaderBand1: TQRBand
      inherited QRLblDescripcion: TQRLabel
        Left = 83
        Caption = 'Reporte por Centro de Costo'
      end
    end
    object QRGroup1: TQRGroup
      Top = 185
      Width = 740
      Height = 40
      Expression = 'CdsMovto.cod_ccos'
      FooterBand = QRBndFooter
      Master = QCKReporte
      BeforePrint = QRGroup1BeforePrint
      object QRLblCentro: TQRLabel
        Left = 8
        Top = 21
        Caption = 'CTRO. DE COSTO :'
      end
      object QRDBText1: TQRDBText
        Left = 130
        Top = 21
        DataSet = CdsMovto
        DataField = 'cod_ccos'
      end
    end
    inherited DetailBand1: TQRBand
      Top = 230
      BeforePrint = DetailBand1BeforePrint
      object QRDBText3: TQRDBText
        Left = 8
        Top = 5
        DataSet = CdsMovto
        DataField = 'cod_cuen'
      end
      object QRLblValDebito: TQRLabel
        Left = 376
        Top = 5
        Width = 112
        Height = 17
        AutoSize = False
        Alignment = taRightJustify
      end
    end
    object QRBndFooter: TQRBand
      Top = 260
      Width = 740
      Height = 40
      BandType = rbGroupFooter
      BeforePrint = QRBndFooterBeforePrint
      object QRLblSubTotalDebito: TQRLabel
        Left = 376
        Top = 5
        Width = 112
        Height = 17
        AutoSize = False
        Alignment = taRightJustify
      end
    end
    inherited SmmBndResumen: TQRBand
      BeforePrint = SmmBndResumenBeforePrint
      object QRLblTotalDebito: TQRLabel
        Left = 376
        Top = 5
        Width = 40
        Height = 17
        AutoSize = False
      end
    end
  end
end
)";

class QuickReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        layout = std::make_unique<TTestCentroLayout>(nullptr);
        // Both parsed resources are named variables because ReadComponentResources is given their
        // addresses; they must live until it returns.
        const TResourceObject master = ParseResourceUtf8(QByteArray(kMaster), QStringLiteral("master"));
        const TResourceObject centro = ParseResourceUtf8(QByteArray(kCentro), QStringLiteral("centro"));
        // The master must come first, as the descendant's inherited entries refer to objects it
        // creates.
        ReadComponentResources(layout.get(), {&master, &centro});
        TClientDataSet* cds = layout->dataSet();
        // The fields are defined before CreateDataSet, and their names must match those used by
        // the handlers and the data fields in kCentro.
        cds->FieldDefs().Add(QStringLiteral("COD_CCOS"), ftString, 10);
        cds->FieldDefs().Add(QStringLiteral("COD_CUEN"), ftString, 10);
        cds->FieldDefs().Add(QStringLiteral("VAL_TRAN"), ftFloat);
        cds->CreateDataSet();
    }
    // Adds one posted record at the end of the dataset. Callers add the records of one centre
    // together, since a change of COD_CCOS between neighbours is what starts a new group.
    void add(const char* ccos, const char* cuen, double value)
    {
        TClientDataSet* cds = layout->dataSet();
        cds->Append();
        cds->FieldByName(QStringLiteral("COD_CCOS"))->SetAsString(QString::fromUtf8(ccos));
        cds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(QString::fromUtf8(cuen));
        cds->FieldByName(QStringLiteral("VAL_TRAN"))->SetAsFloat(value);
        cds->Post();
    }
    // Gives the band names of one page in the order they were printed. The page index counts from
    // 0 and needs a prior Prepare.
    std::vector<QString> bandsOn(int page)
    {
        std::vector<QString> names;
        for (const PreparedBand& b : layout->report()->PreparedPages().Page(page)->bands)
            names.push_back(b.name);
        return names;
    }
    std::unique_ptr<TTestCentroLayout> layout;
};

} // namespace

TEST_F(QuickReport, DescendantPrintsGroupsOverTheInheritedPage)
{
    // Two centres, the first with two records, so that both a sum within a group and the change to
    // a new group are covered.
    add("C1", "5105", 10);
    add("C1", "5110", 5);
    add("C2", "5105", 1);
    TQuickRep* report = layout->report();
    report->Prepare();
    ASSERT_EQ(report->PreparedPages().PageCount(), 1);
    // A group is closed before the next one opens: QRBndFooter stands between C1's last detail and
    // C2's header. The group's bands come from the descendant, yet they print between headers and
    // footers that the master defines.
    EXPECT_EQ(bandsOn(0), (std::vector<QString>{"PageHeaderBand1", "ColumnHeaderBand1", "QRGroup1", "DetailBand1",
                                                "DetailBand1", "QRBndFooter", "QRGroup1", "DetailBand1",
                                                "QRBndFooter", "SmmBndResumen", "PageFooterBand1"}));
    const QString text = report->PreparedPages().Page(0)->PlainText();
    // Besides the fixed captions, this checks the sums 15.00 for C1 and 16.00 for the report. The
    // detail count of 3 spans both groups.
    for (const char* expected : {"NOMINA - Imputación Contable", "Reporte por Centro de Costo", "Página: 1",
                                 "CTRO. DE COSTO : C1", "5110", "15.00", "CTRO. DE COSTO : C2", "16.00",
                                 "Número de Registros de Detalle: 3", "Halvorix"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(text);
    EXPECT_EQ(layout->masterStarts, 1);

    // Details that never print still count.
    layout->printDetails = false;
    report->Prepare();
    // With printBand false for all three records, the count still reads 3 while the loop below
    // finds no detail band.
    EXPECT_TRUE(report->PreparedPages().Page(0)->PlainText().contains(QStringLiteral("Detalle: 3")));
    for (const QString& band : bandsOn(0))
        EXPECT_NE(band, QStringLiteral("DetailBand1"));
}

TEST_F(QuickReport, EmptyDatasetPrintsNoPage)
{
    // PrintIfEmpty is False in the master, so an empty dataset gives no page at all, not even one
    // with just the headers.
    layout->report()->Prepare();
    EXPECT_EQ(layout->report()->PreparedPages().PageCount(), 0);
}

TEST_F(QuickReport, FirstPageHeaderAndLastPageFooterOptions)
{
    // 60 details of 23 need 1380 pixels, more than one page can hold, and the second group starts
    // halfway through.
    for (int i = 0; i < 60; ++i)
        add(i < 30 ? "C1" : "C2", "5105", 1);
    struct Row {
        unsigned options;
        bool headerOnFirst, footerOnLast;
    };
    // The options touch the two ends of the report. Without FirstPageHeader the first page opens
    // with another band, and without LastPageFooter the last page closes with another band, while
    // the inner pages keep both.
    for (const Row& row : {Row{FirstPageHeader | LastPageFooter, true, true}, Row{0, false, false},
                           Row{LastPageFooter, false, true}}) {
        TQuickRep* report = layout->report();
        report->SetOptions(row.options);
        report->Prepare();
        const int pages = report->PreparedPages().PageCount();
        // The checks need separate first and last pages; with one page, bandsOn(1) would ask for a
        // page that does not exist.
        ASSERT_GT(pages, 1);
        EXPECT_EQ(bandsOn(0).front() == QLatin1String("PageHeaderBand1"), row.headerOnFirst) << row.options;
        // Holds for all three rows: the header option governs the first page and does not remove
        // the header from the second.
        EXPECT_EQ(bandsOn(1).front(), QStringLiteral("PageHeaderBand1"));
        EXPECT_EQ(bandsOn(0).back(), QStringLiteral("PageFooterBand1"));
        EXPECT_EQ(bandsOn(pages - 1).back() == QLatin1String("PageFooterBand1"), row.footerOnLast) << row.options;
    }
}

TEST_F(QuickReport, ExportsTextCsvAndHtml)
{
    add("C1", "5105", 1234.5);
    // The comma inside the account code makes the CSV filter quote the field; without the quotes
    // it would read as two columns.
    add("C2", "5110, bis", 2);
    const QString dir = testsupport::freshDir(QStringLiteral("quickreport-export"));
    TQRTextFilter text(nullptr);
    TQRCSVFilter csv(nullptr);
    TQRHTMLFilter html(nullptr);
    // Decodes as UTF-8, which suits filters left at their default encoding, and a failed open
    // gives an empty string after the error is reported.
    auto read = [&](const QString& name) {
        QFile f(QDir(dir).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    // The test does not call Prepare first, so ExportToFilter has to produce the pages itself
    // before it passes them to the filter.
    layout->report()->ExportToFilter(text, QDir(dir).filePath(QStringLiteral("r.txt")));
    layout->report()->ExportToFilter(csv, QDir(dir).filePath(QStringLiteral("r.csv")));
    layout->report()->ExportToFilter(html, QDir(dir).filePath(QStringLiteral("r.html")));
    EXPECT_TRUE(read(QStringLiteral("r.txt")).contains(QStringLiteral("CTRO. DE COSTO : C2")));
    const QString csvText = read(QStringLiteral("r.csv"));
    // The value comes from the label that DetailBand1BeforePrint filled, so it appears as 1234.50
    // with two decimals and not as the stored 1234.5.
    EXPECT_TRUE(csvText.contains(QStringLiteral("5105,1234.50\n"))) << qPrintable(csvText);
    EXPECT_TRUE(csvText.contains(QStringLiteral("\"5110, bis\",2.00\n")));
    const QString htmlText = read(QStringLiteral("r.html"));
    EXPECT_TRUE(htmlText.contains(QStringLiteral(">Halvorix</span>")));
    EXPECT_TRUE(htmlText.contains(QStringLiteral("italic")));
    // An empty separator would run the columns together, so the setter refuses it.
    EXPECT_THROW(csv.SetSeparator(QString()), EConvertError);
    // The folder "no" does not exist. The filter must report that as an I/O error and not create
    // the folder.
    EXPECT_THROW(text.Export(layout->report()->PreparedPages(), QDir(dir).filePath(QStringLiteral("no/r.txt"))), EInOutError);
}

TEST(QuickReportSettings, SettingsThatAreNotOfferedFailTheLoad)
{
    for (const char* setting : {"PrinterSettings.PrintMetaFile = True", "PrinterSettings.OutputBin = Manual",
                                "Units = Pixels", "Page.Columns = 2", "PrevFormStyle = fsStayOnTop"}) {
        // Puts one setting into an otherwise minimal report, so a failed load can be traced to
        // that setting.
        const QString text = QStringLiteral("object TestMasterLayout: TTestMasterLayout\n  object QCKReporte: TQuickRep\n    %1\n  end\nend\n")
                                 .arg(QString::fromUtf8(setting));
        TTestMasterLayout layout(nullptr);
        try {
            ReadComponentResource(&layout, ParseResource(text, QStringLiteral("bad")));
            ADD_FAILURE() << setting;
        } catch (const EReadError& e) {
            // Checking the text tells a setting that is known but not offered from a misspelt or
            // unknown property, which would also raise EReadError.
            EXPECT_TRUE(e.Message().contains(QStringLiteral("not supported"))) << qPrintable(e.Message());
        }
    }
}
