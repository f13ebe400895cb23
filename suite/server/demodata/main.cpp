// velmor-demo-data: fills the application server's database with deterministic demo data.
//
//   velmor-demo-data [--companies N] [--lines N] [--seed S] [--db FILE | --config FILE]
//                    [--password-file FILE]
//
// The demo user's password is read from VELMOR_DEMO_PASSWORD or from the first line of
// --password-file; without either a random one is made and written to FILE.password beside
// the database (readable by the owner only), never printed.
#include "rtl/Exception.h"
#include "suite/server/ServerCommandLine.h"
#include "suite/server/ServerSecurity.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The logos' initials need fonts, which need a GUI application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it;
    // a value already in the environment is kept.
    QGuiApplication app(argc, argv);
    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("Datos de demostración del servidor VNmZalpo"));
    cl.addHelpOption();
    cl.addOption({QStringLiteral("companies"), QStringLiteral("Empresas (3)."), QStringLiteral("n")});
    cl.addOption({QStringLiteral("lines"), QStringLiteral("Líneas de movimiento en total (10000)."), QStringLiteral("n")});
    cl.addOption({QStringLiteral("seed"), QStringLiteral("Semilla (1)."), QStringLiteral("s")});
    cl.addOption({QStringLiteral("db"), QStringLiteral("Archivo SQLite."), QStringLiteral("file")});
    cl.addOption({QStringLiteral("config"), QStringLiteral("Archivo de configuración del servidor."), QStringLiteral("file")});
    cl.addOption({QStringLiteral("password-file"), QStringLiteral("Archivo con la contraseña del usuario DEMO."),
                  QStringLiteral("file")});
    cl.process(app);
    try {
        TServerConfig config = ConfigFromCommandLine(cl);
        TDemoDataOptions o;
        o.Companies = WholeNumberOption(cl, QStringLiteral("companies"), o.Companies);
        o.Lines = WholeNumberOption(cl, QStringLiteral("lines"), o.Lines);
        if (cl.isSet(QStringLiteral("seed"))) {
            // Unreadable text converts to 0, which is also a usable seed, so the flag decides and
            // not the value.
            bool ok = false;
            o.Seed = cl.value(QStringLiteral("seed")).toULongLong(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("--seed: \"%1\" no es un número").arg(cl.value(QStringLiteral("seed"))));
        }
        // Stays empty unless a random password is made below; the closing message depends on it.
        QString written;
        // The environment variable wins: the password file is opened only when the variable is
        // unset or empty.
        o.DemoPassword = qEnvironmentVariable("VELMOR_DEMO_PASSWORD");
        if (o.DemoPassword.isEmpty() && cl.isSet(QStringLiteral("password-file"))) {
            QFile f(cl.value(QStringLiteral("password-file")));
            if (!f.open(QIODevice::ReadOnly))
                throw EInOutError(QStringLiteral("No se puede leer %1").arg(f.fileName()));
            // readLine keeps the line feed, which trimmed() removes together with blanks at either
            // end, so a password from a file cannot begin or end with a blank.
            o.DemoPassword = QString::fromUtf8(f.readLine()).trimmed();
        }
        // Also reached when the password file's first line is blank. The password is settled
        // before the database is opened, so a file that can't be read or written ends the run with
        // no data touched.
        if (o.DemoPassword.isEmpty()) {
            o.DemoPassword = serversecurity::NewSessionDatum().left(20);
            // With PostgreSQL there is no database file to sit beside, so the name is relative to
            // the working directory. Otherwise the suffix is added to the whole file name:
            // "demo.db" gives "demo.db.password".
            written = config.IsPostgres() ? QStringLiteral("velmor-demo.password") : config.Database + QStringLiteral(".password");
            // Truncate drops the password of an earlier run, so the file holds just the one given
            // to this run's user.
            QFile f(written);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EInOutError(QStringLiteral("No se puede escribir %1").arg(written));
            // Permissions are narrowed while the file is still empty; the password goes in
            // afterwards.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            f.write(o.DemoPassword.toUtf8() + '\n');
        }

        // Started before the database is opened, so the reported seconds include opening it as
        // well as generating the rows.
        QElapsedTimer timer;
        timer.start();
        TServerDatabase db(config);
        const auto counts = TDemoDataGenerator::Generate(db, o);
        for (const auto& [table, n] : counts)
            std::printf("%-10s %d\n", qPrintable(table), n);
        std::printf("%d posting lines in %.2f s\n", counts.at(QStringLiteral("NM_SAPMC")), timer.elapsed() / 1000.0);
        // Shows the path alone; the password itself stays out of the output.
        if (!written.isEmpty())
            std::printf("password of user DEMO written to %s\n", qPrintable(written));
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "velmor-demo-data: %s\n", qPrintable(e.Message()));
        return 1;
    }
}
