/*
 * Turns a banded layout and an optional dataset into prepared pages, then previews, prints or
 * exports them. Preview, Print and ExportToFilter call Prepare first, which clears the old pages
 * and hands the work to a short-lived Engine. The engine sorts the bands by position, opens the
 * dataset, starts a page and lets the shared band flow call back for group headers, records and
 * group footers. A body band is laid out, checked against the space left and then copied onto the
 * page. The page and detail counters live in the report, so event handlers can read them during
 * the run.
 */
#include "report/TQuickRep.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "report/BandFlow_p.h"
#include "report/DataSetSource_p.h"
#include "report/Paginator_p.h"
#include "report/Expression_p.h"
#include "report/PageRenderer.h"
#include "report/QRObjectLayout_p.h"
#include "report/TQRBand.h"
#include "report/TQRGroup.h"
#include "report/DefaultOnly_p.h"
#include "report/TQRPage.h"
#include "report/TQRPrinterSettings.h"
#include "report/TQRSysData.h"
#include "report/TReportExportFilter.h"
#include "report/TfrxPreviewForm.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TFont.h"

#include <algorithm>
#include <map>
#include <optional>

using namespace report_detail;

namespace {
// The ordinals equal the bit positions in TQuickRepOption (LastPageFooter is 1 here and 1u << 1
// there), so the two lists must change together.
const TEnumInfo kOptions{QStringLiteral("TQuickRepOptions"),
                         {{QStringLiteral("FirstPageHeader"), 0}, {QStringLiteral("LastPageFooter"), 1},
                          {QStringLiteral("Compression"), 2}}};

const TEnumInfo kZoom{QStringLiteral("TQRZoomState"),
                      {{QStringLiteral("qrZoomToFit"), 0}, {QStringLiteral("qrZoom100"), 1},
                       {QStringLiteral("qrZoomToWidth"), 2}, {QStringLiteral("qrZoomOther"), 3}}};
const TEnumInfo kSaveType{QStringLiteral("TQRSaveType"), {{QStringLiteral("stQRP"), 0}}};
const TEnumInfo kUnits{QStringLiteral("TQRUnit"), {{QStringLiteral("MM"), 0}, {QStringLiteral("Inches"), 1},
                                                   {QStringLiteral("Pixels"), 2}, {QStringLiteral("Characters"), 3},
                                                   {QStringLiteral("Native"), 4}}};
const TEnumInfo kFormStyle{QStringLiteral("TFormStyle"), {{QStringLiteral("fsNormal"), 0}, {QStringLiteral("fsMDIChild"), 1},
                                                          {QStringLiteral("fsMDIForm"), 2}, {QStringLiteral("fsStayOnTop"), 3}}};
const TEnumInfo kWindowState{QStringLiteral("TWindowState"), {{QStringLiteral("wsNormal"), 0}, {QStringLiteral("wsMinimized"), 1},
                                                              {QStringLiteral("wsMaximized"), 2}}};

QRgb rgbOf(TColor color)
{
    // Black stands in for a colour that does not convert to a valid QColor.
    const QColor c = ColorToQColor(color);
    return c.isValid() ? c.rgb() : qRgb(0, 0, 0);
}
} // namespace

VELMOR_REGISTER_CLASS(TQuickRep, c)
{
    c.Property("DataSet", &TQuickRep::DataSet, &TQuickRep::SetDataSet);
    c.Property("ReportTitle", &TQuickRep::ReportTitle, &TQuickRep::SetReportTitle);
    c.Object("Page", &TQuickRep::Page);
    c.Object("Font", &TQuickRep::Font);
    c.Set("Options", &TQuickRep::Options, &TQuickRep::SetOptions, kOptions);
    c.Property("PrintIfEmpty", &TQuickRep::PrintIfEmpty, &TQuickRep::SetPrintIfEmpty);
    c.Property("BeforePrint", &TQuickRep::BeforePrint, &TQuickRep::SetBeforePrint);
    c.Object("PrinterSettings", &TQuickRep::PrinterSettings);
    c.Enum("PrevInitialZoom", &TQuickRep::PrevInitialZoom, &TQuickRep::SetPrevInitialZoom, kZoom);
    // The report stores only a maximised flag, so reading gives 2 (wsMaximized) or 0 (wsNormal),
    // and writing 1 raises.
    c.Enum("PreviewInitialState", [](const TQuickRep& r) { return r.PreviewMaximized() ? 2 : 0; },
           [](TQuickRep& r, int v) {
               if (v == 1)
                   throw EComponentError(QStringLiteral("%1: a minimised preview is not supported").arg(r.Name()));
               r.SetPreviewMaximized(v == 2);
           }, kWindowState);
    c.Property("PreviewLeft", &TQuickRep::PreviewLeft, &TQuickRep::SetPreviewLeft);
    c.Property("PreviewTop", &TQuickRep::PreviewTop, &TQuickRep::SetPreviewTop);
    c.Property("PreviewWidth", &TQuickRep::PreviewWidth, &TQuickRep::SetPreviewWidth);
    c.Property("PreviewHeight", &TQuickRep::PreviewHeight, &TQuickRep::SetPreviewHeight);
    // The preview saves prepared reports in this platform's own form; the designer's unit
    // is millimetres (the margins' unit) at 100 %.
    report_detail::DefaultOnlyEnum(c, QStringLiteral("PreviewDefaultSaveType"), kSaveType);
    report_detail::DefaultOnlyEnum(c, QStringLiteral("PrevFormStyle"), kFormStyle);
    report_detail::DefaultOnlyEnum(c, QStringLiteral("Units"), kUnits);
    report_detail::DefaultOnly(c, QStringLiteral("Zoom"), 100);
}

