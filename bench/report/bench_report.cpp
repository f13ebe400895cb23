// Prepares a grouped report of 1,000, 10,000 and 100,000 records and exports it to PDF, beside
// its floor measured in the same run over the same records: a bare QPdfWriter program drawing
// the same pages (BareGroupedPdf). Time: the median of 3 rounds running the report and its
// floor in turn. Memory: the process's peak over its size before the records were made,
// beside what the records alone take. Each size runs in a child process of its own, so the
// peak memory of one run is not hidden by a larger one before it.
//
//   bench_report                 all sizes
//   bench_report <records>       one size (what the children run)
#include "report/TReportTable.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxGroupFooter.h"
#include "report/TfrxGroupHeader.h"
#include "report/TfrxMasterData.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxPDFExport.h"
#include "report/TfrxPageFooter.h"
#include "report/TfrxPageHeader.h"
#include "report/TfrxPictureView.h"
#include "report/TfrxReport.h"
#include "report/TfrxReportPage.h"
#include "report/TfrxReportSummary.h"
#include "vcl/TFont.h"

#include "BareGroupedPdf.h"
#include "common/PlainBenchMain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Adds a text memo, 16 high, to a band. The font heights -13, -11 and -8 pair with the 13, 11 and
// 8 pixel faces in BareGroupedPdf, and the positions with its text() calls, so a change here needs
// the same change there or the two programs stop drawing the same pages.
TfrxMemoView* memo(TComponent* owner, TfrxComponent* band, double left, double top, double width, const QString& text,
                   int height = -11)
{
    auto* m = new TfrxMemoView(owner);
    m->SetParent(band);
    m->SetLeft(left);
    m->SetTop(top);
    m->SetWidth(width);
    m->SetHeight(16);
    m->Font()->SetHeight(height);
    m->SetText(text);
    return m;
}

