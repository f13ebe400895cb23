// The host's scripts: parsing, the runner against a real load, and the velmor-host program.
#include "HostTestSupport.h"
#include "suite/host/HostErrors.h"
#include "suite/host/THostScript.h"
#include "suite/host/THostScriptRunner.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

using hosttest::HostTest;

// One script the parser must refuse, with the complete message it must give, which starts with the
// number of the offending line. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores and must differ from the other rows.
struct TBadScript {
    const char* name;
    QString text;
    QString error;
};

class BadScriptTest : public ::testing::TestWithParam<TBadScript> {};

// The whole message is compared, so a change in the parser's wording needs the same change in the
// rows. An exception of another type is not caught here and fails the test too.
TEST_P(BadScriptTest, NamesTheLineAndWhy)
{
    try {
        ParseHostScript(GetParam().text);
        ADD_FAILURE() << "parsed";
    } catch (const EHostError& e) {
        EXPECT_EQ(e.Message(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BadScriptTest,
    ::testing::Values(TBadScript{"UnknownStep", QStringLiteral("load\n\n  jump 3\n"), QStringLiteral("3: unknown step \"jump\"")},
                      TBadScript{"UnclosedQuote", QStringLiteral("# c\nexpect FrmNmTovex \"abc"), QStringLiteral("2: a double quote is not closed")},
                      TBadScript{"TooFewWords", QStringLiteral("resize 800"), QStringLiteral("1: resize takes 2 word(s), not 1")},
                      TBadScript{"TooManyWords", QStringLiteral("qbe a = 1 2 3"), QStringLiteral("1: qbe takes 3 to 4 word(s), not 5")},
                      TBadScript{"ChooseWithoutButton", QStringLiteral("choose RdoGrpOpciones 1"), QStringLiteral("1: choose takes 3 word(s), not 2")},
                      TBadScript{"PdfWithThreeFiles", QStringLiteral("pdf a.pdf a.png b.png"), QStringLiteral("1: pdf takes 1 to 2 word(s), not 3")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostScript, ReadsWordsQuotesAndComments)
{
    const auto steps = ParseHostScript(QStringLiteral("# setup\nLOAD\nexpect FrmNmTovex Caption \"a  b\" # why\n\nscreenshot \"x y.png\" module\n"));
    // An assertion rather than an expectation, because the checks below index the steps.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].Line, 2);
    EXPECT_EQ(steps[0].Command, QStringLiteral("load"));
    EXPECT_EQ(steps[1].Line, 3);
    EXPECT_EQ(steps[1].Args, (QStringList{QStringLiteral("FrmNmTovex"), QStringLiteral("Caption"), QStringLiteral("a  b")}));
    EXPECT_EQ(steps[2].Args, (QStringList{QStringLiteral("x y.png"), QStringLiteral("module")}));
}

// One script that parses but fails while running. The line is the one the runner blames, which is
// not always where the mistake was written: see the rows where a press fails over an answer given
// one line earlier.
struct TFailingRun {
    const char* name;
    QString script;
    int line;
    QString failure;
};

// WithParamInterface adds only the parameter. TestWithParam would bring a second testing::Test
// base beside the one HostTest already has.
class FailingRunTest : public HostTest, public ::testing::WithParamInterface<TFailingRun> {};

TEST_P(FailingRunTest, EndsAtTheFailingStepWithItsLine)
{
    THost& h = host();
    // The runner gets the script as text, and "s.txt" is just the label that opens its messages.
    // Relative file names in a script resolve against m_dir.
    THostScriptRunner runner(h, m_dir, [this](const QString& l) { m_log << l; });
    EXPECT_EQ(runner.Run(GetParam().script, QStringLiteral("s.txt")), 1);
    EXPECT_EQ(runner.FailedLine(), GetParam().line);
    EXPECT_EQ(runner.FailureMessage(), GetParam().failure);
    // The failure must also be the last thing logged, so nothing may be reported after it, not
    // even a list of files.
    EXPECT_EQ(m_log.last(), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailingRunTest,
    ::testing::Values(
        TFailingRun{"MissingComponent", QStringLiteral("load\nresize 640 480\npress BotonQueNoExiste\nunload\n"), 3,
                    QStringLiteral("s.txt:3: press: failed: the window FrmNmTovex (TFrmNmTovex) has no component BotonQueNoExiste")},
        TFailingRun{"NothingLoaded", QStringLiteral("# nothing yet\npress BitBtnImprimir\n"), 2,
                    QStringLiteral("s.txt:2: press: failed: no module window is loaded")},
        TFailingRun{"WrongText", QStringLiteral("load\nexpect FrmNmTovex Caption Otro\n"), 2,
                    QStringLiteral("s.txt:2: expect: failed: FrmNmTovex.Caption is \"GESTION ADMON. REC. HUMANOS - Nómina - "
                                   "Reporte Movimiento Contable\", not \"Otro\"")},
        TFailingRun{"BadSize", QStringLiteral("load\nresize ancho 480\n"), 2,
                    QStringLiteral("s.txt:2: resize: failed: resize takes a width and a height in pixels, not \"ancho 480\"")},
        TFailingRun{"UnloadTwice", QStringLiteral("load\nunload\nunload\n"), 3, QStringLiteral("s.txt:3: unload: failed: the module is not loaded")},
        TFailingRun{"AnswerNobodyTook", QStringLiteral("load\nanswer ok\nunload\n"), 2,
                    QStringLiteral("s.txt:2: answer: failed: no modal window opened to take it")},
        // The chooser is closed unanswered (Cancelar) when the item or the button is not there.
        TFailingRun{"ChooseAnItemTheChooserLacks", QStringLiteral("load\nchoose RdoGrpOpciones \"Por Mes\" BitBtnAceptar\npress BitBtnPrelimin\n"), 3,
                    QStringLiteral("s.txt:3: press: failed: the choose given at line 2 did not fit the window FrmMenu (TFrmMenu) \"Imputación Contable\": "
                                   "RdoGrpOpciones has no item Por Mes (items: Relación Por Cuenta, Por Centro de Costo, Total Por Cuenta, "
                                   "Por Concepto, Por Entidad, Por Tercero)")},
        TFailingRun{"ChooseAnItemPastTheLast", QStringLiteral("load\nchoose RdoGrpOpciones 6 BitBtnAceptar\npress BitBtnImprimir\n"), 3,
                    QStringLiteral("s.txt:3: press: failed: the choose given at line 2 did not fit the window FrmMenu (TFrmMenu) \"Imputación Contable\": "
                                   "RdoGrpOpciones has no item 6 (items: Relación Por Cuenta, Por Centro de Costo, Total Por Cuenta, "
                                   "Por Concepto, Por Entidad, Por Tercero)")},
        TFailingRun{"ChooseWithoutTheButton", QStringLiteral("load\nchoose RdoGrpOpciones 0 BtnAceptar\npress BitBtnPrelimin\n"), 3,
                    QStringLiteral("s.txt:3: press: failed: the choose given at line 2 did not fit the window FrmMenu (TFrmMenu) \"Imputación Contable\": "
                                   "it has no button BtnAceptar")},
        // A pdf answer given to the chooser: it is no preview.
        TFailingRun{"PdfForTheChooser", QStringLiteral("load\npdf x.pdf x.png\npress BitBtnPrelimin\n"), 3,
                    QStringLiteral("s.txt:3: press: failed: the pdf given at line 2 did not fit the window FrmMenu (TFrmMenu) \"Imputación Contable\": "
                                   "it is not a report preview")},
        TFailingRun{"ModalScreenshotWithNoWindow", QStringLiteral("load\nmodal-screenshot x.png\nunload\n"), 2,
                    QStringLiteral("s.txt:2: modal-screenshot: failed: no modal window opened to take it")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, AScriptLoadsResizesUnloadsAndLoadsAgain)
{
    THost& h = host();
    THostScriptRunner runner(h, m_dir, [this](const QString& l) { m_log << l; });
    // The second load and unload show that the module can come back after being unloaded in the
    // same host. The screenshot goes to a subfolder, and its word "module" picks the module's
    // window.
    const QString script = QStringLiteral("load\nresize 640 480\nexpect FrmNmTovex Constraints.MaxHeight 462\n"
                                          "screenshot shots/a.png module\nunload\nload\nunload\n");
    EXPECT_EQ(runner.Run(script, QStringLiteral("s.txt")), 0) << runner.FailureMessage().toStdString();
    EXPECT_EQ(runner.FailedLine(), 0);
    // The script gives width then height (640 480), while CambiarTamano takes the height first.
    EXPECT_TRUE(m_log.contains(QStringLiteral("CambiarTamano(480, 640)")));
    // Two rounds of load and unload must leave exactly two such lines: a round that logs none, or
    // logs twice, fails here.
    EXPECT_EQ(m_log.filter(QStringLiteral("library ")).size(), 2);
    QImage shot(QDir(m_dir).filePath(QStringLiteral("shots/a.png")));
    ASSERT_FALSE(shot.isNull());
    // The window's own size (its resource's constraints) as the step logged it.
    EXPECT_TRUE(m_log.contains(QStringLiteral("  screenshot %1 (%2x%3)").arg(QDir(m_dir).filePath(QStringLiteral("shots/a.png"))).arg(shot.width()).arg(shot.height())));
    EXPECT_TRUE(m_log.contains(QStringLiteral("script s.txt: every step passed")));
    // The run ends by listing what it wrote.
    EXPECT_EQ(m_log.mid(m_log.size() - 2), (QStringList{QStringLiteral("files written (1):"), QStringLiteral("  ") + QDir(m_dir).filePath(QStringLiteral("shots/a.png"))}));
}

// The velmor-host program on a script, with the demo's password file and a registry of the test.
class HostProgramTest : public HostTest {
protected:
    // Writes the script and password files, runs the program to its end and keeps its standard
    // output in m_out. Standard error is left unread for the caller. The returned process belongs
    // to the fixture and is valid until the next call, which replaces it. The extra arguments must
    // name the database or the server, since the fixed ones do not.
    QProcess* run(const QString& script, QStringList extra = {})
    {
        const QString scriptFile = QDir(m_dir).filePath(QStringLiteral("run.txt"));
        QFile s(scriptFile);
        EXPECT_TRUE(s.open(QIODevice::WriteOnly));
        s.write(script.toUtf8());
        // Closing flushes the buffered text, so the program finds the complete script when it
        // starts.
        s.close();
        const QString passwordFile = QDir(m_dir).filePath(QStringLiteral("clave.txt"));
        QFile p(passwordFile);
        EXPECT_TRUE(p.open(QIODevice::WriteOnly));
        // Access is narrowed to the owner before the password is written, not after.
        p.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        p.write(servertest::kPassword.toUtf8() + '\n');
        p.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the windows be built and captured on a machine without a
        // display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QDir(m_dir).filePath(QStringLiteral("data")));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        m_process->setProgram(QStringLiteral(VELMOR_HOST_EXE));
        m_process->setArguments(QStringList{QStringLiteral("--user"), QStringLiteral("DEMO"), QStringLiteral("--password-file"), passwordFile,
                                            QStringLiteral("--module"), hosttest::kModule, QStringLiteral("--size"), QStringLiteral("800x600"),
                                            QStringLiteral("--script"), scriptFile}
                                + extra);
        m_process->start();
        // A timeout is recorded without leaving the function, so the caller can still show
        // whatever output there was.
        EXPECT_TRUE(m_process->waitForFinished(120000));
        m_out = QString::fromLocal8Bit(m_process->readAllStandardOutput());
        return m_process.get();
    }
    std::unique_ptr<QProcess> m_process;
    QString m_out;
};

TEST_F(HostProgramTest, ARunSavesAScreenshotOfTheHostWindowWithTheModuleInIt)
{
    // Without the word "module" the step captures the host's window. No --out is given, and the
    // picture is expected under the script's own folder.
    QProcess* p = run(QStringLiteral("load\nscreenshot out/ventana.png\nunload\n"), {QStringLiteral("--db"), m_config.Database});
    EXPECT_EQ(p->exitCode(), 0) << m_out.toStdString() << p->readAllStandardError().toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("run.txt:1: load")));
    // The fixed --size 800x600 is width by height, and arrives as height 600, width 800.
    EXPECT_TRUE(m_out.contains(QStringLiteral("velmor-host: CambiarTamano(600, 800)")));
    EXPECT_TRUE(m_out.contains(QStringLiteral("run.txt: every step passed")));
    EXPECT_FALSE(m_out.contains(servertest::kPassword));
    QImage shot(QDir(m_dir).filePath(QStringLiteral("out/ventana.png")));
    ASSERT_FALSE(shot.isNull());
    // The module was given 800 by 600, and the host window around it may be larger, hence lower
    // bounds instead of an exact size.
    EXPECT_GE(shot.width(), 800);
    EXPECT_GE(shot.height(), 600);
}

TEST_F(HostProgramTest, AFailingStepEndsTheProgramWithItsLineAndExitCodeOne)
{
    QProcess* p = run(QStringLiteral("load\n# next\npress NoHay\nscreenshot nunca.png\n"), {QStringLiteral("--db"), m_config.Database});
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_TRUE(m_out.contains(QStringLiteral("run.txt:3: press: failed: the window FrmNmTovex (TFrmNmTovex) has no component NoHay")))
        << m_out.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(m_dir).filePath(QStringLiteral("nunca.png"))));
}

TEST_F(HostProgramTest, AWrongPasswordStopsBeforeTheScriptWithExitCodeTwo)
{
    const QString other = QDir(m_dir).filePath(QStringLiteral("otra.txt"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es la clave\n");
    f.close();
    // This --password-file comes after the one that run() passes, and the test relies on the later
    // one winning.
    QProcess* p = run(QStringLiteral("load\n"), {QStringLiteral("--db"), m_config.Database, QStringLiteral("--password-file"), other});
    // Code 2 tells a refused login from a failed step, which gives 1. The reason is on standard
    // error, whereas step failures are read from standard output.
    EXPECT_EQ(p->exitCode(), 2);
    EXPECT_TRUE(QString::fromLocal8Bit(p->readAllStandardError()).contains(QStringLiteral("the server refused the login of user DEMO: Usuario o contraseña incorrectos")));
}

TEST_F(HostProgramTest, RunsAgainstTheDaemon)
{
    QProcess daemon;
    daemon.setProgram(QStringLiteral(VELMOR_SERVER_EXE));
    // Port 0 lets the system pick a free port, so parallel runs do not collide. The number chosen
    // is known only from the line the daemon prints.
    daemon.setArguments({QStringLiteral("--db"), m_config.Database, QStringLiteral("--listen"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                         QStringLiteral("0")});
    daemon.start();
    ASSERT_TRUE(daemon.waitForStarted(10000));
    QString line;
    const QDeadlineTimer deadline(20000);
    while (!line.contains(QLatin1String("listening on")) && !deadline.hasExpired()) {
        // Lines already buffered are taken first, because waiting would block for new data. One
        // deadline of 20 seconds covers the whole loop, however many other lines come before.
        if (daemon.canReadLine() || daemon.waitForReadyRead(int(deadline.remainingTime())))
            line = QString::fromLocal8Bit(daemon.readLine()).trimmed();
    }
    ASSERT_TRUE(line.contains(QLatin1String("listening on"))) << line.toStdString();
    const QString at = QStringLiteral("127.0.0.1:%1").arg(line.section(QLatin1Char(':'), -1));
    QProcess* p = run(QStringLiteral("load\nresize 700 500\nunload\n"), {QStringLiteral("--server"), at});
    // The daemon is stopped before the checks, as run() has already collected the program's
    // output.
    daemon.terminate();
    daemon.waitForFinished(10000);
    EXPECT_EQ(p->exitCode(), 0) << m_out.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("logged in at %1").arg(at))) << m_out.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("CambiarTamano(500, 700)")));
}

} // namespace