// One run of a layout.
class TQuickRep::Engine : public ExprContext {
public:
    // The lambda captures this engine's address, so the engine must stay where it is while
    // m_objects is in use.
    explicit Engine(TQuickRep& report)
        : m_report(report), m_out(report.m_prepared),
          m_objects(report.m_prepared, [this](TQRSysDataType type) { return sysValue(type); })
    {
    }

    // Builds the pages in a fixed order: title, details, summary, closing footer. A return before
    // startPage leaves the report without pages, a case that Preview, Print and ExportToFilter
    // test for.
    void Run()
    {
        collectBands();
        bool printReport = true;
        // The bands are already sorted here, so a handler that moves one does not change the print
        // order. The dataset, PrintIfEmpty and the group expressions are read afterwards, so
        // changes to them count in this run.
        if (m_report.m_beforePrint)
            m_report.m_beforePrint(&m_report, printReport);
        if (!printReport)
            return;
        TDataSet* ds = m_report.m_dataSet;
        if (ds)
            m_source.emplace(*ds);
        if (ds && !m_source->Active())
            m_source->Open();
        if (ds && m_source->IsEmpty() && !m_report.m_printIfEmpty)
            return;
        // The detail count is the dataset's record count whether or not details print.
        m_detailCount = ds && m_source->Active() ? m_source->RecordCount() : 1;
        // Each condition is parsed once per run. The map must be filled before RunBandFlow, since
        // GroupValue dereferences its entry without a check.
        for (TQRGroup* g : m_groups)
            m_conditions[g] = ParseExpression(g->Expression());

        startPage();
        for (TQRCustomBand* b : bandsOf(TQRBandType::rbTitle))
            printBand(b);
        // With records, the flow prints them; without a dataset, the detail bands print once as
        // detail 1. With an empty dataset and PrintIfEmpty on, neither branch runs, and only
        // title, summary and page bands print.
        if (ds && !m_source->IsEmpty()) {
            DetailFlow flow(*this);
            RunBandFlow(*m_source, flow);
        }
        else if (!ds)
            printDetail();
        for (TQRCustomBand* b : bandsOf(TQRBandType::rbSummary))
            printBand(b);
        // Set only after the summary, because a summary band may itself break the page, and the
        // page it leaves must still get its footer as an ordinary page.
        m_lastPage = true;
        endPage();
    }

    Variant Field(const QString& dataset, const QString& field) override
    {
        TDataSet* ds = findDataSet(dataset);
        if (!ds)
            throw EDatabaseError(QStringLiteral("%1: unknown dataset '%2'").arg(m_report.Name(), dataset));
        // The report's own dataset is read through the source that drives the run; another dataset
        // gets a temporary source for this one read.
        if (ds == m_report.m_dataSet && m_source)
            return m_source->FieldValue(field);
        return DataSetSource(*ds).FieldValue(field);
    }
    Variant Identifier(const QString& name) override
    {
        // A bare name is a field of the report's dataset.
        if (TDataSet* ds = m_report.m_dataSet) {
            // m_source is empty until Run creates it; until then this temporary source over the
            // same dataset answers.
            DataSetSource other(*ds);
            const IReportDataSource& source = m_source ? *m_source : other;
            if (source.HasField(name))
                return source.FieldValue(name);
        }
        throw EParserError(QStringLiteral("%1: unknown name '%2'").arg(m_report.Name(), name));
    }
    Variant Aggregate(int) override { return Variant(); }

private:
    // A band as it prints now: its items and its height, grown where a stretching text
    // needs more lines than its design height holds.
    struct LaidBand {
        std::vector<PreparedItem> items;
        double height = 0;
    };

