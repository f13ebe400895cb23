// vnmzalpo-server: the application server over TCP. Listens on loopback unless told otherwise;
// the database and the listen address come from its settings file and the command line.
//
//   vnmzalpo-server [--config FILE] [--db SQLITE_FILE] [--listen ADDRESS] [--port N]
#include "remote/TRemoteServerHost.h"
#include "rtl/Exception.h"
#include "suite/server/ServerCommandLine.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TSqliteGuard.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Element 0 is the end the signal handler writes to and element 1 the end the event loop watches.
// They sit at file scope because a signal handler receives nothing but the signal number.
int g_signalFd[2] = {-1, -1};

// Runs in signal context, where QCoreApplication::quit may not be called but write() may. So the
// handler sends a byte, and the notifier set up in main turns it into quit on the event loop.
void onSignal(int)
{
    // Running queries end now; the event loop then stops the host.
    TSqliteGuard::RequestStop();
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalFd[0], &c, 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vnmzalpo-server"));
    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("Servidor de aplicaciones VNmZalpo"));
    cl.addHelpOption();
    cl.addOption({QStringLiteral("config"), QStringLiteral("Archivo de configuración."), QStringLiteral("file")});
    cl.addOption({QStringLiteral("db"), QStringLiteral("Archivo SQLite de la base de datos."), QStringLiteral("file")});
    cl.addOption({QStringLiteral("listen"), QStringLiteral("Dirección en que escucha (127.0.0.1)."), QStringLiteral("address")});
    cl.addOption({QStringLiteral("port"), QStringLiteral("Puerto (7411; 0 toma uno libre)."), QStringLiteral("port")});
    // Handles --help and unknown options itself by ending the process, so nothing below runs in
    // those cases.
    cl.process(app);

    try {
        TServerConfig config = ConfigFromCommandLine(cl);
        if (cl.isSet(QStringLiteral("listen")))
            config.ListenAddress = cl.value(QStringLiteral("listen"));
        if (cl.isSet(QStringLiteral("port"))) {
            // toInt gives 0 for text that is no number, and 0 is a valid port here, so only the
            // flag tells "abc" from "0". The range test matters because of the later cast to
            // quint16, which would turn 65536 into 0.
            bool ok = false;
            config.ListenPort = cl.value(QStringLiteral("port")).toInt(&ok);
            if (!ok || config.ListenPort < 0 || config.ListenPort > 65535)
                throw EConvertError(QStringLiteral("Puerto no válido: \"%1\"").arg(cl.value(QStringLiteral("port"))));
        }
        // Must come before the host starts: each server object made for a connection takes its
        // settings from Current() by default.
        TServerConfig::SetCurrent(config);
        TVNmZalpoServer::EnsureRegistered();
        { TServerDatabase check(config); }   // fail now, not at the first client

        // QHostAddress parses numeric addresses only and looks no names up, so a host name gives a
        // null address and ends the start here.
        const QHostAddress address(config.ListenAddress);
        if (address.isNull())
            throw EConvertError(QStringLiteral("Dirección no válida: \"%1\"").arg(config.ListenAddress));
        TRemoteServerHost host;
        host.SetMaxConnections(config.MaxConnections);
        host.SetMaxConnectionsPerPeer(config.MaxPerPeer);
        host.SetMaxWorkers(config.HostWorkers);
        host.SetHelloTimeout(config.HelloSeconds * 1000);
        host.SetIdleTimeout(config.IdleMinutes * 60 * 1000);
        // Widened before multiplying: 2048 MB is 2147483648 bytes, one more than a 32-bit int
        // holds.
        host.SetMaxRequestSize(qint64(config.MaxRequestMB) * 1024 * 1024);
        host.Start(address, quint16(config.ListenPort));

        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFd) != 0)
            throw EOSError(QStringLiteral("socketpair failed"));
        // Nothing reads the byte back, since one activation is enough to end the loop.
        QSocketNotifier notifier(g_signalFd[1], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        // The handlers go in last, when the socket pair and the notifier that they rely on exist.
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);

        // Asks the host for the port instead of the settings, because with port 0 the number is
        // known only once it listens. The flush lets a script reading through a pipe see the line
        // at once.
        std::printf("vnmzalpo-server listening on %s:%u\n", qPrintable(host.Address().toString()), unsigned(host.Port()));
        std::fflush(stdout);
        const int rc = app.exec();
        host.Stop();
        return rc;
    } catch (const Exception& e) {
        std::fprintf(stderr, "vnmzalpo-server: %s\n", qPrintable(e.Message()));
        return 1;
    }
}
