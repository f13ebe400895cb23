// The module's library as the host loads it: the real CNmZalpo.qhvn, opened at run time by a
// program that does not link the module's objects.
#include "HostTestSupport.h"
#include "rtl/SysUtils.h"
#include "rtl/WideStrings.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceStore.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TPanel.h"
#include "vcl/TScreen.h"
#include "vcl/TSizeConstraints.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <dlfcn.h>

namespace {

using hosttest::HostTest;

// Records, in order, every watched component as it is freed.
class TWatcher : public TComponent {
public:
    // No owner is given, so the watcher lives on the test's stack and nothing else frees it.
    TWatcher() : TComponent(nullptr) {}
    // Asks the component to announce its own destruction to this object, though the watcher does
    // not own it. The class name is taken now, so that Notification needs only the pointer as a
    // key and asks nothing of a component already being destroyed.
    void Watch(TComponent* c)
    {
        c->FreeNotification(this);
        // A copy of its own: the class name's text lives in the library, which may be closed.
        const QString name = c->ClassName();
        // Building from pointer and length allocates a new buffer; plain assignment of a QString
        // would share the text's existing one.
        m_names[c] = QString(name.constData(), name.size());
    }
    QStringList freed;

protected:
    // Only opRemove of a watched pointer counts. take() drops the entry as it records the name, so
    // a repeated notice for the same component adds nothing to freed.
    void Notification(TComponent* component, TOperation operation) override
    {
        if (operation == TOperation::opRemove && m_names.contains(component))
            freed << m_names.take(component);
        TComponent::Notification(component, operation);
    }

private:
    QHash<TComponent*, QString> m_names;
};

// The application's components of the class named.
std::vector<TComponent*> owned(const QString& className)
{
    // A snapshot in ownership order, matched on the exact class name. Callers free components
    // while walking the result, which would upset a loop over the application's own list as it
    // shrinks.
    std::vector<TComponent*> out;
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        if (Application()->Components(i)->ClassName() == className)
            out.push_back(Application()->Components(i));
    return out;
}

// Asks the system's loader, not TModuleLibrary, whether the file is still in the process.
bool mapped(const QString& path)
{
    // RTLD_NOLOAD gives a handle only for a library that is already loaded, but that handle still
    // counts as a reference. Without the dlclose below, the check itself would keep the library
    // mapped.
    void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

TEST(ModuleLibrary, ExportsExactlyTheTwelveEntryPoints)
{
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        GTEST_SKIP() << "nm is not installed";
    QProcess p;
    // Exports are the global symbols; a sanitizer build keeps some local ones in the table too.
    p.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral("--extern-only"), hosttest::kModule});
    // False also when nm could not be started, not just when the 30 seconds run out.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList names;
    // The name is the last field of a line: "0000000000001139 T VQuLoadDll" gives "VQuLoadDll".
    for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char(' '), -1);
    // Sorting makes the comparison independent of nm's order. It goes by character code, so
    // capitals precede small letters and the getServer names come last. As whole lists are
    // compared, an extra export fails as surely as a missing one.
    names.sort();
    EXPECT_EQ(names, (QStringList{"CambiarAltura", "CambiarTamano", "CambiarTamanoW", "VQuLoadDll", "VQuLoadDllW", "VQuUnLoadDll",
                                  "getServerGuidNet", "getServerGuidNetW", "getServerNameNet", "getServerNameNetW",
                                  "getServerPublicT", "getServerPublicTW"}));
}

