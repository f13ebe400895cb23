// What layouts and filters state that changes their output: stretching labels grow their band,
// and the text, CSV and HTML filters' encoding, page range, documents and links.
#include "common/TestSupport.h"
#include "data/TClientDataSet.h"
#include "data/TField.h"
#include "report/TPreparedReport.h"
#include "report/TQRCSVFilter.h"
#include "report/TQRGroup.h"
#include "report/TQRHTMLFilter.h"
#include "report/TQRLabel.h"
#include "report/TQRTextFilter.h"
#include "report/TQuickRep.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/TFont.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// Runs small reports and checks either the geometry of the prepared bands or the bytes of the
// exported files. The stretch tests load kLayout, fill its dataset, change the label and then call
// Prepare, since the prepared pages they read come from that run. The filter tests need no layout:
// fill() builds a TPreparedReport with one page per string, a filter writes it into a fresh
// directory and readBytes() reads it back. The remaining tests load filter settings from a
// resource, with values the loader must reject, and check that Prepare refuses a group whose
// master is another report.
class TTestStretchLayout : public TComponent {
    VELMOR_CLASS(TTestStretchLayout, TComponent)
    explicit TTestStretchLayout(TComponent* owner) : TComponent(owner) {}
    // The three accessors look components up by the names used in kLayout and cast without a
    // check. They work only once the resource is loaded, and a renamed object or a changed class
    // in kLayout has to be matched here.
    TQuickRep* report() const { return static_cast<TQuickRep*>(FindComponent(QStringLiteral("QCKReporte"))); }
    TClientDataSet* dataSet() const { return static_cast<TClientDataSet*>(FindComponent(QStringLiteral("CdsLineas"))); }
    TQRLabel* label() const { return static_cast<TQRLabel*>(FindComponent(QStringLiteral("QRLblTexto"))); }
};

// The body is empty because kLayout names no event handler, so there is no method to publish.
VELMOR_REGISTER_CLASS(TTestStretchLayout, c) {}

namespace {

// The label ends at 3 + 15 = 18 in a band 23 high, which leaves the 5-pixel gap the first test
// measures. Its width of 60 is far too narrow for the long text, so that text has to wrap. The
// 900-pixel summary nearly fills a page: after a plain detail of 23 it still has to fit, while a
// grown detail may push it to the next page.
const char* kLayout = R"(object TestStretchLayout: TTestStretchLayout
  object CdsLineas: TClientDataSet
  end
  object QCKReporte: TQuickRep
    DataSet = CdsLineas
    PrintIfEmpty = False
    object DetailBand1: TQRBand
      Left = 38
      Top = 38
      Width = 740
      Height = 23
      BandType = rbDetail
      object QRLblTexto: TQRLabel
        Left = 8
        Top = 3
        Width = 60
        Height = 15
        AutoSize = False
        AutoStretch = True
        WordWrap = True
        Caption = 'uno'
      end
    end
    object QRFiller: TQRBand
      Left = 38
      Top = 70
      Width = 740
      Height = 900
      BandType = rbSummary
    end
  end
end
)";

// A loaded layout with its dataset already filled. Nothing is prepared yet, so a test can still
// change the label before it calls Prepare.
struct StretchLayout {
    StretchLayout(int lines)
    {
        // The member layout is built before this body runs, so the resource is read into an
        // existing root object.
        ReadComponentResource(&layout, ParseResourceUtf8(QByteArray(kLayout), QStringLiteral("stretch")));
        TClientDataSet* cds = layout.dataSet();
        // The field has to be defined before CreateDataSet, which builds the dataset's structure
        // from FieldDefs.
        cds->FieldDefs().Add(QStringLiteral("N"), ftInteger);
        cds->CreateDataSet();
        // The label shows a fixed caption and not N, so the number of rows sets just how many
        // detail bands print. With lines at 0 the dataset stays empty.
        for (int i = 0; i < lines; ++i) {
            cds->Append();
            cds->FieldByName(QStringLiteral("N"))->SetAsInteger(i);
            cds->Post();
        }
    }
    // Needs a prior Prepare and a valid page index, counted from 0. The bands are returned by
    // value, so the result does not depend on the page object staying alive.
    std::vector<PreparedBand> bands(int page) { return layout.report()->PreparedPages().Page(page)->bands; }
    // It has no owner, so this struct controls its lifetime, and the components loaded into it go
    // with it.
    TTestStretchLayout layout{nullptr};
};

} // namespace

