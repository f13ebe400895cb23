/*
 * Runs the whole demo from database to printed report and checks its results as it goes.
 * PrepareDatabase comes first, because it leaves behind the settings and password file that the
 * login in RunPath reads. RunPath then logs in, reads the posting lines, prepares the report and
 * exports it, once against a server in this process and, when asked, again over TCP through
 * RunOverDaemon. Each pass returns its totals, page count and file names, and Run compares the two
 * passes. Failures inside a step surface as EDemoError with the step's name in front.
 */
#include "suite/demo/TDemoRun.h"

#include "data/TField.h"
#include "data/TParam.h"
#include "remote/SClientDataSet.h"
#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "remote/TRemoteServerHost.h"
#include "report/PageRenderer.h"
#include "report/TfrxPDFExport.h"
#include "report/TfrxReport.h"
#include "rtl/FormatFloat.h"
#include "rtl/TStringList.h"
#include "rtl/Variant.h"
#include "suite/demo/TDemoReportModule.h"
#include "suite/server/ServerSecurity.h"
#include "suite/server/TDemoDataGenerator.h"
#include "suite/server/TServerConfig.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <cmath>
#include <exception>
#include <memory>

namespace {

// The name is also stored in the settings and compared on the next run, so changing it makes an
// earlier demo database count as stale.
const QString kDatabase = QStringLiteral("vnmzalpo.db");
const QString kSettings = QStringLiteral("demo.ini");
const QString kUser = QString::fromLatin1(TDemoDataGenerator::DemoUser);
const QString kProgram = QString::fromLatin1(TDemoDataGenerator::Program);

// Runs one step; any failure becomes EDemoError naming the step.
template <class F>
auto step(const QString& what, F&& body) -> decltype(body())
{
    try {
        // Returning the call directly also works for a body that returns nothing, so steps with
        // and without a result share this wrapper.
        return body();
    } catch (const EDemoError&) {
        // This error already names its step, so it passes through unchanged instead of getting a
        // second prefix.
        throw;
    } catch (const Exception& e) {
        throw EDemoError(QStringLiteral("%1: %2").arg(what, e.Message()));
    } catch (const std::exception& e) {
        throw EDemoError(QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(e.what())));
    }
}

// Uses the report's own mask, so amounts in the log read just like the printed ones.
QString money(Extended value)
{
    return FormatFloat(QString::fromLatin1(TDemoReportModule::MoneyMask), value);
}

// The permission string is the company's digits, the user-type letter, then flags; the flag five
// after the letter grants the program.
bool grantsProgram(const QString& permissions, QChar* type)
{
    // In "12A0000S" the digits end at position 2, so the type is "A" and the flag is read at
    // position 7, which is "S": granted.
    int pos = 0;
    while (pos < permissions.size() && permissions[pos].isDigit())
        ++pos;
    // Refuses a string without leading digits or too short to hold the flag, before either
    // character is read. In that case type is not written, so callers may use it only after a true
    // result.
    if (pos == 0 || pos + 5 >= permissions.size())
        return false;
    *type = permissions[pos];
    return permissions[pos + 5] == QLatin1Char('S');
}

bool sameAmount(Extended a, Extended b)
{
    // The tolerance is half of the smallest unit the mask prints. It absorbs rounding noise
    // between sums made by different routes: 100.001 equals 100.00, but 100.01 does not.
    return std::fabs(double(a - b)) < 0.005;
}

} // namespace

TDemoRun::TDemoRun(TDemoOptions options, Log log) : m_options(std::move(options)), m_log(std::move(log)) {}

void TDemoRun::say(const QString& text) const
{
    // The log callback may be empty, and the run is then silent.
    if (m_log)
        m_log(text);
}

QString TDemoRun::outPath(const QString& name) const
{
    // A relative name lands in the output folder; QDir returns an absolute one unchanged.
    return QDir(m_options.OutDir).filePath(name);
}

