// Prepares and exports reports of 1,000, 10,000 and 100,000 records and prints time, time
// per page and peak memory for each. Each size runs in a child process of its own, so the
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
#include "rtl/Exception.h"
#include "vcl/TFont.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <cstdio>

namespace {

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

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int runOne(int records)
{
    TComponent root(nullptr);
    TReportTable lines({QStringLiteral("COD_CCOS"), QStringLiteral("COD_CUEN"), QStringLiteral("DtfNmbCuenta"),
                        QStringLiteral("VAL_TRAN"), QStringLiteral("NAT_TRAN")});
    for (int i = 0; i < records; ++i)
        lines.AppendRow({Variant(QStringLiteral("CC%1").arg(i / 40, 4, 10, QLatin1Char('0'))),
                         Variant(QStringLiteral("51%1").arg(i % 97, 4, 10, QLatin1Char('0'))),
                         Variant(QStringLiteral("Cuenta de gastos número %1").arg(i % 97)),
                         Variant(1000.0 + i % 1000), Variant(i % 3 ? "D" : "C")});
    const double dataMb = double(peakKb()) / 1024.0;   // the records alone, before any report work
    TReportTable company({QStringLiteral("NOM_EMPR"), QStringLiteral("NIT_EMPR"), QStringLiteral("BMP_REPO")});
    company.AppendRow({Variant("Empresa de Prueba S.A."), Variant(900123456.0), Variant::FromBytes(logo())});

    auto* movto = new TfrxDBDataset(&root);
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
    value->Highlight()->SetCondition(QStringLiteral("(<LINE> MOD 2)<>0"));
    value->Highlight()->SetColor(0xE9E9E9);
    memo(&root, master, 470, 0, 40, QStringLiteral("[QryNmMovto.\"NAT_TRAN\"]"));

    auto* footer = new TfrxGroupFooter(&root);
    footer->SetName(QStringLiteral("GroupFooter1"));
    footer->SetParent(page);
    footer->SetTop(400);
    footer->SetHeight(20);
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
    pageFooter->SetHeight(15.11812);
    memo(&root, pageFooter, 0, 0, 300, QStringLiteral("VelmoR: VNmZalpo   Usuario: ADMIN"));

    QElapsedTimer timer;
    timer.start();
    report->PrepareReport();
    const double prepareMs = double(timer.nsecsElapsed()) / 1e6;
    const int pages = report->PreparedPages().PageCount();

    QTemporaryDir dir;
    TfrxPDFExport pdf(&root);
    const QString file = dir.filePath(QStringLiteral("bench.pdf"));
    timer.restart();
    pdf.Export(report->PreparedPages(), file);
    const double exportMs = double(timer.nsecsElapsed()) / 1e6;
    const double mb = double(QFileInfo(file).size()) / (1024.0 * 1024.0);

    std::printf("%9d %7d %10.0f %9.3f %10.0f %9.3f %8.2f %9.1f %9.1f\n", records, pages, prepareMs, prepareMs / pages,
                exportMs, exportMs / pages, mb, dataMb, double(peakKb()) / 1024.0);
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
        std::printf("%9s %7s %10s %9s %10s %9s %8s %9s %9s\n", "records", "pages", "prepare", "ms/page", "pdf",
                    "ms/page", "pdf MB", "data MB", "peak MB");
        std::fflush(stdout);
        for (int records : {1000, 10000, 100000}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QString::number(records)});
            child.waitForFinished(-1);
            if (child.exitCode() != 0)
                return child.exitCode();
        }
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