TEST(QuickReportStretch, AStretchingLabelGrowsItsBandAndMovesWhatFollows)
{
    // A null caption selects longText, because a QString cannot be written as a plain literal in
    // the table. The grows flag picks which set of height checks applies.
    struct Row {
        const char* name;
        bool stretch;
        const char* caption;
        bool grows;
    };
    const QString longText = QStringLiteral("una descripción larga que no cabe en una sola línea del rótulo");
    // The third row separates the two causes: the same long text must leave the band at 23 once
    // AutoStretch is off, so the growth comes from the setting and not from the length of the
    // text.
    for (const Row& row : {Row{"short text", true, "uno", false}, Row{"long text", true, nullptr, true},
                           Row{"long text without AutoStretch", false, nullptr, false}}) {
        // A new layout for every row keeps the caption and stretch setting of one case out of the
        // next.
        StretchLayout s(1);
        s.layout.label()->SetAutoStretch(row.stretch);
        s.layout.label()->SetCaption(row.caption ? QString::fromUtf8(row.caption) : longText);
        s.layout.report()->Prepare();
        const auto bands = s.bands(0);
        // Stops here when nothing was printed, because bands[0] below would read past the end of
        // an empty vector.
        ASSERT_GE(bands.size(), 1u) << row.name;
        // The layout has no page header or column header, so the detail is the first band on the
        // page.
        const PreparedBand& detail = bands[0];
        EXPECT_EQ(detail.name, QStringLiteral("DetailBand1"));
        if (row.grows) {
            // Three or more lines of 8-point text, and the 5-pixel gap below the label kept.
            EXPECT_GT(detail.height, 23 + 15) << row.name;
            const auto page = s.layout.report()->PreparedPages().Page(0);
            // Finds the lowest bottom edge among the text items of the page. The summary band
            // holds no label, so the text found belongs to the detail, and the result is the
            // bottom of the last wrapped line.
            float lowest = 0;
            for (const PreparedItem& item : page->items)
                if (item.kind == PreparedItemKind::Text)
                    lowest = std::max(lowest, item.y + item.h);
            // The band must grow with the text and keep its bottom gap: 23 - (3 + 15) = 5. A band
            // stretched to fit the text exactly would give a gap near 0 and fail.
            EXPECT_NEAR(detail.top + detail.height - lowest, 5, 1.5) << row.name;
        } else {
            EXPECT_FLOAT_EQ(detail.height, 23) << row.name;
        }
        // The band that follows starts where the grown band ends; a summary that no longer fits
        // goes to the next page.
        if (bands.size() > 1)
            EXPECT_FLOAT_EQ(bands[1].top, detail.top + detail.height) << row.name;
        else
            EXPECT_TRUE(row.grows) << row.name;
    }
}

TEST(QuickReportStretch, AGrownBandThatNoLongerFitsBreaksThePage)
{
    // 41 plain details fill the page body (963 - 38 = 925 pixels) to 943 with 23 each; grown
    // ones reach the bottom sooner.
    StretchLayout plain(30), grown(30);
    // Only this copy gets the long caption; plain keeps 'uno' and serves as the reference for
    // bands of unchanged height.
    grown.layout.label()->SetCaption(QStringLiteral("una descripción larga que no cabe en una sola línea del rótulo"));
    plain.layout.report()->Prepare();
    grown.layout.report()->Prepare();
    // Counts by band name so that a summary landing on the same page is left out of the total.
    auto detailsOn = [](StretchLayout& s, int page) {
        int n = 0;
        for (const PreparedBand& b : s.bands(page))
            n += b.name == QLatin1String("DetailBand1");
        return n;
    };
    // 30 details of 23 take 690 pixels, so they fit on the first page. The next check then shows
    // that it is growth alone that moves some of them off it.
    EXPECT_EQ(detailsOn(plain, 0), 30);
    EXPECT_LT(detailsOn(grown, 0), 30);
    EXPECT_GT(grown.layout.report()->PreparedPages().PageCount(), 1);
    // Band positions are measured from the top of the sheet, so the lower limit is 1056 - 38 =
    // 1018; the 0.01 absorbs float rounding.
    for (const PreparedBand& b : grown.bands(0))
        EXPECT_LE(b.top + b.height, 1056 - 38 + 0.01);
}