TEST(ModuleLibrary, IdentityExportsGiveTheAlternativeServerWithoutASession)
{
    TModuleLibrary lib(hosttest::kModule);
    lib.Open();
    const auto& e = lib.Entry();
    BSTR name = e.getServerNameNet(), guid = e.getServerGuidNet(), token = e.getServerPublicT();
    EXPECT_EQ(BStrToQString(name), QStringLiteral("VNmZalpoBD.VNmZalpo"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"), QRegularExpression::CaseInsensitiveOption)
                    .match(BStrToQString(guid))
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(BStrToQString(token)).hasMatch());

    // Each wide variant is asked twice and the pointers are compared, not the texts: the same
    // address comes back, so the text stays the module's and is not freed here, unlike the counted
    // strings above.
    const char16_t *n1 = nullptr, *n2 = nullptr, *g1 = nullptr, *g2 = nullptr, *t1 = nullptr, *t2 = nullptr;
    e.getServerNameNetW(&n1);
    e.getServerNameNetW(&n2);
    e.getServerGuidNetW(&g1);
    e.getServerGuidNetW(&g2);
    e.getServerPublicTW(&t1);
    e.getServerPublicTW(&t2);
    EXPECT_EQ(n1, n2);
    EXPECT_EQ(g1, g2);
    EXPECT_EQ(t1, t2);
    ASSERT_TRUE(n1 && g1 && t1);
    EXPECT_EQ(QString::fromUtf16(n1), QStringLiteral("VNmZalpoBD.VNmZalpo"));
    EXPECT_EQ(QString::fromUtf16(g1), BStrToQString(guid));
    EXPECT_EQ(QString::fromUtf16(t1), BStrToQString(token));
    // Each counted string is a new one, the caller's to free.
    BSTR again = e.getServerNameNet();
    EXPECT_NE(again, name);
    for (BSTR s : {name, guid, token, again})
        SysFreeString(s);

    // Without a load, resizing and unloading do nothing.
    e.CambiarTamano(600, 800);
    e.CambiarAltura(600);
    e.VQuUnLoadDll();
    EXPECT_TRUE(lib.Close());
}

TEST_F(HostTest, LoadUnloadAndLoadAgainInOneProcessUndoesTheRegistrations)
{
    THost& h = host();
    // The starting point: were the class registered already, its absence after the unload would
    // prove nothing about this load.
    EXPECT_FALSE(GetClass(QStringLiteral("TFrmNmTovex")));
    TForm* first = h.LoadModule();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ClassName(), QStringLiteral("TFrmNmTovex"));
    EXPECT_TRUE(GetClass(QStringLiteral("TFrmNmTovex")));
    EXPECT_TRUE(GetClass(QStringLiteral("TDtmGnLibre")));
    EXPECT_TRUE(mapped(hosttest::kModule));
    EXPECT_EQ(first->Parent(), h.Window().WorkArea());

    h.UnloadModule();
    EXPECT_FALSE(h.Library().IsOpen());
    // Checked apart from IsOpen, which is the wrapper's own state: one dlopen reference left over
    // anywhere would keep the code mapped while the wrapper reports it closed.
    EXPECT_FALSE(mapped(hosttest::kModule)) << "the library stayed mapped after its last close";
    EXPECT_FALSE(GetClass(QStringLiteral("TFrmNmTovex")));
    EXPECT_FALSE(GetClass(QStringLiteral("TfrmFormaReporte")));
    // The shared data module's library came with the module and went with it.
    EXPECT_FALSE(GetClass(QStringLiteral("TDtmGnLibre")));
    EXPECT_TRUE(owned(QStringLiteral("TFrmNmTovex")).empty());

    // The library really left the process, so this load runs its static initialisation afresh and
    // must register the classes a second time.
    TForm* second = h.LoadModule();
    ASSERT_TRUE(second);
    EXPECT_EQ(h.ModuleWindow(), second);
    EXPECT_EQ(second->Caption(), QStringLiteral("GESTION ADMON. REC. HUMANOS - Nómina - Reporte Movimiento Contable"));
    h.UnloadModule();
    EXPECT_FALSE(mapped(hosttest::kModule));
}

