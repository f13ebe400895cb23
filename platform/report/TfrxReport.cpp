/*
 * Turns a report template and its datasets into prepared pages, then shows or prints them.
 * PrepareReport() creates an Engine for one run and points m_running at it, through which Calc(),
 * PageNo() and GetDataSet() reach the run from event handlers. The engine starts a page, walks the
 * bands over the records, lays each band out and places it, and stores each finished page in
 * m_prepared. Cancelling or failing leaves the run by exception and empties m_prepared.
 * ShowReport() adds a progress window and the preview form, whose printing comes back to Print().
 */
#include "report/TfrxReport.h"

#include "report/AggregateStore_p.h"
#include "report/BandFlow_p.h"
#include "report/Expression_p.h"
#include "report/MemoCompiler_p.h"
#include "report/ObjectLayout_p.h"
#include "report/PagePlan_p.h"
#include "report/Paginator_p.h"
#include "report/PageRenderer.h"
#include "report/TfrxBand.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxGroupHeader.h"
#include "report/TfrxMasterData.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxPreviewForm.h"
#include "report/TfrxPreviewOptions.h"
#include "report/TfrxPrintOptions.h"
#include "report/TfrxProgressWindow.h"
#include "report/TfrxReportPage.h"
#include "report/TfrxVariables.h"
#include "rtl/DateTime.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TFont.h"

#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <map>

using namespace report_detail;

VELMOR_REGISTER_CLASS(TfrxReport, c)
{
    c.Property("DataSets", &TfrxReport::DataSets, &TfrxReport::SetDataSets);
    c.Property("Variables", &TfrxReport::VariableDeclarations, &TfrxReport::SetVariableDeclarations);
    c.Object("PreviewOptions", &TfrxReport::PreviewOptions);
    c.Object("PrintOptions", &TfrxReport::PrintOptions);
    c.Property("Title", &TfrxReport::Title, &TfrxReport::SetTitle);
    c.Property("ShowProgress", &TfrxReport::ShowProgress, &TfrxReport::SetShowProgress);
    c.Property("OnGetValue", &TfrxReport::OnGetValue, &TfrxReport::SetOnGetValue);
    c.Property("OnStartReport", &TfrxReport::OnStartReport, &TfrxReport::SetOnStartReport);
    c.Property("OnPreview", &TfrxReport::OnPreview, &TfrxReport::SetOnPreview);
}

