/*
 * Builds the host's options in layers: the defaults of the struct, then the settings file, then
 * the command line, each overwriting the one before. Paths from the settings file are resolved
 * against that file's folder, while those from the command line are kept as typed. Malformed
 * values raise EHostError with the offending text. The password itself is never stored in the
 * options, only the path of its file, which ReadPasswordFile reads separately.
 */
#include "suite/host/THostOptions.h"

#include "suite/host/HostErrors.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// The name only serves the message. Zero, negative numbers, trailing text and values beyond int,
// such as "3000000000", are all refused.
int whole(const QString& name, const QString& value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n <= 0)
        throw EHostError(QStringLiteral("%1: \"%2\" is not a positive whole number").arg(name, value));
    return n;
}

THandoffTarget handoff(const QString& value)
{
    // Case and surrounding blanks do not matter, so " Auto " is accepted. An empty text is not
    // taken as auto but raises.
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("auto"))
        return THandoffTarget::Automatic;
    if (v == QLatin1String("library"))
        return THandoffTarget::Library;
    if (v == QLatin1String("registry"))
        return THandoffTarget::Registry;
    throw EHostError(QStringLiteral("handoff: \"%1\" is none of auto, library, registry").arg(value));
}

} // namespace

QString ReadPasswordFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EHostError(QStringLiteral("cannot read the password file %1: %2").arg(path, f.errorString()));
    // Only the first line counts, and trimming removes its line end. It also removes blanks at
    // either end, so a password cannot begin or end with one. A blank first line is refused even
    // if later lines hold text.
    const QString password = QString::fromUtf8(f.readLine()).trimmed();
    if (password.isEmpty())
        throw EHostError(QStringLiteral("the password file %1 holds no password").arg(path));
    return password;
}