TEST_F(HostTest, UnloadClosesTheWindowFirstAndFreesInReverseOrder)
{
    THost& h = host();
    TForm* window = h.LoadModule();
    TWatcher watcher;
    // Exactly one of each is required, so that the order recorded later is not blurred by
    // components of another load.
    for (const char* name : {"TDtmGnLibre", "TDtmNmTovex", "TFrmNmTovex"}) {
        const auto found = owned(QString::fromLatin1(name));
        ASSERT_EQ(found.size(), 1u) << name;
        watcher.Watch(found.front());
    }
    // A lower index means an earlier place among the application's components: shared data module,
    // the module's own data module, then the window. The order of freeing expected at the end is
    // this one reversed.
    ASSERT_LT(owned(QStringLiteral("TDtmGnLibre")).front()->ComponentIndex(), owned(QStringLiteral("TDtmNmTovex")).front()->ComponentIndex());
    ASSERT_LT(owned(QStringLiteral("TDtmNmTovex")).front()->ComponentIndex(), window->ComponentIndex());
    QStringList steps;
    TCloseEvent original = window->OnClose;
    // Wraps the window's own close handler: notes whether anything was freed by then, then lets
    // the original run so that closing behaves as usual. A true value is written as "1", and the
    // single entry expected below also shows that the close happened just once.
    window->OnClose = [&](TComponent* s, TCloseAction& a) {
        steps << QStringLiteral("close with nothing freed: %1").arg(watcher.freed.isEmpty());
        if (original)
            original(s, a);
    };
    // Frees the module's objects but leaves the library open, which gives the moment needed to
    // drop the copied handler while its code is still mapped. UnloadModule then does the closing.
    h.Library().Unload();
    // The bound handler's code is the library's: its copy goes before the library does.
    original = {};
    h.UnloadModule();
    EXPECT_EQ(steps, QStringList{QStringLiteral("close with nothing freed: 1")});
    EXPECT_EQ(watcher.freed, (QStringList{QStringLiteral("TFrmNmTovex"), QStringLiteral("TDtmNmTovex"), QStringLiteral("TDtmGnLibre")}));
}