// One run of a template: walks the bands over the datasets and fills the prepared pages.
class TfrxReport::Engine : public TemplateContext {
public:
    // Members are built in declaration order, so m_aggs exists before m_memos receives it; keep
    // that order. The template context passed to m_objects is this engine, still under
    // construction at that point.
    explicit Engine(TfrxReport& report) : m_report(report), m_out(report.m_prepared), m_objects(report.m_prepared, *this), m_memos(report, report.m_pages, m_aggs) {}
    // Lets go of sources still held when a run ends by exception. After a normal run releaseHeld()
    // has emptied the list, so EndRun() is not called twice.
    ~Engine()
    {
        for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
            (*it)->EndRun();
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Raised out of the run when the progress callback asks to stop.
    struct Cancelled {};

    void Run()
    {
        if (m_report.m_pages.empty())
            throw EComponentError(QStringLiteral("%1: the report has no page").arg(m_report.Name()));
        // Compiling precedes OnStartReport, so the memo segments have been requested before that
        // handler runs.
        compile();
        if (m_report.m_onStartReport)
            m_report.m_onStartReport(&m_report);
        for (TfrxReportPage* page : m_report.m_pages)
            runPage(page);
        // Each BeginRun() is matched before any source is closed.
        releaseHeld();
        // m_opened lists only sources this run opened itself; those that were already active stay
        // open for their owner.
        for (TfrxDBDataset* d : m_opened)
            if (d->CloseDataSource() && d->Source())
                d->Source()->Close();
    }

    // Releases in the reverse order of BeginRun().
    void releaseHeld() noexcept
    {
        for (auto it = m_held.rbegin(); it != m_held.rend(); ++it)
            (*it)->EndRun();
        m_held.clear();
    }

    int PageNo() const { return m_pageNo; }

    // Parses the text on each call and evaluates it against the current record, page and line.
    Variant Calc(const QString& expression) { return Evaluate(*ParseExpression(expression), *this); }

    // ExprContext
    // The wrapper by user name, looked up once per name and run.
    TfrxDBDataset* DataSet(const QString& dataset)
    {
        // The reference points into the hash, so assigning d stores the result. A failed search
        // leaves null there and is repeated at the next request. The key is the name as written:
        // "Orders" and "orders" take two entries though both find the same wrapper.
        TfrxDBDataset*& d = m_datasets[dataset];
        if (!d)
            d = m_report.findDataSet(dataset);
        return d;
    }

    Variant Field(const QString& dataset, const QString& field) override
    {
        TfrxDBDataset* d = DataSet(dataset);
        if (!d)
            throw EDatabaseError(QStringLiteral("%1: unknown dataset '%2'").arg(m_report.Name(), dataset));
        // Opening on first access lets expressions read datasets that no data band walks.
        openIfNeeded(d);
        return d->Value(field);
    }

    // The report's variables come first, then the built-in names, then the OnGetValue handler. A
    // declared variable called DATE therefore hides the built-in one.
    Variant Identifier(const QString& name) override
    {
        TfrxVariables& vars = *m_report.m_variables;
        if (vars.Contains(name)) {
            Variant v = vars.Value(name);
            // A declared variable without a value gives the handler a chance to supply one; if it
            // stays empty, that is returned without an error, unlike an undeclared name below.
            if (v.IsEmpty() && m_report.m_onGetValue)
                m_report.m_onGetValue(name, v);
            return v;
        }
        const QString upper = name.toUpper();
        if (upper == QLatin1String("PAGE#") || upper == QLatin1String("PAGE"))
            return Variant(m_pageNo);
        if (upper == QLatin1String("LINE") || upper == QLatin1String("LINE#"))
            return Variant(m_line);
        if (upper == QLatin1String("DATE"))
            return Variant::FromDate(m_started.date);
        if (upper == QLatin1String("TIME"))
            return Variant::FromDate(m_started.time);
        Variant v;
        if (m_report.m_onGetValue)
            m_report.m_onGetValue(name, v);
        if (v.IsEmpty())
            throw EParserError(QStringLiteral("%1: undeclared identifier '%2'").arg(m_report.Name(), name));
        return v;
    }

    Variant Aggregate(int id) override { return m_aggs.Value(id); }

    // TemplateContext
    const std::vector<TextSegment>& MemoSegments(TfrxMemoView& memo) override { return m_memos.Segments(memo); }

private:
    // --- preparation ------------------------------------------------------------------
    void compile()
    {
        // Fixed once for the run, so DATE and TIME read the same on the first and last page
        // however long preparation takes.
        m_started.date = DateOf(Now());
        m_started.time = TimeOf(Now());
        for (TfrxReportPage* page : m_report.m_pages) {
            for (TReportObject* bandObject : page->Objects()) {
                auto* band = dynamic_cast<TfrxBand*>(bandObject);
                if (!band)
                    continue;
                // Only memos placed directly on a band are visited here.
                for (TReportObject* o : band->Objects())
                    if (auto* memo = dynamic_cast<TfrxMemoView*>(o))
                        m_memos.Segments(*memo);
            }
        }
    }

    // --- the run ----------------------------------------------------------------------
    void runPage(TfrxReportPage* page)
    {
        // These three must be set before startPage(), which reads the margins, prints the header
        // and reserves room for the footer.
        m_page = page;
        m_pageHeader = BandOfKind(page, TfrxBandKind::PageHeader);
        m_pageFooter = BandOfKind(page, TfrxBandKind::PageFooter);
        const auto plans = PlansOf(page);
        // Conditions are parsed here once and only evaluated per record. MasterFlow dereferences
        // the entries unchecked, so each header in the plans needs one.
        for (const MasterPlan& plan : plans)
            for (TfrxGroupHeader* h : plan.headers)
                m_groupConditions[h] = ParseExpression(stripBrackets(h->Condition(), h));
        // The page header prints in here, hence above the report title.
        startPage();
        if (TfrxBand* title = BandOfKind(page, TfrxBandKind::ReportTitle))
            printBand(title);
        // Each data band continues on the page where the previous one stopped.
        for (const MasterPlan& plan : plans)
            runMaster(plan);
        if (TfrxBand* summary = BandOfKind(page, TfrxBandKind::ReportSummary))
            printBand(summary);
        endPage();
    }

    // Takes one outer pair of brackets off, so the condition can be parsed as a bare expression:
    // "[Orders.Id]" has 11 characters and mid(1, 9) leaves "Orders.Id".
    static QString stripBrackets(const QString& condition, const TfrxBand* band)
    {
        QString c = condition.trimmed();
        if (c.isEmpty())
            throw EComponentError(QStringLiteral("%1: the group has no condition").arg(band->Name()));
        if (c.startsWith(QLatin1Char('[')) && c.endsWith(QLatin1Char(']')))
            c = c.mid(1, c.size() - 2);
        return c;
    }

    void openIfNeeded(TfrxDBDataset* d)
    {
        IReportDataSource* s = d->Source();
        if (!s)
            throw EDatabaseError(QStringLiteral("Dataset '%1' has no data").arg(d->UserName()));
        // Remembered only if it was closed before, which is what Run() relies on when closing.
        if (!s->Active()) {
            s->Open();
            m_opened.push_back(d);
        }
        // Checked by source, not by wrapper, so two wrappers on one source begin its run once.
        if (std::find(m_held.begin(), m_held.end(), s) == m_held.end()) {
            s->BeginRun();
            m_held.push_back(s);
        }
    }

    // A directly assigned dataset wins over DataSetName, which is looked up only when none is
    // assigned.
    TfrxDBDataset* datasetOf(TfrxMasterData* band)
    {
        TfrxDBDataset* d = band->DataSet();
        if (!d && !band->DataSetName().isEmpty())
            d = m_report.GetDataSet(band->DataSetName());
        if (!d)
            throw EDatabaseError(QStringLiteral("%1: the data band has no dataset%2").arg(
                band->Name(), band->DataSetName().isEmpty() ? QString() : QStringLiteral(" '%1'").arg(band->DataSetName())));
        // An empty list sets no limit. With a list, GetDataSet() returns null for names outside
        // it, so even a directly assigned dataset is refused.
        if (!m_report.m_dataSetNames.isEmpty() && !m_report.GetDataSet(d->UserName()))
            throw EDatabaseError(QStringLiteral("%1: dataset '%2' is not among the report's datasets").arg(band->Name(), d->UserName()));
        return d;
    }

    // A data band's records, with its groups around them, on the shared band flow.
    class MasterFlow : public GroupedBands {
    public:
        // Keeps references only; the plan lives in runPage()'s list and the engine outlives the
        // flow.
        MasterFlow(Engine& engine, const MasterPlan& plan) : m_engine(engine), m_plan(plan) {}
        size_t GroupLevels() const override { return m_plan.headers.size(); }
        Variant GroupValue(size_t level) override
        {
            return Evaluate(*m_engine.m_groupConditions[m_plan.headers[level]], m_engine);
        }
        void PrintGroupHeader(size_t level) override
        {
            // The group's totals are reset before its header prints, so the header no longer sees
            // the previous group's.
            m_engine.m_aggs.ResetGroup(m_plan.headers[level]);
            m_engine.printBand(m_plan.headers[level]);
        }
        void PrintGroupFooter(size_t level) override
        {
            // Footers run parallel to headers, and a null entry means that the group has no
            // footer.
            if (m_plan.footers[level])
                m_engine.printBand(m_plan.footers[level]);
        }
        void PrintRecord() override
        {
            // Counted before printing, so the first record reads LINE as 1. The flow's own counter
            // starts at 0 for each data band and also counts records whose band stays hidden.
            m_engine.m_line = ++m_line;
            const bool printed = m_engine.printBand(m_plan.band);
            // Follows printing because whether the band appeared is known only once its handler
            // has run.
            m_engine.m_aggs.Accumulate(m_plan.band, printed, m_engine);
        }

    private:
        Engine& m_engine;
        const MasterPlan& m_plan;
        int m_line = 0;
    };

    void runMaster(const MasterPlan& plan)
    {
        TfrxDBDataset* d = datasetOf(plan.band);
        // Must come before the flow, which walks the source directly.
        openIfNeeded(d);
        MasterFlow flow(*this, plan);
        RunBandFlow(*d->Source(), flow);
    }

    // --- pages ------------------------------------------------------------------------
    double leftMargin() const { return m_page->LeftMargin() * kUnitsPerMm; }
    double topMargin() const { return m_page->TopMargin() * kUnitsPerMm; }
    // Measured down from the top edge, like all vertical positions here; the footer has to end at
    // this line.
    double bottomLimit() const { return m_page->PageHeightUnits() - m_page->BottomMargin() * kUnitsPerMm; }

    void startPage()
    {
        // Raised before any band is laid out, so PAGE# is right in the header. It runs on across
        // the template's pages and starts at 1 in each run, even when earlier prepared pages are
        // kept.
        ++m_pageNo;
        m_pages.Open(float(m_page->PageWidthUnits()), float(m_page->PageHeightUnits()), topMargin(), bottomLimit());
        m_aggs.ResetPage();
        // The footer's height is measured first and reserved, so a growing band never runs
        // into it; the header prints before anything else.
        // Measuring runs no handler: the footer's handlers run once, when it prints.
        if (m_pageFooter && m_pageFooter->Visible())
            m_pages.ReserveFooter(m_objects.LayOutBand(m_pageFooter, false).height);
        if (m_pageHeader) {
            if (m_pageHeader->OnBeforePrint())
                m_pageHeader->OnBeforePrint()(m_pageHeader);
            if (m_pageHeader->Visible()) {
                LaidBand out = m_objects.LayOutBand(m_pageHeader);
                putBand(m_pageHeader, out, m_pages.Y());
                m_pages.Advance(out.height);
            }
            // Runs for a hidden header as well, unlike printBand(), which returns before it.
            if (m_pageHeader->OnAfterPrint())
                m_pageHeader->OnAfterPrint()(m_pageHeader);
        }
    }

    void endPage()
    {
        // Nothing to finish when no page is open.
        if (!m_pages.IsOpen())
            return;
        if (m_pageFooter) {
            if (m_pageFooter->OnBeforePrint())
                m_pageFooter->OnBeforePrint()(m_pageFooter);
            if (m_pageFooter->Visible()) {
                LaidBand out = m_objects.LayOutBand(m_pageFooter);
                // Sits on the bottom margin but never above what is already printed. With a limit
                // of 1000, 40 reserved and a height of 30, the top is 960. If a handler made it 60
                // high and the body ends at 955, 940 gives way to 955.
                putBand(m_pageFooter, out, std::max(m_pages.Y(), bottomLimit() - std::max(out.height, m_pages.FooterReserve())));
            }
            if (m_pageFooter->OnAfterPrint())
                m_pageFooter->OnAfterPrint()(m_pageFooter);
        }
        // The page is stored before progress is reported, so the count includes it. A callback
        // answering false throws Cancelled, which unwinds to PrepareReport().
        m_out.AddPage(m_pages.Close());
        if (m_report.m_onProgress && !m_report.m_onProgress(m_out.PageCount()))
            throw Cancelled{};
    }

    void newPage()
    {
        endPage();
        startPage();
    }

    // Returns whether the band printed (visible after its handlers ran).
    bool printBand(TfrxBand* band)
    {
        if (band->OnBeforePrint())
            band->OnBeforePrint()(band);
        if (!band->Visible())
            return false;
        // Laid out after OnBeforePrint, so whatever the handler changed in the band's objects is
        // what prints.
        LaidBand out = m_objects.LayOutBand(band);
        place(band, out);
        if (band->OnAfterPrint())
            band->OnAfterPrint()(band);
        return true;
    }

    // Tries three things in turn: the current page, a fresh page if the band may not be split, and
    // finally splitting. It consumes out, which the caller must not use afterwards.
    void place(TfrxBand* band, LaidBand& out)
    {
        const double bodyTop = topMargin() + (m_pageHeaderHeightOnPage());
        if (m_pages.Fits(out.height)) {
            putBand(band, out, m_pages.Y());
            m_pages.Advance(out.height);
            return;
        }
        // A new page helps only if something already stands below the header here; at the top of
        // the body the band would meet the same room again. The 0.01 absorbs rounding.
        if (!band->AllowSplit() && m_pages.Y() > bodyTop + 0.01) {
            newPage();
            // A band taller than a whole empty page falls through to the splitting loop although
            // it does not allow splitting.
            if (m_pages.Fits(out.height)) {
                putBand(band, out, m_pages.Y());
                m_pages.Advance(out.height);
                return;
            }
        }
        // Split: what fits stays on this page, the rest continues on the next ones.
        while (true) {
            // For example, a 250 high band with 100 left puts 100 here and carries 150 over; if
            // the next page has 200, the rest fits and the loop ends.
            const double room = m_pages.Room();
            if (out.height <= room + 0.01) {
                putBand(band, out, m_pages.Y());
                m_pages.Advance(out.height);
                return;
            }
            LaidBand here, rest;
            for (PreparedItem& item : out.items) {
                // A negative height counts as zero, so such an item is judged by its y alone.
                const double bottom = item.y + std::max(0.0f, item.h);
                if (bottom <= room + 0.01) {
                    here.items.push_back(item);
                } else if (item.kind == PreparedItemKind::Fill && item.y < room) {
                    // A fill is cut at the page edge: with 100 left, one at 80 that is 30 high
                    // becomes 20 here and 10 at the top of the next page.
                    PreparedItem top = item, below = item;
                    top.h = float(room - item.y);
                    below.y = 0;
                    below.h = float(bottom - room);
                    here.items.push_back(top);
                    rest.items.push_back(below);
                } else {
                    // Positions become relative to the next part: an item at 120 with 100 left
                    // continues at 20.
                    item.y -= float(room);
                    rest.items.push_back(item);
                }
            }
            if (here.items.empty() && m_pages.Y() <= bodyTop + 0.01) {
                // Nothing fits even on a fresh page: print it clipped rather than loop.
                putBand(band, out, m_pages.Y());
                m_pages.Advance(out.height);
                return;
            }
            // This part takes up all remaining room, even if its items end higher, so the parts'
            // heights add up to the band's.
            here.height = room;
            putBand(band, here, m_pages.Y());
            m_pages.Advance(room);
            rest.height = out.height - room;
            // Each turn carries only the remainder forward, and newPage() prints footer and header
            // between the parts.
            out = std::move(rest);
            newPage();
        }
    }

    // Finds the header by name among the bands recorded on the open page; a header that is absent
    // or hidden has no record and gives 0.
    double m_pageHeaderHeightOnPage() const
    {
        for (const PreparedBand& b : m_pages.Page().bands)
            if (m_pageHeader && b.name == m_pageHeader->Name())
                return b.height;
        return 0;
    }

    void putBand(TfrxBand* band, const LaidBand& out, double top)
    {
        const float dx = float(leftMargin());
        const float dy = float(top);
        // Items are relative to the band and are copied before shifting to page coordinates, which
        // leaves out untouched.
        for (PreparedItem item : out.items) {
            item.x += dx;
            item.y += dy;
            m_pages.Page().items.push_back(std::move(item));
        }
        // The preview's outline matches text to group headers by these bounds. A split band gets
        // one record on each page it touches.
        m_pages.Page().bands.push_back({band->Name(), float(top), float(out.height), band->PreparedKind()});
    }

    TfrxReport& m_report;
    TPreparedReport& m_out;
    AggregateStore m_aggs;
    ObjectLayout m_objects;
    MemoCompiler m_memos;
    std::map<const TfrxGroupHeader*, ExprPtr> m_groupConditions;
    std::vector<TfrxDBDataset*> m_opened;
    std::vector<IReportDataSource*> m_held;      // sources this run holds still (BeginRun)
    QHash<QString, TfrxDBDataset*> m_datasets;   // by the name as written, for this run
    struct {
        TDateTime date = 0, time = 0;
    } m_started;
    TfrxReportPage* m_page = nullptr;
    TfrxBand* m_pageHeader = nullptr;
    TfrxBand* m_pageFooter = nullptr;
    Paginator m_pages;
    int m_pageNo = 0;
    // A copy of the running data band's counter, read by LINE; it keeps its last value while other
    // bands print.
    int m_line = 0;
};

TfrxReport::TfrxReport(TComponent* owner)
    : TComponent(owner), m_variables(std::make_unique<TfrxVariables>()),
      m_previewOptions(std::make_unique<TfrxPreviewOptions>()), m_printOptions(std::make_unique<TfrxPrintOptions>())
{
}

TfrxReport::~TfrxReport()
{
    // Walks a copy, because RemovePage() edits m_pages and a page being detached may call it.
    for (TfrxReportPage* page : std::vector<TfrxReportPage*>(m_pages))
        page->SetReport(nullptr);
}

// The page is listed before SetReport() is called, so a call back into AddPage() finds it and does
// not list it twice.
void TfrxReport::AddPage(TfrxReportPage* page)
{
    if (std::find(m_pages.begin(), m_pages.end(), page) == m_pages.end())
        m_pages.push_back(page);
    if (page->Report() != this)
        page->SetReport(this);
}

// Only drops the pointer; the page is neither deleted nor told. A page that is not listed is
// ignored.
void TfrxReport::RemovePage(TfrxReportPage* page)
{
    m_pages.erase(std::remove(m_pages.begin(), m_pages.end(), page), m_pages.end());
}

namespace {
// Depth first, an object before its children. Comparing lengths first skips most full comparisons.
// If the object with that name is no TfrxComponent, its branch gives null without looking at its
// children.
TfrxComponent* findIn(TReportObject* root, const QString& name)
{
    if (root->Name().size() == name.size() && root->Name().compare(name, Qt::CaseInsensitive) == 0)
        return dynamic_cast<TfrxComponent*>(root);
    for (TReportObject* child : root->Objects())
        if (TfrxComponent* hit = findIn(child, name))
            return hit;
    return nullptr;
}
} // namespace

TfrxComponent* TfrxReport::FindObject(const QString& name) const
{
    for (TfrxReportPage* page : m_pages)
        if (TfrxComponent* hit = findIn(page, name))
            return hit;
    return nullptr;
}

void TfrxReport::AddDataSet(TfrxDBDataset* dataSet)
{
    // The report does not own the dataset; FreeNotification() asks to be told of its destruction,
    // so Notification() can drop the pointer.
    if (std::find(m_addedDataSets.begin(), m_addedDataSets.end(), dataSet) == m_addedDataSets.end()) {
        m_addedDataSets.push_back(dataSet);
        FreeNotification(dataSet);
    }
    // Extends a list that already limits the names, or findDataSet() would refuse the new dataset.
    // An empty list means no limit and stays empty, since a first name would shut out the rest.
    if (!m_dataSetNames.isEmpty() && !m_dataSetNames.contains(dataSet->UserName(), Qt::CaseInsensitive))
        m_dataSetNames << dataSet->UserName();
}

void TfrxReport::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Compares addresses only, so any component may arrive here and unrelated ones match nothing.
    if (operation == TOperation::opRemove)
        m_addedDataSets.erase(std::remove(m_addedDataSets.begin(), m_addedDataSets.end(), component),
                              m_addedDataSets.end());
}