THostOptions THostOptions::FromCommandLine(const QStringList& arguments)
{
    QCommandLineParser cl;
    cl.setApplicationDescription(QStringLiteral("The Velmor host menu: logs in, loads the report module and shows its window."));
    cl.addHelpOption();
    const QList<QCommandLineOption> options{
        {QStringLiteral("settings"), QStringLiteral("Settings file ([Login], [Session], [Module], [Server])."), QStringLiteral("file")},
        {QStringLiteral("module"), QStringLiteral("The module's library (CNmZalpo.qhvn)."), QStringLiteral("file")},
        {QStringLiteral("server"), QStringLiteral("A vnmzalpo-server daemon instead of the in-process server."), QStringLiteral("host:port")},
        {QStringLiteral("db"), QStringLiteral("The in-process server's SQLite database."), QStringLiteral("file")},
        {QStringLiteral("config"), QStringLiteral("The in-process server's settings file."), QStringLiteral("file")},
        {QStringLiteral("user"), QStringLiteral("The user who logs in."), QStringLiteral("code")},
        {QStringLiteral("password-file"), QStringLiteral("File whose first line is the password (else a prompt)."), QStringLiteral("file")},
        {QStringLiteral("protocol"), QStringLiteral("Session protocol (DCOM)."), QStringLiteral("text")},
        {QStringLiteral("company"), QStringLiteral("Start company (1)."), QStringLiteral("code")},
        {QStringLiteral("user-type"), QStringLiteral("User type letter C, D or A (A)."), QStringLiteral("letter")},
        {QStringLiteral("user-aux"), QStringLiteral("Second user text."), QStringLiteral("text")},
        {QStringLiteral("condition"), QStringLiteral("Condition text handed to the module."), QStringLiteral("text")},
        {QStringLiteral("module-version"), QStringLiteral("Module version (1.0.0)."), QStringLiteral("text")},
        {QStringLiteral("handoff"), QStringLiteral("Where the session handoff goes: auto, library, registry."), QStringLiteral("where")},
        {QStringLiteral("script"), QStringLiteral("Run this script headless and end (see suite/host/README.md)."), QStringLiteral("file")},
        {QStringLiteral("out"), QStringLiteral("Folder for the files a script writes (default: the script's folder)."), QStringLiteral("folder")},
        {QStringLiteral("size"), QStringLiteral("Work area WIDTHxHEIGHT (1000x700)."), QStringLiteral("size")},
    };
    cl.addOptions(options);
    // Unlike process, parse neither prints nor exits, so a bad option reaches the caller as an
    // exception. The price is that --help has to be handled by hand below.
    if (!cl.parse(arguments))
        throw EHostError(cl.errorText());
    // showHelp ends the process and does not return. An unknown option on the same command line is
    // reported first.
    if (cl.isSet(QStringLiteral("help")))
        cl.showHelp(0);
    if (!cl.positionalArguments().isEmpty())
        throw EHostError(QStringLiteral("unexpected arguments: %1").arg(cl.positionalArguments().join(QLatin1Char(' '))));

    THostOptions o;
    // Needs the application object to exist already, because Qt derives the folder from it.
    const QString bin = QCoreApplication::applicationDirPath();
    o.ModulePath = QDir(bin).filePath(QStringLiteral("../lib/CNmZalpo.qhvn"));
    if (cl.isSet(QStringLiteral("settings"))) {
        const QString file = cl.value(QStringLiteral("settings"));
        // Checked up front because QSettings treats a missing file as an empty one, and a mistyped
        // name would otherwise silently run with the defaults.
        if (!QFileInfo(file).isReadable())
            throw EHostError(QStringLiteral("cannot read the settings file %1").arg(file));
        QSettings s(file, QSettings::IniFormat);
        const QString here = QFileInfo(file).absolutePath();
        // An empty or absent value keeps what was there. With the settings in
        // /etc/velmor/host.ini, "data/demo.db" becomes /etc/velmor/data/demo.db, and an absolute
        // path is left unchanged.
        const auto path = [&](const QString& key, QString& into) {
            const QString v = s.value(key).toString();
            if (!v.isEmpty())
                into = QDir(here).filePath(v);
        };
        // Differs from path in that a key present with an empty value does overwrite the default.
        // "Company=" therefore gives an empty company, not "1".
        const auto str = [&](const QString& key, QString& into) {
            if (s.contains(key))
                into = s.value(key).toString();
        };
        str(QStringLiteral("Login/User"), o.User);
        path(QStringLiteral("Login/PasswordFile"), o.PasswordFile);
        path(QStringLiteral("Module/Path"), o.ModulePath);
        str(QStringLiteral("Server/Address"), o.ServerAddress);
        path(QStringLiteral("Server/Database"), o.Database);
        path(QStringLiteral("Server/Config"), o.ServerConfig);
        str(QStringLiteral("Session/Protocol"), o.Protocol);
        str(QStringLiteral("Session/Company"), o.Company);
        str(QStringLiteral("Session/UserType"), o.UserType);
        str(QStringLiteral("Session/UserAux"), o.UserAux);
        str(QStringLiteral("Session/Condition"), o.Condition);
        str(QStringLiteral("Session/Version"), o.Version);
        // The contains test keeps the default when the key is absent. A key that is present but
        // empty goes to handoff and is refused there.
        if (s.contains(QStringLiteral("Session/Handoff")))
            o.Handoff = handoff(s.value(QStringLiteral("Session/Handoff")).toString());
        // Catches a file that is readable but not well formed, which QSettings reports only
        // through its status.
        if (s.status() != QSettings::NoError)
            throw EHostError(QStringLiteral("cannot read the settings file %1").arg(file));
    }
    // Overwrites only when the option was given, which is what lets a settings value survive. An
    // option given with an empty value still counts, so an empty --server returns to the
    // in-process server despite an address in the file.
    const auto opt = [&](const char* name, QString& into) {
        if (cl.isSet(QString::fromLatin1(name)))
            into = cl.value(QString::fromLatin1(name));
    };
    opt("module", o.ModulePath);
    opt("server", o.ServerAddress);
    opt("db", o.Database);
    opt("config", o.ServerConfig);
    opt("user", o.User);
    opt("password-file", o.PasswordFile);
    opt("protocol", o.Protocol);
    opt("company", o.Company);
    opt("user-type", o.UserType);
    opt("user-aux", o.UserAux);
    opt("condition", o.Condition);
    opt("module-version", o.Version);
    // Script, output folder and size are read from the command line only and have no key in the
    // settings file.
    opt("script", o.Script);
    opt("out", o.OutDir);
    if (cl.isSet(QStringLiteral("handoff")))
        o.Handoff = handoff(cl.value(QStringLiteral("handoff")));
    if (cl.isSet(QStringLiteral("size"))) {
        // "1000x700" splits into "1000" and "700". The separator is a lower-case x, so "1000X700"
        // stays in one piece and is refused, as is "10x20x30" with three.
        const QStringList wh = cl.value(QStringLiteral("size")).split(QLatin1Char('x'));
        if (wh.size() != 2)
            throw EHostError(QStringLiteral("--size: \"%1\" is not WIDTHxHEIGHT").arg(cl.value(QStringLiteral("size"))));
        o.Width = whole(QStringLiteral("--size"), wh[0]);
        o.Height = whole(QStringLiteral("--size"), wh[1]);
    }
    return o;
}
