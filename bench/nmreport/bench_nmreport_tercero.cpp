// The by-counterparty report as the module ships it (frxRNmTercero and its handlers, from the
// report data module's resource) over 1,000, 10,000 and 100,000 posting lines, prepared and
// exported to PDF, beside its floor measured in the same run over the same rows: a bare
// QPdfWriter program drawing the same pages (BareTerceroPdf). Memory: the process's peak over
// its size before the rows were made, beside what the rows alone take.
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
#include "vcl/TDataModule.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "BareTerceroPdf.h"
#include "common/PlainBenchMain.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using plainbench::Median;
using plainbench::MsSince;
using plainbench::PeakMb;
using plainbench::ResidentMb;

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

struct Figures {
    int lines = 0, pages = 0;
    double prepareMs = 0, exportMs = 0, floorMs = 0, rowsMb = 0, reportMb = 0;
};

int runOne(int n)
{
    const double baseMb = ResidentMb();
    TReportTable lines(kFields);
    fill(lines, n);
    TReportTable company({QStringLiteral("NOM_EMPR"), QStringLiteral("NIT_EMPR"), QStringLiteral("BMP_REPO")});
    company.AppendRow({Variant("Industrias Andinas S.A."), Variant(800001235.0), Variant()});
    Figures f;
    f.lines = n;
    f.rowsMb = ResidentMb() - baseMb;

    std::unique_ptr<TDtmNmTovex> dtm(TDataModule::Create<TDtmNmTovex>(nullptr));
    dtm->frxDBQryNmMovto->SetSource(&lines);
    dtm->frxDBQryGnEmpre->SetSource(&company);
    auto& report = *static_cast<TfrxReport*>(dtm->FindComponent(QStringLiteral("frxRNmTercero")));
    auto& pdf = *static_cast<TfrxPDFExport*>(dtm->FindComponent(QStringLiteral("frxPDFExport1")));

    QTemporaryDir dir;   // a unique folder per run, removed afterwards
    // Rounds of the report and its floor in turn, so a machine busy with other work weighs
    // on both alike; each figure is its median. Memory: the peak after the first report.
    constexpr int kRounds = 3;
    std::vector<double> prepare, exportMs, floor;
    BareTerceroResult bare;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        report.PrepareReport();
        prepare.push_back(MsSince(t));
        f.pages = report.PreparedPages().PageCount();
        t.restart();
        pdf.Export(report.PreparedPages(), dir.filePath(QStringLiteral("tercero.pdf")));
        exportMs.push_back(MsSince(t));
        if (round == 0)
            f.reportMb = PeakMb() - baseMb;
        report.PreparedPages().Clear();

        // The floor: the same rows drawn into the same pages by a bare QPdfWriter program.
        bare = BareTerceroPdf(lines, QStringLiteral("Industrias Andinas S.A."), QStringLiteral("800001235"),
                              dir.filePath(QStringLiteral("bare.pdf")));
        floor.push_back(bare.ms);
    }
    f.prepareMs = Median(prepare);
    f.exportMs = Median(exportMs);
    f.floorMs = Median(floor);
    plainbench::PrintResult({double(f.lines), double(f.pages), f.prepareMs, f.exportMs, f.floorMs, f.rowsMb, f.reportMb,
                             double(bare.pages)});
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return plainbench::Main(argc, argv, runOne, [] {
        std::printf("frxRNmTercero prepared and exported, beside a bare QPdfWriter program drawing the same pages\n");
        std::printf("%8s %6s | %9s %8s %9s %8s | %9s %8s | %6s | %8s %8s %6s\n", "lines", "pages", "prepare", "export",
                    "total", "ms/page", "floor", "ms/page", "ratio", "peak MB", "rows MB", "ratio");
        std::fflush(stdout);
        std::vector<Figures> all;
        for (int n : {1000, 10000, 100000}) {
            const std::vector<double> v = plainbench::RunChild(n);
            const Figures f{int(v[0]), int(v[1]), v[2], v[3], v[4], v[5], v[6]};
            const double total = f.prepareMs + f.exportMs;
            std::printf("%8d %6d | %9.0f %8.0f %9.0f %8.3f | %9.0f %8.3f | %6.2f | %8.1f %8.1f %6.2f\n", f.lines,
                        f.pages, f.prepareMs, f.exportMs, total, total / f.pages, f.floorMs, f.floorMs / f.pages,
                        f.floorMs / total, f.reportMb, f.rowsMb, f.reportMb / f.rowsMb);
            std::fflush(stdout);
            all.push_back(f);
        }
        const Figures& big = all[2];
        const Figures& mid = all[1];
        const double bigPerPage = (big.prepareMs + big.exportMs) / big.pages;
        const double midPerPage = (mid.prepareMs + mid.exportMs) / mid.pages;
        std::printf("goal report speed     100,000 lines: bare %.0f ms / ours %.0f ms = %.2f (goal >= 0.80)\n",
                    big.floorMs, big.prepareMs + big.exportMs, big.floorMs / (big.prepareMs + big.exportMs));
        std::printf("goal report memory    100,000 lines: peak %.1f MB / rows %.1f MB = %.2f (goal <= 1.50)\n",
                    big.reportMb, big.rowsMb, big.reportMb / big.rowsMb);
        std::printf("goal time per page    100,000 lines %.3f ms / 10,000 lines %.3f ms = %.2f (goal <= 1.10)\n",
                    bigPerPage, midPerPage, bigPerPage / midPerPage);
        return 0;
    });
}