// Those added first, then the owner's in their order.
TfrxDBDataset* TfrxReport::findDataSet(const QString& userName) const
{
    // The limit applies to added datasets and the owner's alike.
    if (!m_dataSetNames.isEmpty() && !m_dataSetNames.contains(userName, Qt::CaseInsensitive))
        return nullptr;
    for (TfrxDBDataset* d : m_addedDataSets)
        if (d->UserName().compare(userName, Qt::CaseInsensitive) == 0)
            return d;
    if (TComponent* owner = Owner())
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (auto* d = dynamic_cast<TfrxDBDataset*>(owner->Components(i)))
                if (d->UserName().compare(userName, Qt::CaseInsensitive) == 0)
                    return d;
    return nullptr;
}

TfrxDBDataset* TfrxReport::GetDataSet(const QString& userName) const
{
    // A run's handlers ask for the same few wrappers on every record.
    return m_running ? m_running->DataSet(userName) : findDataSet(userName);
}

QStringList TfrxReport::VariableDeclarations() const
{
    return m_variables->Declarations();
}

void TfrxReport::SetVariableDeclarations(const QStringList& lines)
{
    m_variables->SetDeclarations(lines);
}

// Returns false when cancelled and rethrows other failures. Without clearing, new pages follow
// those already prepared, but a cancelled or failed run discards these as well.
bool TfrxReport::PrepareReport(bool clearLastReport)
{
    // Stops an event handler from starting a second run inside the first.
    if (m_running)
        throw EInvalidOperation(QStringLiteral("%1 is already being prepared").arg(Name()));
    if (clearLastReport)
        m_prepared.Clear();
    Engine engine(*this);
    // Points at a local object, so each way out below sets it back to null before the engine is
    // destroyed.
    m_running = &engine;
    try {
        engine.Run();
    } catch (const Engine::Cancelled&) {
        m_running = nullptr;
        m_prepared.Clear();
        return false;
    } catch (...) {
        m_running = nullptr;
        m_prepared.Clear();
        throw;
    }
    m_running = nullptr;
    return true;
}

