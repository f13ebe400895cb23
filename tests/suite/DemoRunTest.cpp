// The demo run on a small database: both paths end in a PDF whose text carries the company and
// the totals that the database itself gives; a failing step stops the run with its reason.
#include "ServerTestSupport.h"

#include "rtl/FormatFloat.h"
#include "suite/demo/TDemoReportModule.h"
#include "suite/demo/TDemoRun.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << p.errorString().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Columns come out as runs of blanks; one blank is enough to look for phrases.
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

QString money(double value)
{
    return FormatFloat(QString::fromLatin1(TDemoReportModule::MoneyMask), value);
}

TDemoOptions smallRun(const QString& name)
{
    TDemoOptions o;
    o.OutDir = testsupport::freshDir(name);
    o.Companies = 2;
    o.Lines = 500;
    o.DaemonProgram = QStringLiteral(VELMOR_SERVER_EXE);
    return o;
}

TEST(DemoRun, BothPathsWriteTheReportWithTheDatabasesTotals)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QStringList log;
    TDemoRun run(smallRun(QStringLiteral("DemoRun.BothPaths")), [&](const QString& line) { log << line; });
    const std::vector<TDemoPathResult> results = run.Run();
    ASSERT_EQ(results.size(), 2u);

    // The sums of company 1, read straight from the file the generator wrote.
    const TServerConfig config = TServerConfig::Current();
    const auto sum = [&](const char* nature) {
        TServerDatabase db(config);
        QSqlQuery q = db.Exec(QStringLiteral("SELECT SUM(VAL_TRAN) FROM NM_SAPMC WHERE COD_EMPR = 1 AND NAT_TRAN = '%1'")
                                  .arg(QLatin1String(nature)));
        return q.next() ? q.value(0).toDouble() : -1.0;
    };
    const int lines = servertest::count(config, QStringLiteral("SELECT COUNT(*) FROM NM_SAPMC WHERE COD_EMPR = 1"));
    ASSERT_GT(lines, 0);
    const QString debit = money(sum("D")), credit = money(sum("C"));

    for (const TDemoPathResult& r : results) {
        SCOPED_TRACE(r.Path.toStdString());
        EXPECT_EQ(r.Lines, lines);
        EXPECT_TRUE(QImage(r.PngFile).width() > 0) << r.PngFile.toStdString();
        const QString text = pdfText(r.PdfFile);
        EXPECT_TRUE(text.contains(QStringLiteral("Industrias Andinas S.A."))) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Total general (%1 líneas) %2 %3").arg(lines).arg(debit, credit)))
            << debit.toStdString() << " " << credit.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Usuario: DEMO Programa: VNmZalpo")));
    }
    EXPECT_NE(results[0].PdfFile, results[1].PdfFile);
    // The password is read for the login, never told.
    QFile f(TServerConfig::Current().Database + QStringLiteral(".password"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString password = QString::fromUtf8(f.readAll()).trimmed();
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(password));
}

TEST(DemoRun, AWrongPasswordStopsTheRunAtTheMenuLoginWithTheServersReason)
{
    TDemoOptions o = smallRun(QStringLiteral("DemoRun.WrongPassword"));
    o.TcpPath = false;
    TDemoRun(o).PrepareDatabase();
    QFile f(o.OutDir + QStringLiteral("/vnmzalpo.db.password"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not the password\n");
    f.close();
    try {
        // The same options reuse the database, and with it the (now wrong) password file.
        TDemoRun(o).Run();
        FAIL() << "the run went on with a wrong password";
    } catch (const EDemoError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Step 2 (host menu login): the server refused user DEMO: "
                                              "Usuario o contraseña incorrectos"));
    }
    EXPECT_FALSE(QFile::exists(o.OutDir + QStringLiteral("/reporte-cuentas.pdf")));
}

} // namespace
