// Faults under the loaded module: the daemon gone while a report is being prepared, a full disk
// under the PDF, secrets kept out of what a session leaves. Each ends in a clear error through
// the error display, no file half-written, and a host that can go on (unload, load again).
#include "ModuleFaultSupport.h"
#include "suite/host/HostMenuLogin.h"
#include "rtl/TRegistry.h"
#include "vcl/TScreen.h"

#include <QDirIterator>

namespace {

using hosttest::ModuleFault;

TEST_F(ModuleFault, APreviewRunsAndWritesItsPdf)
{
    THost& h = host();
    ASSERT_TRUE(h.LoadModule());
    const QStringList boxes = preview(1, [] {});
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo(m_pdf).size() > 0);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(QLatin1Char('|')).toStdString();
}

} // namespace

namespace {

// The daemon stops while the chooser is open: the report's data cannot be read.
TEST_F(ModuleFault, TheDaemonGoneWhileAReportIsPreparedIsAnErrorAndTheHostLoadsAgainOnceItIsBack)
{
    useDaemon();
    const quint16 port = m_daemon->Port();
    THost& h = host();
    ASSERT_TRUE(h.LoadModule());
    const QStringList boxes = preview(1, [this] { m_daemon.reset(); });
    const QString lost = QStringLiteral("Se perdió la conexión con el servidor de aplicaciones en 127.0.0.1:%1").arg(port);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(lost) && boxes[0].endsWith(QStringLiteral("\n\n(EDatabaseError)"))) << boxes[0].toStdString();
    const QStringList lines = errorLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("D\tEDatabaseError\t") + lost)) << lines[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_pdf));
    h.UnloadModule();

    m_daemon = std::make_unique<TRemoteServerHost>();
    m_daemon->Start(QHostAddress(QHostAddress::LocalHost), port);
    ASSERT_TRUE(h.LoadModule());
    const QStringList again = preview(1, [] {});
    EXPECT_TRUE(again.isEmpty()) << again.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(QFileInfo(m_pdf).size(), 0);
}

} // namespace

namespace {

QByteArray everything(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Neither the menu's password nor the session datum the menu login returned shows up in what a
// session leaves behind: the error log and boxes, the host's log, the exported PDF, the registry
// file, any other file of the run.
TEST_F(ModuleFault, NoPasswordOrSessionDatumInLogsErrorsOrFiles)
{
    useDaemon();
    const QString server = QStringLiteral("127.0.0.1:%1").arg(m_daemon->Port());
    THost& h = host();
    LeaveSessionHandoff(NewHandoffText(QStringLiteral("DEMO")), THandoffTarget::Registry);
    h.Library().Open();
    SDCOMConnection menu(nullptr);
    menu.SetComputerName(server);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.Open();
    const QString datum = servertest::menuLogin(menu.AppServer());
    ASSERT_FALSE(datum.isEmpty());
    const auto w = [](const QString& t) { return reinterpret_cast<const char16_t*>(t.utf16()); };
    const QString version = h.VersionDate();
    const std::uint32_t handle = h.Library().Entry().VQuLoadDllW(0, u"DCOM", w(datum), w(server), u"DEMO", nullptr, u"1A", nullptr, w(version));
    auto* window = dynamic_cast<TForm*>(Screen()->FindControl(handle));
    ASSERT_TRUE(window);
    EXPECT_TRUE(preview(0, [] {}, window).isEmpty());
    ASSERT_GT(QFileInfo(m_pdf).size(), 0);
    ASSERT_TRUE(select(window).isEmpty());
    const QStringList boxes = preview(1, [this] { m_daemon.reset(); }, window);
    ASSERT_EQ(boxes.size(), 1);
    h.Library().Unload();

    QStringList texts = boxes + errorLines() + m_log;
    QStringList files;
    QDirIterator it(m_dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (!QFileInfo(f).fileName().startsWith(QStringLiteral("server.db")))
            files << f;
    }
    ASSERT_TRUE(QFileInfo::exists(TRegistry::StorageFile()));
    if (!files.contains(TRegistry::StorageFile()))
        files << TRegistry::StorageFile();
    EXPECT_TRUE(files.contains(m_pdf));
    for (const QString& secret : {servertest::kPassword, datum}) {
        for (const QString& t : texts)
            EXPECT_FALSE(t.contains(secret)) << t.toStdString();
        for (const QString& f : files) {
            const QByteArray bytes = everything(f);
            EXPECT_FALSE(bytes.contains(secret.toUtf8())) << f.toStdString();
            EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2))) << f.toStdString();
        }
    }
}

} // namespace

namespace {

// The disk fills while the preview's PDF is written: an error naming the file, and the PDF of an
// earlier run stays whole in its place.
TEST_F(ModuleFault, AFullDiskWhileThePdfIsWrittenLeavesTheEarlierPdf)
{
    THost& h = host();
    ASSERT_TRUE(h.LoadModule());
    ASSERT_TRUE(preview(0, [] {}).isEmpty());
    const QByteArray earlier = everything(m_pdf);
    ASSERT_GT(earlier.size(), 1024);
    ASSERT_TRUE(select().isEmpty());
    m_roomForPdf = 1024;
    const QStringList boxes = preview(0, [] {});
    m_roomForPdf = 0;
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("EInOutError: Cannot write file \"%1\".").arg(m_pdf))) << boxes[0].toStdString();
    EXPECT_EQ(everything(m_pdf), earlier);
    EXPECT_EQ(QDir(m_dir).entryList({QStringLiteral("informe.pdf*")}, QDir::Files), QStringList{QStringLiteral("informe.pdf")});
}

} // namespace
