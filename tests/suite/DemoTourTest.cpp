// The demo tour (suite/host/tours/demo.tour) as `make run` runs it: velmor-host with the module
// library on a small demo database, in-process and through the vnmzalpo-server daemon. Each of
// the six PDFs carries the totals that SQL computes on the database for the tour's selection
// (company 2, June 2026), and the daemon's PDFs read the same as the in-process ones.
#include "ServerTestSupport.h"

#include "rtl/FormatFloat.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kSelection = QStringLiteral("COD_EMPR = 2 AND FEC_PROC >= '2026-06-01' AND FEC_PROC < '2026-07-01'");
const QStringList kReports{QStringLiteral("1-relacion-por-cuenta"), QStringLiteral("2-por-centro-de-costo"),
                           QStringLiteral("3-total-por-cuenta"),    QStringLiteral("4-por-concepto"),
                           QStringLiteral("5-por-entidad"),         QStringLiteral("6-por-tercero")};

QString money(double value)
{
    return FormatFloat(QStringLiteral("$ #,##0.00;(#,##0.00)"), value);
}

// The PDF's text with runs of blanks made one, so phrases can be looked for.
QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << p.errorString().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The text without what changes from one run to the next (the time of preparation).
QString withoutClock(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("(Fecha|Hora): [^\\n]*")));
}

struct TSums {
    double debit = 0, credit = 0;
    int lines = 0;
};

class DemoTourTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        TVNmZalpoServer::EnsureRegistered();
        // A small demo: three companies, a few thousand lines, every report's paths.
        m_config = servertest::freshServer(3, 3000);
        m_dir = QFileInfo(m_config.Database).absolutePath();
        m_passwordFile = QDir(m_dir).filePath(QStringLiteral("clave.txt"));
        QFile p(m_passwordFile);
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        p.write(servertest::kPassword.toUtf8() + '\n');
    }
    void TearDown() override
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000))
                m_daemon.kill();
        }
    }

    // Runs the tour into out/<name>; returns the program's output. where: --db or --server.
    QString tour(const QString& name, const QStringList& where)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(m_dir).filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("VELMOR_DRIVE_C"), QDir(m_dir).filePath(QStringLiteral("c")));
        QProcess host;
        host.setProcessEnvironment(env);
        host.setProgram(QStringLiteral(VELMOR_HOST_EXE));
        host.setArguments(QStringList{QStringLiteral("--user"), QStringLiteral("DEMO"), QStringLiteral("--password-file"), m_passwordFile,
                                      QStringLiteral("--module"), QStringLiteral(VELMOR_MODULE_FILE), QStringLiteral("--script"),
                                      QStringLiteral(VELMOR_DEMO_TOUR), QStringLiteral("--out"), out(name)}
                          + where);
        host.start();
        EXPECT_TRUE(host.waitForFinished(110000));
        const QString output = QString::fromLocal8Bit(host.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
        EXPECT_EQ(host.exitCode(), 0) << output.toStdString() << errors.toStdString();
        // A normal run prints nothing but its own lines: no warning of Qt's.
        EXPECT_EQ(errors, QString());
        return output;
    }
    QString out(const QString& name) const { return QDir(m_dir).filePath(QStringLiteral("out/") + name); }

    QString startDaemon()
    {
        m_daemon.setProgram(QStringLiteral(VELMOR_SERVER_EXE));
        m_daemon.setArguments({QStringLiteral("--db"), m_config.Database, QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("--port"), QStringLiteral("0")});
        m_daemon.start();
        EXPECT_TRUE(m_daemon.waitForStarted(10000));
        QString line;
        const QDeadlineTimer deadline(20000);
        while (!line.contains(QLatin1String("listening on")) && !deadline.hasExpired())
            if (m_daemon.canReadLine() || m_daemon.waitForReadyRead(int(deadline.remainingTime())))
                line = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
        EXPECT_TRUE(line.contains(QLatin1String("listening on"))) << line.toStdString();
        return QStringLiteral("127.0.0.1:%1").arg(line.section(QLatin1Char(':'), -1));
    }

    // Debit and credit sums and the number of rows of a query over the lines; debitOrOther:
    // every nature that is not "D" is a credit, else only "C" is.
    TSums sums(const QString& from, bool debitOrOther) const
    {
        TServerDatabase db(m_config);
        QSqlQuery q = db.Exec(QStringLiteral("SELECT SUM(CASE WHEN NAT_TRAN = 'D' THEN VAL_TRAN ELSE 0 END),"
                                             " SUM(CASE WHEN %1 THEN VAL_TRAN ELSE 0 END), COUNT(*) FROM %2")
                                  .arg(debitOrOther ? QStringLiteral("NAT_TRAN <> 'D'") : QStringLiteral("NAT_TRAN = 'C'"), from));
        EXPECT_TRUE(q.next());
        return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toInt()};
    }
    // The grouped lines of one accounting type, as the concept and entity reports read them.
    static QString grouped(const QString& type)
    {
        return QStringLiteral("(SELECT DISTINCT COD_EMPR, FEC_PROC, COD_CONC, TIP_REGI, CLA_CONT, COD_CUEN, COD_CCOS, COD_UNEG,"
                              " TIP_CONT, TIP_MANO, NIT_TERC, VAL_TRAN, NAT_TRAN, OBS_ERVA FROM NM_SAPMC WHERE %1 AND TIP_CONT = '%2')")
            .arg(kSelection, type);
    }

    TServerConfig m_config;
    QString m_dir, m_passwordFile;
    QProcess m_daemon;
};