// Gives 0 outside a run.
int TfrxReport::PageNo() const
{
    return m_running ? m_running->PageNo() : 0;
}

Variant TfrxReport::Calc(const QString& expression)
{
    if (!m_running)
        throw EInvalidOperation(QStringLiteral("%1: Calc needs a running report").arg(Name()));
    return m_running->Calc(expression);
}

bool TfrxReport::ShowReport(bool clearLastReport)
{
    bool prepared = false;
    // A progress callback set by the caller replaces the window, as the event holds one handler.
    if (m_onProgress || !m_showProgress) {
        prepared = PrepareReport(clearLastReport);
    } else {
        // The page count as it grows, with a way out of a report larger than meant.
        TfrxProgressWindow progress(m_title.isEmpty() ? Name() : m_title);
        m_onProgress = [&progress](int pages) { return progress.Step(pages); };
        // Declared after the window and so destroyed before it, which clears the callback while
        // its captured reference is still valid, also when preparing throws. Null is the right
        // value to return to, since this branch is entered only with no callback set.
        struct Restore {
            TfrxProgressEvent& ref;
            ~Restore() { ref = nullptr; }
        } restore{m_onProgress};
        prepared = PrepareReport(clearLastReport);
    }
    if (!prepared)
        return false;
    ShowPreparedReport();
    return true;
}