TEST_F(HostTest, EverySizeOfTheWorkAreaReachesTheWindowAndTextsThatAreNoNumbersChangeNothing)
{
    THost& h = host();
    TForm* window = h.LoadModule();
    // The window's limits are the work area less a fixed margin, 18 in height and 2 in width: 600
    // by 800 gives 582 and 798.
    TSizeConstraints* c = window->Constraints();
    // Placing it told the module the work area's size.
    EXPECT_EQ(c->MaxHeight(), 600 - 18);
    EXPECT_EQ(c->MaxWidth(), 800 - 2);
    EXPECT_TRUE(m_log.contains(QStringLiteral("CambiarTamano(600, 800)")));
    // Width comes first here, whereas CambiarTamano takes the height first. 1024 wide and 700 high
    // become 1022 and 682, and the window itself grows to those limits.
    h.Window().SetWorkAreaSize(1024, 700);
    EXPECT_EQ(c->MaxHeight(), 682);
    EXPECT_EQ(c->MaxWidth(), 1022);
    EXPECT_EQ(window->Width(), 1022);
    EXPECT_EQ(window->Height(), 682);

    const auto& e = h.Library().Entry();
    e.CambiarTamano(600, 800);
    EXPECT_EQ(c->MaxHeight(), 582);
    EXPECT_EQ(c->MaxWidth(), 798);
    // Changes the height alone: 500 - 18 = 482, with the width limit left at 798.
    e.CambiarAltura(500);
    EXPECT_EQ(c->MaxHeight(), 482);
    EXPECT_EQ(c->MaxWidth(), 798);

    UStr alto = QStringToUStr(QStringLiteral("600")), ancho = QStringToUStr(QStringLiteral("800")),
         malo = QStringToUStr(QStringLiteral("abc"));
    e.CambiarTamanoW(alto, ancho);
    EXPECT_EQ(c->MaxHeight(), 582);
    EXPECT_EQ(c->MaxWidth(), 798);
    // Moves the height limit to 682 first, so that a half-applied call would show: the valid "600"
    // would bring it back to 582. That it stays at 682 proves both texts are converted before
    // either limit is set.
    e.CambiarAltura(700);
    try {
        e.CambiarTamanoW(alto, malo);
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    EXPECT_EQ(c->MaxHeight(), 682);
    EXPECT_EQ(c->MaxWidth(), 798);
    // The module held its references only during the calls.
    for (UStr s : {alto, ancho, malo}) {
        // A count of 1 is the caller's own reference. It holds for the call that threw as well, so
        // the module gives its references back on the error path too.
        EXPECT_EQ(UStrRefCount(s), 1);
        UStrRelease(s);
    }
    h.UnloadModule();
    // Without a window nothing happens.
    h.Library().Open();
    // The entry points are read again after the reopening, since addresses bound before the unload
    // belonged to the earlier mapping.
    h.Library().Entry().CambiarTamano(300, 300);
    EXPECT_TRUE(h.Library().Close());
}

TEST_F(HostTest, ASecondLoadKeepsTheFirstSetAliveAndTheHostKeepsTheLibraryUntilItIsGone)
{
    THost& h = host();
    TForm* first = h.LoadModule();
    TForm* second = h.LoadModule();
    EXPECT_NE(first, second);
    EXPECT_EQ(h.ModuleWindow(), second);
    // The first window still holds the plain name under the same owner, so the second gets a
    // suffix.
    EXPECT_EQ(second->Name(), QStringLiteral("FrmNmTovex_1"));

    TWatcher watcher;
    watcher.Watch(first);
    // Only the latest set is freed. The first set's code lives in the library, so closing it now
    // would leave live objects whose methods are no longer mapped.
    h.UnloadModule();
    EXPECT_TRUE(watcher.freed.isEmpty());
    EXPECT_TRUE(h.Library().IsOpen());
    const QStringList alive = h.Library().AliveObjects();
    // Each entry is the class name, a space and the component's name. The names without a suffix
    // show that the survivors are the first set.
    EXPECT_EQ(alive, (QStringList{QStringLiteral("TDtmGnLibre DtmGnLibre"), QStringLiteral("TDtmNmTovex DtmNmTovex"),
                                  QStringLiteral("TFrmNmTovex FrmNmTovex"), QStringLiteral("TFrmMenu FrmMenu"),
                                  QStringLiteral("TRptNmTotalCtas RptNmTotalCtas"), QStringLiteral("TRptNmTercero RptNmTercero"),
                                  QStringLiteral("TRptNmREnti RptNmREnti"), QStringLiteral("TRptNmCuent RptNmCuent"),
                                  QStringLiteral("TRptNmCentro RptNmCentro"), QStringLiteral("TRptNmRConc RptNmRConc")}));
    EXPECT_TRUE(m_log.last().startsWith(QStringLiteral("library kept open")));
    EXPECT_TRUE(mapped(hosttest::kModule));

    // The exact reverse of the list above, so that the data modules go last, after the windows and
    // reports made later. Once nothing is alive, Close succeeds.
    for (const char* name : {"TRptNmRConc", "TRptNmCentro", "TRptNmCuent", "TRptNmREnti", "TRptNmTercero",
                             "TRptNmTotalCtas", "TFrmMenu", "TFrmNmTovex", "TDtmNmTovex", "TDtmGnLibre"})
        for (TComponent* c : owned(QString::fromLatin1(name)))
            c->Free();
    EXPECT_EQ(watcher.freed, QStringList{QStringLiteral("TFrmNmTovex")});
    EXPECT_TRUE(h.Library().Close());
    EXPECT_FALSE(mapped(hosttest::kModule));
}

TEST_F(HostTest, ACreationThatFailsReachesTheHostWithWhatWasMadeStillAlive)
{
    THost& h = host();
    // A second definition of a resource the module already carries. The lookup by name then finds
    // two and refuses to choose, which makes the creation of TDtmNmTovex fail on demand.
    const QString folder = QDir(m_dir).filePath(QStringLiteral("resources"));
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(QStringLiteral("TDtmNmTovex.dfm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("object DtmNmTovex: TDtmNmTovex\nend\n");
    f.close();
    // Must precede the load, since the resource is looked up while the module creates its objects.
    AddResourceFolder(folder);
    try {
        h.LoadModule();
        ADD_FAILURE() << "the load did not fail";
    } catch (const EInvalidOperation& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Resource TDtmNmTovex is ambiguous"))) << e.Message().toStdString();
    }
    // The folder is taken out again so that the duplicate does not make later loads in this
    // process fail too.
    RemoveResourceFolder(folder);
    EXPECT_FALSE(h.ModuleWindow());
    // The failure falls between two creations: the shared data module was already made and stays,
    // the one that failed leaves no component behind.
    EXPECT_EQ(owned(QStringLiteral("TDtmGnLibre")).size(), 1u);
    EXPECT_TRUE(owned(QStringLiteral("TDtmNmTovex")).empty());
    // The unload frees what the references name.
    h.UnloadModule();
    EXPECT_TRUE(owned(QStringLiteral("TDtmGnLibre")).empty());
    EXPECT_FALSE(h.Library().IsOpen());
}

TEST_F(HostTest, TheCountedStringLoadTakesCopiesAndLeavesTheCallersStrings)
{
    THost& h = host();
    // The entry point is called directly below rather than through LoadModule, so the test itself
    // leaves the handoff, opens the library and logs in at the menu first.
    LeaveSessionHandoff(NewHandoffText(QStringLiteral("DEMO")));
    h.Library().Open();
    // The host's own session datum is private to it; a second menu login gives one for this call.
    SDCOMConnection menu(nullptr);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.Open();
    const QString datum = servertest::menuLogin(menu.AppServer());
    // In the order of the parameters that follow the leading number. The two empty ones and the
    // text with a space show that such values pass unharmed.
    const QStringList texts{QStringLiteral("DCOM"), datum, QString(), QStringLiteral("DEMO"), QString(),
                            QStringLiteral("1A"), QStringLiteral("x y"), QStringLiteral("1.0.0;27/12/2026")};
    std::vector<BSTR> args;
    for (const QString& t : texts)
        args.push_back(QStringToBStr(t));
    const std::uint32_t handle = h.Library().Entry().VQuLoadDll(7, args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7]);
    // The load returns a handle, not a pointer. If no form answers to it, the cast gives null and
    // the test stops here.
    auto* window = dynamic_cast<TForm*>(Screen()->FindControl(handle));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ClassName(), QStringLiteral("TFrmNmTovex"));
    // Compared and freed while the window is still alive, which is sound only because the module
    // keeps copies. A null QString equals an empty one, so the empty arguments compare equal too.
    for (size_t i = 0; i < args.size(); ++i) {
        EXPECT_EQ(BStrToQString(args[i]), texts[int(i)]);
        SysFreeString(args[i]);
    }
    h.Library().Unload();
    EXPECT_TRUE(h.Library().Close());
}

TEST_F(HostTest, TheModuleReachesTheDaemonPath)
{
    // Comes before host(), so that the host is made with the daemon running. The daemon's port in
    // the expected log line shows that the login went through it.
    useDaemon();
    THost& h = host();
    TForm* window = h.LoadModule();
    ASSERT_TRUE(window);
    EXPECT_TRUE(m_log.contains(QStringLiteral("MenuLogin: user DEMO logged in at 127.0.0.1:%1; the server issued a session datum (not shown).")
                                   .arg(m_daemon->Port())));
    h.UnloadModule();
    EXPECT_FALSE(mapped(hosttest::kModule));
}

} // namespace