TServerConfig TDemoRun::PrepareDatabase()
{
    return step(QStringLiteral("Step 1 (demo database)"), [&] {
        if (m_options.OutDir.isEmpty())
            throw EInOutError(QStringLiteral("no output folder given"));
        // mkpath also succeeds when the folder already exists, so repeated runs into the same
        // folder pass.
        if (!QDir().mkpath(m_options.OutDir))
            throw EInOutError(QStringLiteral("cannot create the output folder %1").arg(m_options.OutDir));
        TServerConfig config;
        config.Driver = QStringLiteral("SQLite");
        config.Database = outPath(kDatabase);
        const QString passwordFile = config.Database + QStringLiteral(".password");

        QSettings settings(outPath(kSettings), QSettings::IniFormat);
        // Reuse needs both files on disk and settings that match all the options the data was made
        // from. Asking for 2000 lines after a run with 1000 therefore generates anew, and Fresh
        // does so in any case.
        const bool reuse = !m_options.Fresh && QFile::exists(config.Database) && QFile::exists(passwordFile)
            && settings.value(QStringLiteral("Demo/Database")).toString() == kDatabase
            && settings.value(QStringLiteral("Demo/Companies")).toInt() == m_options.Companies
            && settings.value(QStringLiteral("Demo/Lines")).toInt() == m_options.Lines
            && settings.value(QStringLiteral("Demo/Seed")).toULongLong() == m_options.Seed;
        if (reuse) {
            say(QStringLiteral("1. Reusing the demo database %1 (made earlier with %2 companies, %3 lines, seed %4).")
                    .arg(config.Database).arg(m_options.Companies).arg(m_options.Lines).arg(m_options.Seed));
        } else {
            say(QStringLiteral("1. Generating the demo database %1: %2 companies, %3 posting lines, seed %4.")
                    .arg(config.Database).arg(m_options.Companies).arg(m_options.Lines).arg(m_options.Seed));
            // Forget the old options first, so a failed generation is never reused.
            settings.clear();
            // Writes the emptied settings to disk before generation starts, so even a process that
            // dies halfway leaves nothing for the reuse test to match.
            settings.sync();
            // The demo user's password is made here, kept only in a file of the owner's, and read
            // back for the login like any user's; it is never printed.
            const QString password = serversecurity::NewSessionDatum().left(20);
            QFile f(passwordFile);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EInOutError(QStringLiteral("cannot write %1: %2").arg(passwordFile, f.errorString()));
            // The permissions are narrowed while the file is still empty, before the password goes
            // in.
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            // QFile buffers its writes, so the flush is what brings a full disk or a similar
            // failure to light here. The newline ends the single line that readPassword reads.
            if (f.write(password.toUtf8() + '\n') < 0 || !f.flush())
                throw EInOutError(QStringLiteral("cannot write %1: %2").arg(passwordFile, f.errorString()));
            f.close();

            TServerDatabase db(config);
            TDemoDataOptions o;
            o.Companies = m_options.Companies;
            o.Lines = m_options.Lines;
            o.Seed = m_options.Seed;
            // The generator gets the very password just written to the file, which is what lets
            // the later login succeed.
            o.DemoPassword = password;
            const auto counts = TDemoDataGenerator::Generate(db, o);
            // A table absent from the counts is reported as 0 rows.
            const auto rows = [&](const char* table) {
                const auto it = counts.find(QString::fromLatin1(table));
                return it == counts.end() ? 0 : it->second;
            };
            say(QStringLiteral("   written: %1 companies, %2 accounts, %3 posting lines, %4 users.")
                    .arg(rows("GN_EMPRE")).arg(rows("NM_SAPCN")).arg(rows("NM_SAPMC")).arg(rows("GN_USUAR")));
            say(QStringLiteral("   the password of user %1 is in %2 (owner-only; not shown).").arg(kUser, passwordFile));

            // Stored only after Generate has returned. The reuse test reads these keys on the next
            // run, apart from PasswordFile, which readPassword uses to find the file.
            settings.setValue(QStringLiteral("Demo/Database"), kDatabase);
            settings.setValue(QStringLiteral("Demo/PasswordFile"), QFileInfo(passwordFile).fileName());
            settings.setValue(QStringLiteral("Demo/Companies"), m_options.Companies);
            settings.setValue(QStringLiteral("Demo/Lines"), m_options.Lines);
            settings.setValue(QStringLiteral("Demo/Seed"), m_options.Seed);
            settings.sync();
            // setValue returns no result, so a failed write shows only in the status after the
            // sync.
            if (settings.status() != QSettings::NoError)
                throw EInOutError(QStringLiteral("cannot write %1").arg(settings.fileName()));
        }
        // Done for a reused database as well as for a new one. RunPath takes no configuration, so
        // the current one must be set before the first pass; a separate daemon gets its database
        // by argument instead.
        TServerConfig::SetCurrent(config);
        return config;
    });
}