void TfrxReport::ShowPreparedReport()
{
    // Has no owner component; the unique_ptr deletes it once the modal loop ends.
    auto form = std::make_unique<TfrxPreviewForm>(nullptr);
    form->SetPreparedReport(&m_prepared);
    // Printing from the preview comes back to this report, with the printer the form holds.
    form->SetPrinting([this](QPrinter& printer) { Print(printer); });
    // The report's printer unless the user picks another in the print dialog.
    if (!m_printOptions->IsDefaultPrinter())
        form->Printer().setPrinterName(m_printOptions->Printer());
    form->Printer().setCopyCount(m_printOptions->Copies());
    form->SetPrintDialog(m_printOptions->ShowDialog());
    form->SetCaption(m_title.isEmpty() ? Name() : m_title);
    form->SetZoom(m_previewOptions->Zoom());
    form->SetButtons(m_previewOptions->Buttons());
    m_previewForm = form.get();
    // Clears m_previewForm before the form itself is destroyed, as it is declared later, even if a
    // handler throws.
    struct Reset {
        TfrxPreviewForm*& ref;
        ~Reset() { ref = nullptr; }
    } reset{m_previewForm};
    // Called with the form fully set up but not yet shown, so the handler can still adjust it
    // through m_previewForm.
    if (m_onPreview)
        m_onPreview(this);
    form->ShowModal();
}

void TfrxReport::Print(QPrinter& printer) const
{
    // Raises instead of sending an empty job to the printer.
    if (m_prepared.PageCount() == 0)
        throw EPrinter(QStringLiteral("%1: there are no prepared pages to print").arg(Name()));
    PrintPreparedPages(m_prepared, printer);
}