namespace {

// Pages of one text line each, for the filters.
void fill(TPreparedReport& report, const std::vector<QString>& lines)
{
    PreparedFont font;
    font.family = QStringLiteral("Arial");
    // The font is registered once and the returned index is stored in every item, as items refer
    // to a font by number and do not carry one.
    const quint16 f = report.AddFont(font);
    for (const QString& line : lines) {
        PreparedPage page;
        PreparedItem item;
        item.x = 40;
        item.y = 40;
        item.w = 200;
        item.h = 15;
        item.baseline = 12;
        item.font = f;
        item.text = line;
        page.items.push_back(item);
        // The text runs from 40 to 55 and so lies inside this band, which covers 38 to 61. Keep
        // the two consistent when either is changed.
        page.bands.push_back({QStringLiteral("DetailBand1"), 38, 23});
        // The page can be moved away because a new one is made on each pass; an empty list of
        // lines adds no page at all.
        report.AddPage(std::move(page));
    }
}

QByteArray readBytes(const QString& path)
{
    // Opened without the text flag so that line ends and byte order marks arrive unchanged. A
    // failed open is reported with EXPECT, since ASSERT cannot be used in a function that returns
    // a value, and the caller then gets an empty array.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return f.readAll();
}

} // namespace

TEST(QuickReportFilters, TextAndCsvWriteTheirEncoding)
{
    TPreparedReport pages;
    // The characters are chosen for the ANSI page: ó and the euro sign exist there as F3 and 80,
    // while the omega does not. The two strings also give two pages, which the page break check
    // needs.
    fill(pages, {QStringLiteral("Relación €5"), QStringLiteral("Ω")});
    const QString dir = testsupport::freshDir(QStringLiteral("qr-filters-encoding"));
    struct Row {
        TQRTextEncoding encoding;
        QByteArray start;
    };
    // The literal is split before the 5 because a hex escape takes in all the hex digits that
    // follow, so \x805 would be read as one character. The length is 6 letters, F3, n, a space, 80
    // and 5, which makes 11.
    const QByteArray relacionAnsi = QByteArray("Relaci\xF3n \x80" "5", 11);
    // The rows expect UTF-8 without a mark for the default, the mark EF BB BF for UTF-8, and FF FE
    // followed by low byte first for Unicode. That last value is given its length of 6 because its
    // zero bytes would otherwise end the string early.
    for (const Row& row : {Row{TQRTextEncoding::DefaultEncoding, QStringLiteral("Relación €5").toUtf8()},
                           Row{TQRTextEncoding::UTF8Encoding, QByteArray("\xEF\xBB\xBF") + QStringLiteral("Relación").toUtf8()},
                           Row{TQRTextEncoding::UnicodeEncoding, QByteArray("\xFF\xFER\0e\0", 6)},
                           Row{TQRTextEncoding::ANSIEncoding, relacionAnsi}}) {
        TQRTextFilter text(nullptr);
        TQRCSVFilter csv(nullptr);
        text.SetTextEncoding(row.encoding);
        csv.SetTextEncoding(row.encoding);
        // The encoding's number is part of the file name, so the four cases do not overwrite one
        // another.
        const QString t = QDir(dir).filePath(QStringLiteral("r%1.txt").arg(int(row.encoding)));
        const QString c = QDir(dir).filePath(QStringLiteral("r%1.csv").arg(int(row.encoding)));
        text.Export(pages, t);
        csv.Export(pages, c);
        EXPECT_TRUE(readBytes(t).startsWith(row.start)) << int(row.encoding) << readBytes(t).toHex().constData();
        EXPECT_TRUE(readBytes(c).startsWith(row.start)) << int(row.encoding);
    }
    // The ANSI page has no omega: written as '?', as the platform's programs do; the page
    // break stays a form feed.
    TQRTextFilter ansi(nullptr);
    ansi.SetTextEncoding(TQRTextEncoding::ANSIEncoding);
    ansi.Export(pages, QDir(dir).filePath(QStringLiteral("ansi.txt")));
    // Compares the whole file: the first page's line and its newline, a form feed, then the second
    // page's line. No form feed follows the last page.
    EXPECT_EQ(readBytes(QDir(dir).filePath(QStringLiteral("ansi.txt"))), relacionAnsi + "\n\f?\n");
}