QString TDemoRun::readPassword() const
{
    // Takes the file's name from the settings that PrepareDatabase wrote, so that step must have
    // completed first. A missing name, an unreadable file and an empty first line each throw, so
    // the caller never receives an empty password.
    QSettings settings(outPath(kSettings), QSettings::IniFormat);
    const QString name = settings.value(QStringLiteral("Demo/PasswordFile")).toString();
    if (name.isEmpty())
        throw EInOutError(QStringLiteral("%1 names no password file; run the demo with --fresh").arg(settings.fileName()));
    QFile f(outPath(name));
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString()));
    const QString password = QString::fromUtf8(f.readLine()).trimmed();
    if (password.isEmpty())
        throw EInOutError(QStringLiteral("%1 holds no password").arg(f.fileName()));
    return password;
}

TDemoPathResult TDemoRun::RunPath(const QString& computerName, const QString& label, const QString& fileStem)
{
    // Both connections below name the server by its ProgId, so its class is registered before
    // either one opens.
    TVNmZalpoServer::EnsureRegistered();
    TDemoPathResult result;
    result.Path = label;
    const QString identity = QString::fromLatin1(TVNmZalpoServer::ProgId);
    const QString where = computerName.isEmpty() ? QStringLiteral("in this process") : QStringLiteral("at %1").arg(computerName);

    say(QStringLiteral("2. [%1] Session").arg(label));
    // The host menu logs in on a connection of its own and hands the module the session datum.
    const QString datum = step(QStringLiteral("Step 2 (host menu login)"), [&] {
        SDCOMConnection menu(nullptr);
        menu.SetServerName(identity);
        menu.SetComputerName(computerName);
        menu.Open();
        // issued and error are named variables because the call hands its results back through
        // them; on a refusal, error holds the server's text.
        Variant user(kUser), password(readPassword()), issued, error{QString()};
        if (menu.AppServer().Invoke(QStringLiteral("MenuLogin"), user, password, issued, error) != 0)
            throw EDemoError(QStringLiteral("Step 2 (host menu login): the server refused user %1: %2").arg(kUser, error.ToString()));
        say(QStringLiteral("   host menu: user %1 logged in with the password from the demo settings; "
                           "the server issued a session datum (kept secret).").arg(kUser));
        // The menu connection ends with this step, and only the datum goes on to the module's
        // login.
        return issued.ToString();
    });

    // Declared before the datasets that point to it, so it is destroyed after them.
    SDCOMConnection conn(nullptr);
    conn.SetName(QStringLiteral("DCOMCnction"));
    SClientDataSet movto(nullptr), empre(nullptr), cuentas(nullptr);
    int company = 0;
    step(QStringLiteral("Step 2 (module login)"), [&] {
        conn.SetServerName(identity);
        conn.SetComputerName(computerName);
        conn.Open();
        say(QStringLiteral("   module: connected to %1 %2.").arg(conn.ServedIdentity(), where));
        TAppServer& server = conn.AppServer();
        Variant protocol(QStringLiteral("TCP")), serverName(computerName.isEmpty() ? QStringLiteral("localhost") : computerName);
        server.Invoke(QStringLiteral("Set_Appserver"), protocol, serverName);
        say(QStringLiteral("   Set_Appserver(%1, %2) called.").arg(protocol.ToString(), serverName.ToString()));

        // A positional array of eight: the host menu's datum and the user come first, the program
        // is sixth, and the address and protocol close it.
        Variant request = Variant::ArrayOf({Variant(datum), Variant(kUser), Variant(QString()), Variant(QStringLiteral("A")),
                                            Variant(1), Variant(kProgram), Variant(QStringLiteral("127.0.0.1")),
                                            Variant(QStringLiteral("TCP"))});
        // Starts as an empty array with a high bound of -1, so an answer the server leaves
        // unfilled fails the bounds test below.
        Variant answer = Variant::CreateArray(0, -1), error{QString()};
        const int r = server.Invoke(QStringLiteral("ProgramLogin"), request, answer, error);
        // Code 1 comes with an error text and code 2 asks for a handoff. Any other code goes on to
        // the checks of the answer itself.
        if (r == 1)
            throw EDemoError(QStringLiteral("Step 2 (module login): Error al iniciar sesión: %1").arg(error.ToString()));
        if (r == 2)
            throw EDemoError(QStringLiteral("Step 2 (module login): the server asks for a session handoff, "
                                            "which the demo does not make"));
        // A high bound of 13 means at least 14 elements, which covers the highest index read
        // below, 11.
        if (!answer.IsArray() || answer.HighBound() < 13)
            throw EDemoError(QStringLiteral("Step 2 (module login): the login answer is not an array of 14 to 16 elements"));
        // Element 4 blocks access even when the call itself succeeded, and element 3 gives the
        // reason.
        if (answer[4].ToBool())
            throw EDemoError(QStringLiteral("Step 2 (module login): access is blocked: %1").arg(answer[3].ToString()));
        say(QStringLiteral("   ProgramLogin (8-element request) answered %1: engine %2, database %3 on %4, server version %5.")
                .arg(r).arg(answer[0].ToString(), answer[1].ToString(), answer[2].ToString(), answer[9].ToString()));
        // Codes and names are parallel lists matched by position. The names may be fewer, which is
        // why each use of them checks the count first.
        TStringList codes, names;
        codes.SetCommaText(answer[7].ToString());
        names.SetCommaText(answer[8].ToString());
        // Both the flag and the list must agree that there is a company, since codes[0] is read
        // further down.
        if (!answer[6].ToBool() || codes.Count() == 0)
            throw EDemoError(QStringLiteral("Step 2 (module login): user %1 has rights to no company").arg(kUser));
        say(QStringLiteral("   company rights: %1 compan%2:").arg(codes.Count()).arg(codes.Count() == 1 ? "y" : "ies"));
        for (int i = 0; i < codes.Count(); ++i)
            say(QStringLiteral("     %1  %2").arg(codes[i], i < names.Count() ? names[i] : QString()));
        result.Permissions = answer[11].ToString();
        QChar type;
        if (!grantsProgram(result.Permissions, &type))
            throw EDemoError(QStringLiteral("Step 2 (module login): the permission string \"%1\" grants no right to %2")
                                 .arg(result.Permissions, kProgram));
        say(QStringLiteral("   permission string %1: user type %2, right to program %3.").arg(result.Permissions, QString(type), kProgram));

        bool ok = false;
        // The demo works with the first company listed. The number is kept outside this step,
        // because the company and account datasets need it as a parameter.
        company = codes[0].toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("company code \"%1\" is not a number").arg(codes[0]));
        // The call takes a list of companies, so even a single one is wrapped in an array.
        Variant companies = Variant::ArrayOf({Variant(company)});
        if (server.Invoke(QStringLiteral("AsignaEmpresa"), companies) != 0)
            throw EDemoError(QStringLiteral("Step 2 (module login): AsignaEmpresa(%1) failed").arg(company));
        result.CompanyName = names.Count() > 0 ? names[0] : QString();
        say(QStringLiteral("   AsignaEmpresa: company %1 (%2).").arg(company).arg(result.CompanyName));
    });

    step(QStringLiteral("Step 3 (posting lines)"), [&] {
        say(QStringLiteral("3. [%1] Posting lines").arg(label));
        movto.SetName(QStringLiteral("DtsPNmMovto"));
        // Unlike the two datasets below, this one passes no company parameter; the company was
        // named by AsignaEmpresa on this same connection.
        movto.SetRemoteServer(&conn);
        movto.SetProviderName(QStringLiteral("DtsPNmMovto"));
        // The report groups by account, so the lines come in account order.
        movto.SetIndexFieldNames(QStringLiteral("COD_CUEN;FEC_PROC"));
        movto.Open();
        TField* value = movto.FieldByName(QStringLiteral("VAL_TRAN"));
        TField* nature = movto.FieldByName(QStringLiteral("NAT_TRAN"));
        // Sums the lines independently of the report but by the same D and C rule as
        // DetailBeforePrint, which gives step 4 something to check the printed totals against. A
        // line of any other nature stops the run here, before the report is started.
        for (movto.First(); !movto.Eof(); movto.Next()) {
            const QString n = nature->AsString().trimmed().toUpper();
            if (n == QLatin1String("D"))
                result.Debit += value->AsExtended();
            else if (n == QLatin1String("C"))
                result.Credit += value->AsExtended();
            else
                throw EConvertError(QStringLiteral("line %1 has the nature \"%2\"").arg(movto.RecNo()).arg(n));
        }
        result.Lines = movto.RecordCount();
        say(QStringLiteral("   SClientDataSet on provider DtsPNmMovto: %1 lines of company %2.").arg(result.Lines).arg(company));
        say(QStringLiteral("   debits %1, credits %2.").arg(money(result.Debit), money(result.Credit)));

        empre.SetName(QStringLiteral("DtsGnEmpre"));
        empre.SetRemoteServer(&conn);
        empre.SetProviderName(QStringLiteral("DtsGnEmpre"));
        empre.Params().CreateParam(ftSmallint, QStringLiteral("PSM_COD_EMPR"), ptInput).SetValue(Variant(company));
        empre.Open();
        // A missing company row is an error, but an empty account list is not: the report then
        // prints its groups with the text for an unnamed account.
        if (empre.IsEmpty())
            throw EDatabaseError(QStringLiteral("provider DtsGnEmpre has no row for company %1").arg(company));
        cuentas.SetName(QStringLiteral("DtsPNmCtaCo"));
        cuentas.SetRemoteServer(&conn);
        cuentas.SetProviderName(QStringLiteral("DtsPNmCtaCo"));
        cuentas.Params().CreateParam(ftSmallint, QStringLiteral("CODEMPR"), ptInput).SetValue(Variant(company));
        cuentas.Open();
        say(QStringLiteral("   DtsGnEmpre: %1; DtsPNmCtaCo: %2 accounts.")
                .arg(empre.FieldByName(QStringLiteral("NOM_EMPR"))->AsString().trimmed())
                .arg(cuentas.RecordCount()));
    });

    step(QStringLiteral("Step 4 (report)"), [&] {
        say(QStringLiteral("4. [%1] Report").arg(label));
        // Created without an owner, so the unique_ptr alone frees it. It goes at the end of this
        // step, before the datasets it points to.
        std::unique_ptr<TDemoReportModule> module(TDemoReportModule::Create(nullptr));
        module->SetData(&movto, &empre, &cuentas);
        module->SetSession(kUser, kProgram);
        TfrxReport& report = module->Report();
        // Preparing the report is what fires the module's handlers, so the datasets and the
        // session have to be set by now. The totals read below exist only after this call.
        report.PrepareReport();
        result.Pages = report.PreparedPages().PageCount();
        say(QStringLiteral("   template TDemoReportModule prepared: %1 pages, %2 lines printed, totals %3 / %4.")
                .arg(result.Pages)
                .arg(module->PrintedLines())
                .arg(money(module->Debit()), money(module->Credit())));
        // The printed totals must be those of the lines read.
        if (module->PrintedLines() != result.Lines || !sameAmount(module->Debit(), result.Debit)
            || !sameAmount(module->Credit(), result.Credit))
            throw EDemoError(QStringLiteral("Step 4 (report): the report printed %1 lines (%2 / %3), the dataset holds %4 (%5 / %6)")
                                 .arg(module->PrintedLines())
                                 .arg(money(module->Debit()), money(module->Credit()))
                                 .arg(result.Lines)
                                 .arg(money(result.Debit), money(result.Credit)));
        // Checked before the export, because the PNG below needs a first page.
        if (result.Pages == 0)
            throw EDemoError(QStringLiteral("Step 4 (report): the report has no pages"));

        result.PdfFile = outPath(fileStem + QStringLiteral(".pdf"));
        TfrxPDFExport pdf(nullptr);
        pdf.Title = report.Title();
        pdf.Author = kUser;
        pdf.Subject = QStringLiteral("%1 - %2").arg(kProgram, result.CompanyName);
        pdf.Export(report.PreparedPages(), result.PdfFile);
        say(QStringLiteral("   TfrxPDFExport wrote %1 (%2 bytes).").arg(result.PdfFile).arg(QFileInfo(result.PdfFile).size()));
        result.PngFile = outPath(fileStem + QStringLiteral("-p1.png"));
        // Pages are counted from 0 here, so index 0 is the page that the file name calls p1.
        SavePageAsPng(report.PreparedPages(), 0, result.PngFile, 1.5);
        say(QStringLiteral("   page 1 rendered to %1.").arg(result.PngFile));
    });

    // The exit is recorded while the connection is still open. When an earlier step throws, this
    // one is skipped and the connection simply goes out of scope.
    step(QStringLiteral("Step 4 (exit)"), [&] {
        Variant program(kProgram);
        conn.AppServer().Invoke(QStringLiteral("ActualizarSalidas"), program);
        conn.Close();
        say(QStringLiteral("   exit recorded with ActualizarSalidas; connection closed."));
    });
    return result;
}