// Makes a PNG from a fixed formula, so every run embeds the same picture. At 300 by 180 it is
// larger than its box on the page and has to be scaled down.
QByteArray logo()
{
    QImage image(300, 180, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds the records and the report once, then times three rounds over them and prints one line of
// figures for the parent process. The memory readings depend on their place in the sequence: the
// base comes before any record, the rows before any report object, and the peak before the first
// floor run.
int runOne(int records)
{
    using namespace plainbench;
    const double baseMb = ResidentMb();
    TComponent root(nullptr);
    TReportTable lines({QStringLiteral("COD_CCOS"), QStringLiteral("COD_CUEN"), QStringLiteral("DtfNmbCuenta"),
                        QStringLiteral("VAL_TRAN"), QStringLiteral("NAT_TRAN")});
    // Forty consecutive rows share a cost centre, so 1,000 records make 25 groups, CC0000 to
    // CC0024. Row 100, for example, gets CC0002, account 510003, the amount 1100 and "D". Equal
    // codes must stay together, since the floor starts a new group whenever the code differs from
    // the row before.
    for (int i = 0; i < records; ++i)
        lines.AppendRow({Variant(QStringLiteral("CC%1").arg(i / 40, 4, 10, QLatin1Char('0'))),
                         Variant(QStringLiteral("51%1").arg(i % 97, 4, 10, QLatin1Char('0'))),
                         Variant(QStringLiteral("Cuenta de gastos número %1").arg(i % 97)),
                         Variant(1000.0 + i % 1000), Variant(i % 3 ? "D" : "C")});
    const double rowsMb = ResidentMb() - baseMb;   // the records alone, before any report work
    // Made after the rows were measured, so the picture is not counted as part of the records.
    const QByteArray logoBytes = logo();
    TReportTable company({QStringLiteral("NOM_EMPR"), QStringLiteral("NIT_EMPR"), QStringLiteral("BMP_REPO")});
    company.AppendRow({Variant("Empresa de Prueba S.A."), Variant(900123456.0), Variant::FromBytes(logoBytes)});

    auto* movto = new TfrxDBDataset(&root);
    // The memos, the group condition and the data bands below refer to the datasets by these user
    // names, so a rename has to be carried through all those strings.
    movto->SetUserName(QStringLiteral("QryNmMovto"));
    movto->SetSource(&lines);
    auto* empre = new TfrxDBDataset(&root);
    empre->SetUserName(QStringLiteral("QryGnEmpre"));
    empre->SetSource(&company);

    auto* report = new TfrxReport(&root);
    report->SetName(QStringLiteral("frxBench"));
    auto* page = new TfrxReportPage(&root);
    page->SetReport(report);

    auto* header = new TfrxPageHeader(&root);
    header->SetName(QStringLiteral("PageHeader1"));
    header->SetParent(page);
    // Matches the floor, which starts its bands 100 below the top margin.
    header->SetHeight(100);
    header->SetStretched(true);
    auto* picture = new TfrxPictureView(&root);
    picture->SetParent(header);
    picture->SetWidth(151.1812);
    picture->SetHeight(94.48825);
    picture->SetCenter(true);
    picture->SetDataSetName(QStringLiteral("QryGnEmpre"));
    picture->SetDataField(QStringLiteral("BMP_REPO"));
    memo(&root, header, 151, 11, 450, QStringLiteral("[QryGnEmpre.\"NOM_EMPR\"]"), -13)->Font()->SetStyle(fsBold);
    memo(&root, header, 415, 47, 190, QStringLiteral("NIT: [QryGnEmpre.\"NIT_EMPR\"]"));
    memo(&root, header, 642, 30, 98, QStringLiteral("Página: [PAGE#]"), -8);
    memo(&root, header, 642, 45, 98, QStringLiteral("Fecha: [DATE]"), -8);

    auto* group = new TfrxGroupHeader(&root);
    group->SetName(QStringLiteral("GroupHeader1"));
    group->SetParent(page);
    // The floor has no counterpart to the band tops given here and below: it stacks the bands by
    // their heights alone, so it is the heights that must agree.
    group->SetTop(200);
    group->SetHeight(20);
    group->SetCondition(QStringLiteral("QryNmMovto.\"COD_CCOS\""));
    memo(&root, group, 0, 0, 600, QStringLiteral("CTRO. DE COSTO : [QryNmMovto.\"COD_CCOS\"]"), -13);

    auto* master = new TfrxMasterData(&root);
    master->SetName(QStringLiteral("MasterData1"));
    master->SetParent(page);
    master->SetTop(300);
    master->SetHeight(16);
    master->SetDataSetName(QStringLiteral("QryNmMovto"));
    memo(&root, master, 0, 0, 80, QStringLiteral("[QryNmMovto.\"COD_CUEN\"]"));
    memo(&root, master, 80, 0, 284, QStringLiteral("[QryNmMovto.\"DtfNmbCuenta\"]"));
    auto* value = memo(&root, master, 364, 0, 100, QStringLiteral("[QryNmMovto.\"VAL_TRAN\"]"));
    value->SetHAlign(TfrxHAlign::haRight);
    // The floor restarts its line count in each group. With 40 rows to a group, an even number,
    // the odd lines are the same ones whether a count restarts or runs on.
    value->Highlight()->SetCondition(QStringLiteral("(<LINE> MOD 2)<>0"));
    // All three bytes are equal, so the grey is the same whichever order red and blue are read in.
    value->Highlight()->SetColor(0xE9E9E9);
    memo(&root, master, 470, 0, 40, QStringLiteral("[QryNmMovto.\"NAT_TRAN\"]"));

    auto* footer = new TfrxGroupFooter(&root);
    footer->SetName(QStringLiteral("GroupFooter1"));
    footer->SetParent(page);
    footer->SetTop(400);
    footer->SetHeight(20);
    // The first group holds the amounts 1000 to 1039, so its subtotal is 40780 in both programs.
    memo(&root, footer, 200, 0, 400, QStringLiteral("Subtotal: [SUM(<QryNmMovto.\"VAL_TRAN\">,MasterData1)]"));

    auto* summary = new TfrxReportSummary(&root);
    summary->SetName(QStringLiteral("ReportSummary1"));
    summary->SetParent(page);
    summary->SetTop(500);
    summary->SetHeight(20);
    memo(&root, summary, 0, 0, 700, QStringLiteral("Número de Registros de Detalle: [COUNT(MasterData1,0)]"), -13);

    auto* pageFooter = new TfrxPageFooter(&root);
    pageFooter->SetName(QStringLiteral("PageFooter1"));
    pageFooter->SetParent(page);
    pageFooter->SetTop(600);
    // The same height as footerHeight in the floor; it decides how many lines fit on a page.
    pageFooter->SetHeight(15.11812);
    memo(&root, pageFooter, 0, 0, 300, QStringLiteral("VelmoR: VNmZalpo   Usuario: ADMIN"));

    QTemporaryDir dir;
    TfrxPDFExport pdf(&root);
    const QString file = dir.filePath(QStringLiteral("bench.pdf"));
    std::vector<double> prepare, exportMs, floor;
    int pages = 0;
    double reportMb = 0, pdfMb = 0;
    BareGroupedResult bare;
    // The report and its floor alternate within each round, so a slow spell of the machine tends
    // to touch both and the medians stay comparable.
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        report->PrepareReport();
        prepare.push_back(MsSince(timer));
        // Read before the pages are cleared further down.
        pages = report->PreparedPages().PageCount();
        timer.restart();
        pdf.Export(report->PreparedPages(), file);
        exportMs.push_back(MsSince(timer));
        // A process's peak never falls, and the floor runs later in this same process. Only the
        // first round, before any floor run, gives a peak that belongs to the report alone.
        if (round == 0) {
            reportMb = PeakMb() - baseMb;
            pdfMb = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
        }
        // The prepared pages are dropped first, so the floor does not run beside them.
        report->PreparedPages().Clear();

        // The floor: the same records drawn into the same pages by a bare QPdfWriter program.
        bare = BareGroupedPdf(lines, QStringLiteral("Empresa de Prueba S.A."), QStringLiteral("900123456"), logoBytes,
                              dir.filePath(QStringLiteral("bare.pdf")));
        // The floor times itself, from before the writer is created until the painter has ended.
        // That single figure stands against prepare and export together.
        floor.push_back(bare.ms);
    }
    // The order is a contract with main(), which reads the values by index: 0 records, 1 pages, 2
    // prepare, 3 export, 4 floor, 5 rows MB, 6 peak MB, 7 bare pages, 8 PDF MB. A value inserted
    // in the middle shifts all those after it.
    PrintResult({double(records), double(pages), Median(prepare), Median(exportMs), Median(floor), rowsMb, reportMb,
                 double(bare.pages), pdfMb});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return plainbench::Main(argc, argv, runOne, [] {
        std::printf("grouped report prepared and exported, beside a bare QPdfWriter program drawing the same pages\n");
        std::printf("%8s %6s %6s | %9s %8s %9s %8s | %9s %8s | %6s | %7s %8s %8s %6s\n", "records", "pages", "bare",
                    "prepare", "export", "total", "ms/page", "floor", "ms/page", "ratio", "pdf MB", "peak MB", "rows MB",
                    "ratio");
        // Flushed so the headings show before the first child starts its long run, even when the
        // output is a file or a pipe.
        std::fflush(stdout);
        struct Size {
            int records;
            double total, floor, peakMb, rowsMb;
        };
        std::vector<Size> all;
        for (int records : {1000, 10000, 100000}) {
            const std::vector<double> v = plainbench::RunChild(records);
            const int pages = int(v[1]), barePages = int(v[7]);
            // The floor reads and draws in one pass, so its fair counterpart is both steps of the
            // report.
            const double total = v[2] + v[3];
            // The two ratios read in opposite directions. Time is floor over total, so 50 ms
            // against 100 ms gives 0.50 and higher is better; memory is peak over rows, so 30 MB
            // against 10 MB gives 3.00 and lower is better.
            std::printf("%8d %6d %6d | %9.0f %8.0f %9.0f %8.3f | %9.0f %8.3f | %6.2f | %7.2f %8.1f %8.1f %6.2f\n",
                        records, pages, barePages, v[2], v[3], total, total / pages, v[4], v[4] / barePages,
                        v[4] / total, v[8], v[6], v[5], v[6] / v[5]);
            std::fflush(stdout);
            all.push_back({records, total, v[4], v[6], v[5]});
        }
        // The results are kept and printed after the loop, so these lines do not break up the
        // table.
        for (const Size& s : all) {
            // The byte array is a named variable because constData() points into it and must stay
            // valid during the call below.
            const QByteArray what = QStringLiteral("bench_report time, %L1 records").arg(s.records).toUtf8();
            plainbench::PrintRatio(what.constData(), s.total, s.floor, "ms");
        }
        for (const Size& s : all) {
            const QByteArray what = QStringLiteral("bench_report peak over records, %L1").arg(s.records).toUtf8();
            plainbench::PrintBoundRatio(what.constData(), s.peakMb, s.rowsMb, "MB");
        }
        return 0;
    });
}
