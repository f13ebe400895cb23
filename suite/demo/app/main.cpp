// velmor-demo: the headless end-to-end run behind `make run`.
//
//   velmor-demo [--out DIR] [--companies N] [--lines N] [--seed S] [--fresh] [--no-tcp]
//               [--server PROGRAM]
//
// DIR defaults to demo-out in the build folder (the folder above this program's bin/). The TCP
// path starts the vnmzalpo-server found beside this program unless --server names another.
#include "rtl/Exception.h"
#include "suite/demo/TDemoRun.h"
#include "suite/server/ServerCommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

// Parses the options into a TDemoOptions and hands it to TDemoRun. An Exception raised inside the
// try block ends as one line on stderr and exit code 1, and a full run returns 0.
int main(int argc, char** argv)
{
    // Headless: the report is laid out and rendered without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmor-demo"));
    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("The Velmor demo run: demo data, session, posting lines and the report by account."));
    cl.addHelpOption();
    cl.addOption({QStringLiteral("out"), QStringLiteral("Output folder (<build>/demo-out)."), QStringLiteral("dir")});
    // The defaults in these help texts are typed by hand. The values in force come from
    // TDemoOptions, so change both together.
    cl.addOption({QStringLiteral("companies"), QStringLiteral("Companies in the demo data (3)."), QStringLiteral("n")});
    cl.addOption({QStringLiteral("lines"), QStringLiteral("Posting lines over all companies (20000)."), QStringLiteral("n")});
    cl.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the demo data (1)."), QStringLiteral("s")});
    cl.addOption({QStringLiteral("fresh"), QStringLiteral("Regenerate the database even when it matches the options.")});
    cl.addOption({QStringLiteral("no-tcp"), QStringLiteral("Skip the run over the daemon.")});
    cl.addOption({QStringLiteral("server"), QStringLiteral("The vnmzalpo-server program for the TCP run."), QStringLiteral("program")});
    // Prints help or a parse error and exits the process by itself, so neither case reaches the
    // catch below.
    cl.process(app);

    try {
        TDemoOptions o;
        const QString bin = QCoreApplication::applicationDirPath();
        o.OutDir = cl.isSet(QStringLiteral("out")) ? cl.value(QStringLiteral("out")) : QDir(bin).filePath(QStringLiteral("../demo-out"));
        // With the program in /build/bin the default /build/bin/../demo-out becomes
        // /build/demo-out. A relative --out is taken from the current directory.
        o.OutDir = QDir::cleanPath(QDir(o.OutDir).absolutePath());
        o.Companies = WholeNumberOption(cl, QStringLiteral("companies"), o.Companies);
        o.Lines = WholeNumberOption(cl, QStringLiteral("lines"), o.Lines);
        if (cl.isSet(QStringLiteral("seed"))) {
            bool ok = false;
            // The seed is an unsigned 64-bit number: 0 is accepted, while "-1", "abc" or a value
            // above 18446744073709551615 clears ok and is refused.
            o.Seed = cl.value(QStringLiteral("seed")).toULongLong(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("--seed: \"%1\" is not a number").arg(cl.value(QStringLiteral("seed"))));
        }
        o.Fresh = cl.isSet(QStringLiteral("fresh"));
        o.TcpPath = !cl.isSet(QStringLiteral("no-tcp"));
        if (cl.isSet(QStringLiteral("server"))) {
            o.DaemonProgram = cl.value(QStringLiteral("server"));
            // An explicitly named program must exist and be executable, otherwise the run stops
            // here before any data is generated.
            if (!QFileInfo(o.DaemonProgram).isExecutable())
                throw EInOutError(QStringLiteral("--server: %1 is not an executable program").arg(o.DaemonProgram));
        } else {
            const QString beside = QDir(bin).filePath(QStringLiteral("vnmzalpo-server"));
            // A missing neighbour is no error: DaemonProgram stays empty, which selects the TCP
            // path without a daemon process.
            if (QFileInfo(beside).isExecutable())
                o.DaemonProgram = beside;
        }

        TDemoRun run(o, [](const QString& line) {
            std::printf("%s\n", qPrintable(line));
            // Flushed after each line so that progress also shows at once when stdout is a pipe or
            // a file.
            std::fflush(stdout);
        });
        run.Run();
        std::printf("Done.\n");
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "velmor-demo: failed: %s\n", qPrintable(e.Message()));
        return 1;
    }
}
