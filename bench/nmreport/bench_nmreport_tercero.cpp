// The by-counterparty report as the module ships it (frxRNmTercero and its handlers, from the
// report data module's resource) over 1,000, 10,000 and 100,000 posting lines: time to prepare
// and to export to PDF, time per page, peak memory. Each figure stands beside a floor measured
// in the same run over the same lines:
//   prepare floor: a template of one data band with one field memo (the engine's walk alone);
//   export floor:  the same number of pages, one line of text each (the PDF writer alone);
//   memory floor:  the process after the lines were made, before any report work.
// The lines come from an in-memory table in place of the server (the wrappers read any source),
// so the figures are the report's own, not the look-ups'. Each size runs in a child process.
//
//   bench_nmreport_tercero              all sizes
//   bench_nmreport_tercero <lines>      one size (what the children run)
#include "report/DNmZalpo.h"
#include "report/TReportTable.h"
#include "report/TfrxDBDataset.h"
#include "report/TfrxMasterData.h"
#include "report/TfrxMemoView.h"
#include "report/TfrxPDFExport.h"
#include "report/TfrxReport.h"
#include "report/TfrxReportPage.h"
#include "rtl/Exception.h"
#include "vcl/TDataModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <cstdio>
#include <memory>

namespace {

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

const QStringList kFields = {"COD_EMPR", "FEC_PROC", "COD_CONC", "TIP_REGI", "CLA_CONT", "COD_CUEN", "COD_CCOS",
                             "COD_UNEG", "TIP_CONT", "TIP_MANO", "NIT_TERC", "VAL_TRAN", "NAT_TRAN", "OBS_ERVA",
                             "DtfNmbCcost", "DtfNmbCuenta", "DtfNmbConcepto", "DtfNmbEntidad", "DtfNomNive"};

// Lines already in counterparty order, as the chooser's " order by nit_terc" leaves them:
// about 25 lines per counterparty, natures mixed.
void fill(TReportTable& lines, int n)
{
    for (int i = 0; i < n; ++i) {
        const int terc = i / 25;
        lines.AppendRow({Variant(1), Variant(46234.0), Variant(1 + i % 40), Variant("01"), Variant("40"),
                         Variant(QStringLiteral("51%1").arg(i % 97, 8, 10, QLatin1Char('0'))),
                         Variant(QString::number(100 * (1 + i % 7))), Variant("U001"), Variant("N"), Variant("D"),
                         Variant(QString::number(800000000 + terc)), Variant(1000.0 + (i * 37) % 100000 / 100.0),
                         Variant(i % 3 ? "D" : "C"), Variant(QStringLiteral("Nómina julio 2026 - línea %1").arg(i)),
                         Variant("Centro"), Variant(QStringLiteral("Cuenta de gastos número %1").arg(i % 97)),
                         Variant("Concepto"), Variant(""),
                         Variant(QStringLiteral("Tercero número %1").arg(terc))});
    }
}

int runOne(int n)
{
    TReportTable lines(kFields);
    fill(lines, n);
    TReportTable company({QStringLiteral("NOM_EMPR"), QStringLiteral("NIT_EMPR"), QStringLiteral("BMP_REPO")});
    company.AppendRow({Variant("Industrias Andinas S.A."), Variant(800001235.0), Variant()});
    const double dataMb = peakMb();

    std::unique_ptr<TDtmNmTovex> dtm(TDataModule::Create<TDtmNmTovex>(nullptr));
    dtm->frxDBQryNmMovto->SetSource(&lines);
    dtm->frxDBQryGnEmpre->SetSource(&company);
    auto& report = *static_cast<TfrxReport*>(dtm->FindComponent(QStringLiteral("frxRNmTercero")));
    auto& pdf = *static_cast<TfrxPDFExport*>(dtm->FindComponent(QStringLiteral("frxPDFExport1")));

    QElapsedTimer t;
    t.start();
    report.PrepareReport();
    const double prepareMs = msSince(t);
    const int pages = report.PreparedPages().PageCount();
    QTemporaryDir dir;
    t.restart();
    pdf.Export(report.PreparedPages(), dir.filePath(QStringLiteral("tercero.pdf")));
    const double exportMs = msSince(t);
    const double peak = peakMb();

    // Floors, over the same lines.
    TComponent root(nullptr);
    auto* wrapper = new TfrxDBDataset(&root);
    wrapper->SetUserName(QStringLiteral("QryNmMovto"));
    wrapper->SetSource(&lines);
    auto* bare = new TfrxReport(&root);
    bare->SetName(QStringLiteral("frxFloor"));
    auto* page = new TfrxReportPage(bare);
    page->SetReport(bare);
    auto* band = new TfrxMasterData(bare);
    band->SetName(QStringLiteral("MasterData1"));
    band->SetParent(page);
    band->SetHeight(16);
    band->SetDataSetName(QStringLiteral("QryNmMovto"));
    auto* memo = new TfrxMemoView(bare);
    memo->SetParent(band);
    memo->SetWidth(200);
    memo->SetHeight(16);
    memo->SetText(QStringLiteral("[QryNmMovto.\"NIT_TERC\"]"));
    t.restart();
    bare->PrepareReport();
    const double prepareFloorMs = msSince(t);

    TPreparedReport flat;
    for (int i = 0; i < pages; ++i) {
        PreparedPage p;
        PreparedItem item;
        item.w = 300;
        item.h = 16;
        item.font = flat.AddFont(PreparedFont{});
        item.text = QStringLiteral("Página %1").arg(i + 1);
        p.items.push_back(item);
        flat.AddPage(std::move(p));
    }
    t.restart();
    pdf.Export(flat, dir.filePath(QStringLiteral("floor.pdf")));
    const double exportFloorMs = msSince(t);

    std::printf("%8d %6d | %9.0f %8.0f %8.3f %8.3f | %9.0f %8.0f %8.3f %8.3f | %8.1f %8.1f\n", n, pages, prepareMs,
                prepareFloorMs, prepareMs / pages, prepareFloorMs / pages, exportMs, exportFloorMs, exportMs / pages,
                exportFloorMs / pages, peak, dataMb);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (argc > 1)
            return runOne(QString::fromLocal8Bit(argv[1]).toInt());
        std::printf("frxRNmTercero; times in ms; floor = the engine's walk / the PDF writer / the lines alone\n");
        std::printf("%8s %6s | %9s %8s %8s %8s | %9s %8s %8s %8s | %8s %8s\n", "lines", "pages", "prepare", "floor",
                    "ms/page", "floor", "export", "floor", "ms/page", "floor", "peak MB", "floor");
        std::fflush(stdout);
        for (int n : {1000, 10000, 100000}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QString::number(n)});
            child.waitForFinished(-1);
            if (child.exitCode() != 0)
                return child.exitCode();
        }
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}