TEST(QuickReportFilters, HtmlEncodingPageRangeAndLinks)
{
    TPreparedReport pages;
    // Three pages are enough to tell a stop after page 2 from a full export, and to make an uneven
    // split into documents of two.
    fill(pages, {QStringLiteral("Página uno Ω"), QStringLiteral("dos"), QStringLiteral("tres")});
    const QString dir = testsupport::freshDir(QStringLiteral("qr-filters-html"));
    auto path = [&](const char* name) { return QDir(dir).filePath(QString::fromLatin1(name)); };

    // ANSI: the declared charset, bytes of the page, a reference for what the page lacks.
    TQRHTMLFilter html(nullptr);
    html.SetTextEncoding(TQRTextEncoding::ANSIEncoding);
    html.Export(pages, path("ansi.html"));
    const QByteArray ansi = readBytes(path("ansi.html"));
    EXPECT_TRUE(ansi.contains("<meta charset=\"windows-1252\">"));
    // The omega is U+03A9, which is 937 in decimal, so a character missing from the page survives
    // as a numeric reference instead of turning into '?' as in the text filter.
    EXPECT_TRUE(ansi.contains(QByteArray("P\xE1gina uno &#937;", 16)));
    EXPECT_FALSE(ansi.contains("<a href"));

    // FinalPage stops the export; one document with page links inside it.
    TQRHTMLFilter single(nullptr);
    // The limit counts from 1 and includes the page it names: with 2, pages 1 and 2 are written
    // and 'tres' is not.
    single.SetFinalPage(2);
    single.SetPageLinks(true);
    single.LinkFont()->SetName(QStringLiteral("Courier New"));
    single.LinkFont()->SetSize(9);
    single.Export(pages, path("single.html"));
    const QString one = QString::fromUtf8(readBytes(path("single.html")));
    EXPECT_TRUE(one.contains(QStringLiteral("id=\"page2\"")));
    EXPECT_FALSE(one.contains(QStringLiteral("id=\"page3\"")));
    EXPECT_FALSE(one.contains(QStringLiteral(">tres<")));
    // Exactly one link each way: page 1 has no previous page, and page 2 has no next link because
    // the export ends there, although the report goes on to a third page.
    EXPECT_EQ(one.count(QStringLiteral("<a href=\"#page2\">Siguiente</a>")), 1);
    EXPECT_EQ(one.count(QStringLiteral("<a href=\"#page1\">Anterior</a>")), 1);
    EXPECT_TRUE(one.contains(QStringLiteral("font:9pt 'Courier New'")));
    EXPECT_FALSE(one.contains(QStringLiteral("Primera")));

    // Several documents of two pages, with first and last links.
    TQRHTMLFilter multi(nullptr);
    multi.SetMultiPage(true);
    // With 3 pages and 2 per document the export gives two files, pages 1 and 2 in the first and
    // page 3 in the second.
    multi.SetConcatCount(2);
    multi.SetFirstLastLinks(true);
    multi.SetPageLinks(true);
    multi.Export(pages, path("multi.html"));
    const QString first = QString::fromUtf8(readBytes(path("multi.html")));
    const QString second = QString::fromUtf8(readBytes(path("multi_2.html")));
    EXPECT_FALSE(QFile::exists(path("multi_3.html")));
    EXPECT_TRUE(first.contains(QStringLiteral(">dos<")));
    EXPECT_FALSE(first.contains(QStringLiteral(">tres<")));
    EXPECT_TRUE(second.contains(QStringLiteral(">tres<")));
    // Between documents the links name files and not anchors. The first document leaves out the
    // previous link, and with two documents next and last both lead to multi_2.html.
    EXPECT_TRUE(first.contains(QStringLiteral("<a href=\"multi.html\">Primera</a> <a href=\"multi_2.html\">Siguiente</a> "
                                              "<a href=\"multi_2.html\">Última</a>")))
        << qPrintable(first);
    EXPECT_TRUE(second.contains(QStringLiteral("<a href=\"multi.html\">Anterior</a>")));
    // Checks that each file is a complete document: the first is closed properly and the second
    // opens with its own doctype.
    EXPECT_TRUE(first.endsWith(QStringLiteral("</body></html>\n")));
    EXPECT_TRUE(second.startsWith(QStringLiteral("<!DOCTYPE html>")));

    // The index counts from 0 while the suffix counts from 1, so 2 gives _3. The suffix goes
    // before the last dot, which keeps the .v1 in the name.
    EXPECT_EQ(TQRHTMLFilter::DocumentFileName(QStringLiteral("/x/r.v1.html"), 2), QStringLiteral("/x/r.v1_3.html"));
    EXPECT_THROW(multi.SetConcatCount(0), EConvertError);
    EXPECT_THROW(multi.SetFinalPage(-1), EConvertError);
    // A refused value leaves the earlier setting of 2 in place.
    EXPECT_EQ(multi.ConcatCount(), 2);
}

