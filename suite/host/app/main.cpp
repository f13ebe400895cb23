// velmor-host: the host menu program (suite/host/README.md).
//
//   velmor-host --user CODE [--password-file FILE] [--settings FILE] [--server HOST:PORT]
//               [--db FILE] [--module FILE] [--script FILE] ...
//
// With --script it runs headless (offscreen unless QT_QPA_PLATFORM says otherwise) and ends
// with 0 when every step passed, 1 at the first failing step (its line is printed), 2 when it
// could not start (options, login).
#include "rtl/Exception.h"
#include "suite/host/HostErrors.h"
#include "suite/host/THost.h"
#include "suite/host/THostScriptRunner.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace {

void logLine(const QString& line)
{
    std::printf("velmor-host: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Asks on the terminal without echo; reads a line of stdin when it is no terminal.
QString promptPassword(const QString& user)
{
    const bool tty = isatty(STDIN_FILENO);
    termios saved{};
    if (tty) {
        std::fprintf(stderr, "Password for %s: ", qPrintable(user));
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    char buffer[512] = {};
    const bool got = std::fgets(buffer, sizeof buffer, stdin) != nullptr;
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    QString password = got ? QString::fromLocal8Bit(buffer).trimmed() : QString();
    std::memset(buffer, 0, sizeof buffer);
    if (password.isEmpty())
        throw EHostError(QStringLiteral("no password given"));
    return password;
}

// What Qt says on every headless run and means nothing there: the offscreen platform cannot
// raise windows or pass size hints, and a session without a runtime folder is normal.
QtMessageHandler g_qtHandler = nullptr;

void offscreenMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const char* const known[] = {"This plugin does not support", "QStandardPaths: XDG_RUNTIME_DIR not set",
                                        "QStandardPaths: runtime directory"};
    if (type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg)
        for (const char* k : known)
            if (message.startsWith(QLatin1String(k)))
                return;
    if (g_qtHandler)
        g_qtHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool wantsScript(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--script") == 0 || std::strncmp(argv[i], "--script=", 9) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (wantsScript(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        g_qtHandler = qInstallMessageHandler(offscreenMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmor-host"));

    THostOptions options;
    std::unique_ptr<THost> host;
    try {
        options = THostOptions::FromCommandLine(QApplication::arguments());
        host = std::make_unique<THost>(options, logLine);
        QString password = options.PasswordFile.isEmpty() ? promptPassword(options.User) : ReadPasswordFile(options.PasswordFile);
        host->Login(password);
        password.fill(QLatin1Char(' '));
    } catch (const Exception& e) {
        std::fprintf(stderr, "velmor-host: %s\n", qPrintable(e.Message()));
        return 2;
    }

    if (!options.Script.isEmpty()) {
        host->Window().Show();
        THostScriptRunner runner(*host, options.OutDir.isEmpty() ? QFileInfo(options.Script).absolutePath() : options.OutDir, logLine);
        const int result = runner.RunFile(options.Script);
        host.reset();
        return result;
    }

    try {
        // Closing the menu's window ends the program, which then unloads the module.
        host->Window().Form()->OnClose = [](TComponent*, TCloseAction&) { QCoreApplication::quit(); };
        host->Window().Show();
        host->LoadModule();
    } catch (const Exception& e) {
        std::fprintf(stderr, "velmor-host: the module did not load: %s\n", qPrintable(e.Message()));
        host.reset();
        return 2;
    }
    // The session start may have asked the application to end (no user, no rights).
    const int result = Application()->Terminated() ? 0 : app.exec();
    try {
        if (host->Loaded())
            host->UnloadModule();
    } catch (const Exception& e) {
        std::fprintf(stderr, "velmor-host: unload failed: %s\n", qPrintable(e.Message()));
    }
    host.reset();
    return result;
}