TDemoPathResult TDemoRun::RunOverDaemon(const TServerConfig& config)
{
    // Without a daemon program, the TCP pass is served from this process, so it still goes through
    // a socket but not through a second process.
    if (m_options.DaemonProgram.isEmpty()) {
        auto host = step(QStringLiteral("Step 5 (daemon)"), [&] {
            auto h = std::make_unique<TRemoteServerHost>();
            // Port 0 lets the system pick a free port, so the real number can be asked for only
            // after the start.
            h->Start(QHostAddress(QHostAddress::LocalHost), 0);
            return h;
        });
        const QString at = QStringLiteral("127.0.0.1:%1").arg(host->Port());
        say(QStringLiteral("5. The same steps over TCP: no vnmzalpo-server program was found, so a TRemoteServerHost "
                           "in this process serves %1.").arg(at));
        // The host is a local variable and lives until RunPath has returned, so it serves the
        // entire pass.
        return RunPath(at, QStringLiteral("TCP %1").arg(at), QStringLiteral("reporte-cuentas-tcp"));
    }

    QProcess daemon;
    const QString at = step(QStringLiteral("Step 5 (daemon)"), [&] {
        daemon.setProgram(m_options.DaemonProgram);
        // The daemon is a process of its own and learns the database from its arguments. Port 0
        // again means any free port, which is then read from its output.
        daemon.setArguments({QStringLiteral("--db"), config.Database, QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                             QStringLiteral("--port"), QStringLiteral("0")});
        daemon.start();
        if (!daemon.waitForStarted(10000))
            throw EOSError(QStringLiteral("cannot start %1: %2").arg(m_options.DaemonProgram, daemon.errorString()));
        // It prints "vnmzalpo-server listening on <address>:<port>" once it accepts connections.
        const QDeadlineTimer deadline(20000);
        QString line;
        // Lines before the announcement are read and dropped.
        while (!line.contains(QLatin1String("listening on"))) {
            // Buffered lines are used up before waiting, because one read can bring several and no
            // further data may follow. The waits share a single deadline, so a daemon that prints
            // slowly does not get 20 seconds anew for each line.
            if (!daemon.canReadLine() && !daemon.waitForReadyRead(int(deadline.remainingTime()))) {
                const QString why = QString::fromLocal8Bit(daemon.readAllStandardError()).trimmed();
                // The process is ended and waited for before the throw, so a daemon that never
                // became ready is not left running.
                daemon.kill();
                daemon.waitForFinished(5000);
                throw EOSError(QStringLiteral("%1 did not start listening%2")
                                   .arg(m_options.DaemonProgram, why.isEmpty() ? QString() : QStringLiteral(": ") + why));
            }
            if (daemon.canReadLine())
                line = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        }
        bool ok = false;
        const int port = line.section(QLatin1Char(':'), -1).toInt(&ok);
        if (!ok || port <= 0)
            throw EOSError(QStringLiteral("cannot read the daemon's port from \"%1\"").arg(line));
        return QStringLiteral("127.0.0.1:%1").arg(port);
    });
    say(QStringLiteral("5. The same steps over TCP: started %1 (pid %2) on %3 with the same database.")
            .arg(QFileInfo(m_options.DaemonProgram).fileName())
            .arg(daemon.processId())
            .arg(at));
    // Asks the daemon to end and gives it 10 seconds before killing it. A killed process does not
    // count as a normal exit, so it fails the check at the end of a successful pass.
    const auto stop = [&] {
        daemon.terminate();
        if (!daemon.waitForFinished(10000)) {
            daemon.kill();
            daemon.waitForFinished(5000);
        }
    };
    TDemoPathResult result;
    try {
        result = RunPath(at, QStringLiteral("daemon %1").arg(at), QStringLiteral("reporte-cuentas-tcp"));
    } catch (...) {
        // The daemon is stopped on failure too, and the original error then goes on unchanged.
        stop();
        throw;
    }
    stop();
    // Looked at only after the pass has succeeded, so a bad exit cannot hide an error from
    // RunPath.
    if (daemon.exitStatus() != QProcess::NormalExit || daemon.exitCode() != 0)
        throw EDemoError(QStringLiteral("Step 5 (daemon): the daemon ended badly: %1")
                             .arg(QString::fromLocal8Bit(daemon.readAllStandardError()).trimmed()));
    say(QStringLiteral("   daemon stopped."));
    return result;
}