TEST(QuickReportFilters, ResourceSettingsLoadAndAct)
{
    const char* text = R"(object TestStretchLayout: TTestStretchLayout
  object QRTextFilter1: TQRTextFilter
    TextEncoding = DefaultEncoding
  end
  object QRHTMLFilter1: TQRHTMLFilter
    MultiPage = False
    PageLinks = False
    FirstLastLinks = False
    ConcatCount = 1
    FinalPage = 0
    LinkFont.Charset = DEFAULT_CHARSET
    LinkFont.Color = clWindowText
    LinkFont.Height = -16
    LinkFont.Name = 'Arial'
    LinkFont.Style = []
    TextEncoding = ANSIEncoding
  end
  object QRCSVFilter1: TQRCSVFilter
    Separator = ','
    TextEncoding = DefaultEncoding
  end
end
)";
    TTestStretchLayout root(nullptr);
    ReadComponentResource(&root, ParseResourceUtf8(QByteArray(text), QStringLiteral("filters")));
    auto* html = static_cast<TQRHTMLFilter*>(root.FindComponent(QStringLiteral("QRHTMLFilter1")));
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->TextEncoding(), TQRTextEncoding::ANSIEncoding);
    // The resource gives a height and not a size. At 96 pixels per inch, 16 * 72 / 96 = 12 points;
    // the minus sign marks a character height.
    EXPECT_EQ(html->LinkFont()->Size(), 12);
    EXPECT_EQ(html->ConcatCount(), 1);
    EXPECT_EQ(static_cast<TQRTextFilter*>(root.FindComponent(QStringLiteral("QRTextFilter1")))->TextEncoding(),
              TQRTextEncoding::DefaultEncoding);

    // Values outside a setting's range fail the load with the component's place.
    for (const char* bad : {"ConcatCount = 0", "FinalPage = -2", "TextEncoding = EBCDICEncoding"}) {
        const QString t = QStringLiteral("object TestStretchLayout: TTestStretchLayout\n  object F: TQRHTMLFilter\n    %1\n  end\nend\n")
                              .arg(QString::fromLatin1(bad));
        // Each bad value gets its own root, so a partly finished load cannot affect the next one.
        // The setters raise EConvertError for such numbers, but through the loader the error must
        // arrive as EReadError.
        TTestStretchLayout other(nullptr);
        EXPECT_THROW(ReadComponentResource(&other, ParseResource(t, QStringLiteral("bad"))), EReadError) << bad;
    }
}

TEST(QuickReportGroups, AGroupOfAnotherReportIsRefused)
{
    TComponent root(nullptr);
    // The reports and the group are owned by root, which frees them, so the test deletes none of
    // them.
    auto* report = new TQuickRep(&root);
    report->SetName(QStringLiteral("QCKReporte"));
    auto* other = new TQuickRep(&root);
    other->SetName(QStringLiteral("QCKOtro"));
    auto* group = new TQRGroup(&root);
    group->SetName(QStringLiteral("QRGroup1"));
    // The group sits in this report while its master is set to the other one; that mismatch is
    // found when Prepare runs, not when the master is assigned.
    group->SetParent(report);
    group->SetMaster(other);
    try {
        report->Prepare();
        ADD_FAILURE() << "no error";
    } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("QRGroup1: the group's master QCKOtro is not the report QCKReporte"));
    }
    // The same report is prepared again after the failure, which shows that a refused run does not
    // leave it unusable.
    group->SetMaster(report);
    group->SetExpression(QStringLiteral("1"));
    EXPECT_NO_THROW(report->Prepare());
}