    // The report's own dataset is tried first, ignoring case, then the components of the report's
    // owner. The result is null if nothing is found or the component is not a dataset.
    TDataSet* findDataSet(const QString& name) const
    {
        TDataSet* ds = m_report.m_dataSet;
        if (ds && ds->Name().compare(name, Qt::CaseInsensitive) == 0)
            return ds;
        if (TComponent* owner = m_report.Owner())
            return dynamic_cast<TDataSet*>(owner->FindComponent(name));
        return nullptr;
    }

    void collectBands()
    {
        for (TReportObject* o : m_report.Objects())
            if (auto* b = dynamic_cast<TQRCustomBand*>(o))
                m_bands.push_back(b);
        // Top decides the print order within a band type and the nesting of groups: the topmost
        // group becomes level 0. Bands with equal Top keep their order in Objects().
        std::stable_sort(m_bands.begin(), m_bands.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
        for (TQRCustomBand* b : m_bands)
            if (b->IsGroup()) {
                // The unchecked cast relies on IsGroup() being true for TQRGroup objects only.
                auto* g = static_cast<TQRGroup*>(b);
                // A group breaks on this report's records only.
                if (g->Master() && g->Master() != &m_report)
                    throw EComponentError(QStringLiteral("%1: the group's master %2 is not the report %3")
                                              .arg(g->Name(), g->Master()->Name(), m_report.Name()));
                m_groups.push_back(g);
            }
    }

    // Returns the bands of one type from top to bottom. Groups are left out because the band flow
    // prints them by level.
    std::vector<TQRCustomBand*> bandsOf(TQRBandType type) const
    {
        std::vector<TQRCustomBand*> out;
        for (TQRCustomBand* b : m_bands)
            if (b->BandType() == type && !b->IsGroup())
                out.push_back(b);
        return out;
    }

    // The report's records, with its groups around them, on the shared band flow.
    class DetailFlow : public GroupedBands {
    public:
        explicit DetailFlow(Engine& engine) : m_engine(engine) {}
        size_t GroupLevels() const override { return m_engine.m_groups.size(); }
        Variant GroupValue(size_t level) override
        {
            // The level indexes m_groups, outermost first. The engine serves as the context, so
            // names in the expression resolve through Field and Identifier.
            return Evaluate(*m_engine.m_conditions[m_engine.m_groups[level]], m_engine);
        }
        void PrintGroupHeader(size_t level) override { m_engine.printBand(m_engine.m_groups[level]); }
        void PrintGroupFooter(size_t level) override
        {
            if (TQRBand* f = m_engine.m_groups[level]->FooterBand())
                m_engine.printBand(f);
        }
        void PrintRecord() override { m_engine.printDetail(); }

    private:
        Engine& m_engine;
    };

    void printDetail()
    {
        // Counted before the bands print, so the first record's bands see 1. The count rises even
        // if no detail band is enabled.
        ++m_report.m_detailNumber;
        for (TQRCustomBand* b : bandsOf(TQRBandType::rbDetail))
            printBand(b);
    }

    // --- pages ------------------------------------------------------------------------
    double px(double mm) const { return mm * kUnitsPerMm; }
    // The page height is in layout pixels but the margin in millimetres, so only the margin is
    // converted.
    double bottomLimit() const { return m_report.m_page->HeightPixels() - px(m_report.m_page->BottomMargin()); }

    void startPage()
    {
        // The number goes up first so that the header bands below already show the new page.
        ++m_report.m_pageNumber;
        m_pages.Open(float(m_report.m_page->WidthPixels()), float(m_report.m_page->HeightPixels()),
                     px(m_report.m_page->TopMargin()), bottomLimit());
        // The reserve adds up design heights before any footer handler runs: enabled footers of 20
        // and 30 hold back 50, even on a last page that prints no footer.
        double footerReserve = 0;
        for (TQRCustomBand* f : bandsOf(TQRBandType::rbPageFooter))
            if (f->Enabled())
                footerReserve += f->Height();
        m_pages.ReserveFooter(footerReserve);
        // Passing true makes printBand skip the fit test. Otherwise a header too tall for the page
        // would call startPage again from within startPage, without end.
        if (m_report.m_pageNumber > 1 || (m_report.m_options & FirstPageHeader))
            for (TQRCustomBand* b : bandsOf(TQRBandType::rbPageHeader))
                printBand(b, true);
        for (TQRCustomBand* b : bandsOf(TQRBandType::rbColumnHeader))
            printBand(b, true);
    }

    void endPage()
    {
        if (!m_pages.IsOpen())
            return;
        if (!m_lastPage || (m_report.m_options & LastPageFooter)) {
            // Footers stack downwards from the end of the body: if that is 1000, footers of 20 and
            // 30 start at 1000 and 1020.
            double y = m_pages.BodyBottom();
            for (TQRCustomBand* b : bandsOf(TQRBandType::rbPageFooter)) {
                bool print = b->Enabled();
                if (print && b->BeforePrint())
                    b->BeforePrint()(b, print);
                if (print) {
                    LaidBand laid = layoutBand(b);
                    // Saved first, because laid is moved away in the next call.
                    const double h = laid.height;
                    putBand(b, std::move(laid), y);
                    y += h;
                }
                if (b->AfterPrint())
                    b->AfterPrint()(b, print);
            }
        }
        m_out.AddPage(m_pages.Close());
    }

    // Takes one band through its handlers, layout and placement. BeforePrint is asked only for an
    // enabled band, can veto it, and runs once even if the band then moves to a new page.
    void printBand(TQRCustomBand* band, bool pageBand = false)
    {
        bool print = band->Enabled();
        if (print && band->BeforePrint())
            band->BeforePrint()(band, print);
        if (print) {
            LaidBand laid = layoutBand(band);
            // The break is tried once. A band taller than an empty page is still placed on the new
            // page, so it cannot open pages forever.
            if (!pageBand && !m_pages.Fits(laid.height)) {
                endPage();
                startPage();
                laid = layoutBand(band);   // page numbers and the like of the new page
            }
            const double h = laid.height;
            putBand(band, std::move(laid), m_pages.Y());
            m_pages.Advance(h);
        }
        // Runs for a skipped band too, with print false, so a handler must look at that argument.
        if (band->AfterPrint())
            band->AfterPrint()(band, print);
    }

    // Turns positions relative to the band into page positions: an item at y 5 in a band placed at
    // 200 lands at 205, and its x moves right by the left margin.
    void putBand(TQRCustomBand* band, LaidBand laid, double top)
    {
        std::vector<PreparedItem>& items = laid.items;
        const float dx = float(px(m_report.m_page->LeftMargin()));
        // The background enters the page's list ahead of the band's items. White and clNone add no
        // fill.
        if (band->Color() != clWhite && band->Color() != clNone) {
            PreparedItem fill;
            fill.kind = PreparedItemKind::Fill;
            fill.x = dx;
            fill.y = float(top);
            fill.w = float(band->Width());
            fill.h = float(laid.height);
            fill.color = rgbOf(band->Color());
            m_pages.Page().items.push_back(fill);
        }
        for (PreparedItem& item : items) {
            item.x += dx;
            item.y += float(top);
            m_pages.Page().items.push_back(std::move(item));
        }
        m_pages.Page().bands.push_back({band->Name(), float(top), float(laid.height), band->PreparedKind()});
    }

    // Lays out a band without placing it, so that printBand can test the height before choosing
    // the page. Disabled and invisible objects add nothing.
    LaidBand layoutBand(TQRCustomBand* band)
    {
        LaidBand out;
        out.height = band->Height();
        for (TReportObject* o : band->Objects()) {
            auto* p = dynamic_cast<TQRPrintable*>(o);
            if (!p || !p->Enabled() || !p->Visible())
                continue;
            if (const std::optional<double> textHeight = p->LayOut(m_objects, out.items)) {
                // Example: a band 40 high holds a text at Top 5 with Height 20, leaving a gap of
                // 15. If the text needs 50, the band becomes 5 + 50 + 15 = 70. Among several
                // stretching texts the largest result wins.
                if (p->AutoStretch() && *textHeight > p->Height()) {
                    // The band grows by what the text grew, keeping the text's gap to the
                    // band's bottom edge.
                    const double gap = std::max(0.0, band->Height() - (p->Top() + p->Height()));
                    out.height = std::max(out.height, p->Top() + *textHeight + gap);
                }
            }
        }
        return out;
    }

    QString sysValue(TQRSysDataType type) const
    {
        // The clock is read on each call, so times printed in different bands of one run can
        // differ.
        const TDateTime now = Now();
        switch (type) {
        case TQRSysDataType::qrsTime: return FormatDateTime(FormatSettings().ShortTimeFormat, now);
        case TQRSysDataType::qrsDate: return DateToStr(now);
        case TQRSysDataType::qrsDateTime: return DateTimeToStr(now);
        case TQRSysDataType::qrsPageNumber: return QString::number(m_report.m_pageNumber);
        case TQRSysDataType::qrsReportTitle: return m_report.m_title;
        case TQRSysDataType::qrsDetailCount: return QString::number(m_detailCount);
        // Still 0 in the title band; in the summary it holds the number of the last detail.
        case TQRSysDataType::qrsDetailNo: return QString::number(m_report.m_detailNumber);
        }
        return QString();
    }

    TQuickRep& m_report;
    TPreparedReport& m_out;
    QRObjectLayout m_objects;
    std::vector<TQRCustomBand*> m_bands;
    std::vector<TQRGroup*> m_groups;
    std::map<const TQRGroup*, ExprPtr> m_conditions;
    std::optional<DataSetSource> m_source;   // the report's dataset
    Paginator m_pages;
    bool m_lastPage = false;
    int m_detailCount = 0;
};

TQuickRep::TQuickRep(TComponent* owner)
    : TReportObject(owner), m_page(std::make_unique<TQRPage>()), m_font(std::make_unique<TFont>()),
      m_printerSettings(std::make_unique<TQRPrinterSettings>())
{
    m_font->SetName(QStringLiteral("Arial"));
    m_font->SetSize(10);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// forward-declares them.
TQuickRep::~TQuickRep() = default;

void TQuickRep::SetDataSet(TDataSet* d)
{
    // The old dataset is released before the pointer changes; afterwards there would be no way to
    // name it.
    if (m_dataSet)
        RemoveFreeNotification(m_dataSet);
    m_dataSet = d;
    if (d)
        FreeNotification(d);
}

void TQuickRep::Notification(TComponent* component, TOperation operation)
{
    TReportObject::Notification(component, operation);
    // The dataset is not owned and can be destroyed first; clearing the pointer keeps a later run
    // from using it.
    if (operation == TOperation::opRemove && component == m_dataSet)
        m_dataSet = nullptr;
}

// Resets both counters as well as the pages, so repeated runs number from 1 again.
void TQuickRep::Prepare()
{
    m_prepared.Clear();
    m_pageNumber = 0;
    m_detailNumber = 0;
    Engine engine(*this);
    try {
        engine.Run();
    } catch (...) {
        // A failed run leaves no half-filled report behind, and the caller still receives the
        // original exception.
        m_prepared.Clear();
        throw;
    }
}

void TQuickRep::Preview()
{
    Prepare();
    TfrxPreviewForm form(nullptr);
    form.SetCaption(m_title.isEmpty() ? Name() : m_title);
    // The form works on the report's own pages by pointer, so they must not be rebuilt while it is
    // open.
    form.SetPreparedReport(&m_prepared);
    form.SetPrinting([this](QPrinter& printer) { PrintPreparedPages(m_prepared, printer); });
    // Bounds and window state are set before the zoom, which is computed from the client size.
    form.SetBounds(m_previewBounds[0], m_previewBounds[1], m_previewBounds[2], m_previewBounds[3]);
    if (m_previewMaximized)
        form.SetWindowState(TWindowState::wsMaximized);
    if (m_prevZoom != TQRZoomState::qrZoom100 && m_prepared.PageCount() > 0) {
        // Fit the first page into the view (to its width, or whole).
        const auto page = m_prepared.Page(0);
        // With a client area 500 wide and a page 800 wide, this gives (500 - 40) / 800 = 0.575.
        // The floor of 100 keeps the zoom positive in a tiny window.
        const double byWidth = std::max(100, form.ClientWidth() - 40) / double(page->width);
        const double byHeight = std::max(100, form.ClientHeight() - 80) / double(page->height);
        // Every state other than qrZoomToWidth that gets here, qrZoomOther included, takes the
        // smaller factor, so the whole page fits.
        form.SetZoom(m_prevZoom == TQRZoomState::qrZoomToWidth ? byWidth : std::min(byWidth, byHeight));
    }
    form.ShowModal();
}

void TQuickRep::Print(QPrinter& printer)
{
    Prepare();
    // The settings are applied even when the run gave no pages; only the printing itself is
    // skipped then.
    m_printerSettings->ApplyTo(printer);
    if (m_prepared.PageCount() > 0)
        PrintPreparedPages(m_prepared, printer);
}

void TQuickRep::ExportToFilter(TReportExportFilter& filter, const QString& fileName)
{
    Prepare();
    // Raised before the filter is called, so an empty report does not reach it.
    if (m_prepared.PageCount() == 0)
        throw EInvalidOperation(QStringLiteral("%1: the report has no pages to export").arg(Name()));
    filter.Export(m_prepared, fileName);
}