namespace {

TEST_F(HostTest, ClosingTheLibraryGivesTheApplicationsEventsBackToTheHost)
{
    QStringList seen;
    // The host's handler, set before the load so that there is something to give back. It captures
    // the local list by reference, which is why the test removes it at the end.
    Application()->SetOnException([&](TComponent*, Exception* e) { seen << QStringLiteral("host: ") + e->Message(); });
    Application()->SetTitle(QStringLiteral("Menú"));
    THost& h = host();
    h.LoadModule();
    // What a session start does: its own handler on the shared application object.
    Application()->SetOnException([&](TComponent*, Exception* e) { seen << QStringLiteral("module: ") + e->Message(); });
    h.UnloadModule();
    ASSERT_FALSE(h.Library().IsOpen());
    Exception e(QStringLiteral("después"));
    // Goes to whichever handler is installed now. Had the module's stayed, the text would begin
    // with "module: ", and with a real module's handler the call would land in unmapped code.
    Application()->HandleException(nullptr, &e);
    EXPECT_EQ(seen, QStringList{QStringLiteral("host: después")});
    EXPECT_EQ(Application()->Title(), QStringLiteral("Menú"));
    Application()->SetOnException({});
}

} // namespace

namespace {

TEST_F(HostTest, NullTextsOfTheWideLoadCountAsEmpty)
{
    THost& h = host();
    LeaveSessionHandoff(NewHandoffText(QStringLiteral("DEMO")));
    h.Library().Open();
    SDCOMConnection menu(nullptr);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.Open();
    const QString datum = servertest::menuLogin(menu.AppServer());
    // Four texts are null, among them the server, which the counted-string test passes as empty in
    // the same place. The pointer from utf16() points into datum, so datum has to stay alive and
    // unchanged during the call.
    const std::uint32_t handle = h.Library().Entry().VQuLoadDllW(0, u"DCOM", reinterpret_cast<const char16_t*>(datum.utf16()), nullptr,
                                                                 u"DEMO", nullptr, u"1A", nullptr, nullptr);
    EXPECT_TRUE(dynamic_cast<TForm*>(Screen()->FindControl(handle)));
    h.Library().Unload();
    EXPECT_TRUE(h.Library().Close());
}

} // namespace