TEST_F(DemoTourTest, EachReportsPdfCarriesTheTotalsSqlComputesForTheSelection)
{
    const QString log = tour(QStringLiteral("local"), {QStringLiteral("--db"), m_config.Database});
    const QString lines = QStringLiteral("NM_SAPMC WHERE ") + kSelection;
    const TSums all = sums(lines, true), payroll = sums(grouped(QStringLiteral("N")), false),
                social = sums(grouped(QStringLiteral("S")), false);
    ASSERT_GT(all.lines, 50);
    ASSERT_GT(payroll.lines, 0);
    ASSERT_GT(social.lines, 0);
    // Payroll postings balance: what the reports total on each side is the same.
    EXPECT_EQ(money(all.debit), money(all.credit));

    std::map<QString, QString> text;
    for (const QString& r : kReports) {
        SCOPED_TRACE(r.toStdString());
        text[r] = pdfText(QDir(out(QStringLiteral("local"))).filePath(r + QStringLiteral(".pdf")));
        EXPECT_TRUE(text[r].contains(QStringLiteral("Comercializadora del Valle Ltda."))) << text[r].left(300).toStdString();
        EXPECT_TRUE(text[r].contains(QStringLiteral("Usuario: DEMO")));
        const QImage page(QDir(out(QStringLiteral("local"))).filePath(r + QStringLiteral(".png")));
        EXPECT_GT(page.width(), 700);
    }
    const auto total = [](const QString& label, const TSums& s) {
        return QStringLiteral("%1 %2 %3").arg(label, money(s.debit), money(s.credit));
    };
    const auto count = [](const TSums& s) { return QStringLiteral("Número de Registros de Detalle: %1").arg(s.lines); };
    for (const auto& [report, label, s] : {std::tuple{kReports[0], QStringLiteral("TOTAL"), all},
                                           std::tuple{kReports[1], QStringLiteral("TOTAL :"), all},
                                           std::tuple{kReports[3], QStringLiteral("TOTAL:"), payroll},
                                           std::tuple{kReports[4], QStringLiteral("TOTAL:"), social},
                                           std::tuple{kReports[5], QStringLiteral("TOTAL:"), all}}) {
        SCOPED_TRACE(report.toStdString());
        EXPECT_TRUE(text[report].contains(total(label, s))) << total(label, s).toStdString();
        EXPECT_TRUE(text[report].contains(count(s)));
        // The run tells the totals it printed.
        EXPECT_TRUE(log.contains(QStringLiteral("printed: %1 | %2").arg(total(label, s), count(s)))) << log.toStdString();
    }
    // The totals by account print no grand total: each account's line carries its sums.
    EXPECT_TRUE(text[kReports[2]].contains(count(all)));
    TServerDatabase db(m_config);
    QSqlQuery q = db.Exec(QStringLiteral("SELECT m.COD_CUEN, SUM(CASE WHEN NAT_TRAN = 'D' THEN VAL_TRAN ELSE 0 END),"
                                         " SUM(CASE WHEN NAT_TRAN = 'C' THEN VAL_TRAN ELSE 0 END) FROM NM_SAPMC m WHERE %1"
                                         " GROUP BY m.COD_CUEN ORDER BY m.COD_CUEN").arg(kSelection));
    int accounts = 0;
    while (q.next()) {
        ++accounts;
        const QRegularExpression row(QStringLiteral("\\n%1 [^\\n]* %2 %3\\n")
                                         .arg(QRegularExpression::escape(q.value(0).toString().trimmed()),
                                              QRegularExpression::escape(money(q.value(1).toDouble())),
                                              QRegularExpression::escape(money(q.value(2).toDouble()))));
        EXPECT_TRUE(row.match(text[kReports[2]]).hasMatch()) << row.pattern().toStdString();
    }
    EXPECT_GT(accounts, 5);
    // The screenshots of the parameter window and of the chooser.
    EXPECT_GE(QImage(QDir(out(QStringLiteral("local"))).filePath(QStringLiteral("parametros.png"))).width(), 1000);
    EXPECT_EQ(QImage(QDir(out(QStringLiteral("local"))).filePath(QStringLiteral("selector.png"))).size(), QSize(249, 306));
    EXPECT_TRUE(log.contains(QStringLiteral("files written (14):")));
    EXPECT_FALSE(log.contains(servertest::kPassword));
}

TEST_F(DemoTourTest, ThroughTheDaemonThePdfsReadAsInProcess)
{
    tour(QStringLiteral("local"), {QStringLiteral("--db"), m_config.Database});
    const QString at = startDaemon();
    const QString log = tour(QStringLiteral("daemon"), {QStringLiteral("--server"), at});
    EXPECT_TRUE(log.contains(QStringLiteral("logged in at %1").arg(at))) << log.toStdString();
    for (const QString& r : kReports) {
        SCOPED_TRACE(r.toStdString());
        const QString local = pdfText(QDir(out(QStringLiteral("local"))).filePath(r + QStringLiteral(".pdf")));
        const QString remote = pdfText(QDir(out(QStringLiteral("daemon"))).filePath(r + QStringLiteral(".pdf")));
        EXPECT_GT(local.size(), 500);
        EXPECT_EQ(withoutClock(remote), withoutClock(local));
    }
}

} // namespace