std::vector<TDemoPathResult> TDemoRun::Run()
{
    say(QStringLiteral("Velmor demo: the accounting-imputation report's session, data and report, headless, into %1")
            .arg(QDir(m_options.OutDir).absolutePath()));
    // Has to precede both passes, which log in with the password it stored and read the same data.
    const TServerConfig config = PrepareDatabase();
    std::vector<TDemoPathResult> results;
    results.push_back(RunPath(QString(), QStringLiteral("in-process"), QStringLiteral("reporte-cuentas")));
    if (m_options.TcpPath) {
        results.push_back(RunOverDaemon(config));
        // These references are taken after the last push_back, since a growing vector may move its
        // elements and leave earlier references dangling.
        const TDemoPathResult& a = results.front();
        const TDemoPathResult& b = results.back();
        // Both passes read one database, so lines, amounts and pages must agree; a difference
        // points at the transport. The amounts allow for rounding, while the counts must match
        // exactly.
        if (a.Lines != b.Lines || !sameAmount(a.Debit, b.Debit) || !sameAmount(a.Credit, b.Credit) || a.Pages != b.Pages)
            throw EDemoError(QStringLiteral("Step 5 (daemon): the two paths disagree: %1 lines, %2 pages in-process; "
                                            "%3 lines, %4 pages over TCP")
                                 .arg(a.Lines).arg(a.Pages).arg(b.Lines).arg(b.Pages));
        say(QStringLiteral("   both paths read the same %1 lines and printed the same %2 pages.").arg(a.Lines).arg(a.Pages));
    }
    say(QStringLiteral("6. Files:"));
    say(QStringLiteral("   database   %1").arg(config.Database));
    // Holds one entry when the TCP pass is switched off and two otherwise, in the order they ran.
    for (const TDemoPathResult& r : results) {
        say(QStringLiteral("   %1: %2").arg(r.Path, r.PdfFile));
        say(QStringLiteral("   %1: %2").arg(r.Path, r.PngFile));
    }
    return results;
}
