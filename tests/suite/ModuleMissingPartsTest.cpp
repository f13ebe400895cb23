// Parts of the module missing where the host loads it: the error-display library not beside it,
// a bitmap its resources do not hold. The module goes on as far as it can, the user sees a clear
// box, and the host can unload it and load the real one.
#include "ModuleFaultSupport.h"
#include "package/TVNotas.h"
#include "package/TVsFecha.h"
#include "rtl/DynamicLibraries.h"
#include "vcl/ResourceStore.h"
#include "vcl/TBitmap.h"
#include "vcl/TMenuItem.h"

#include <QGuiApplication>
#include <QHash>

#include <dlfcn.h>

namespace {

const QString kTitulo = QStringLiteral("Reporte imputación contable SAP");
const QString kSinLibreria = QStringLiteral("No se ha sido posible cargar la librería de Errores: VQuError.dll.");
const QString kOrdenada = QStringLiteral("El QBE No Puede Estar Ordenado Para Generar Este Reporte");

QString libraryDir()
{
    return QFileInfo(hosttest::kModule).absolutePath();
}

QString testModule(const char* variant)
{
    return QStringLiteral(VELMOR_TEST_MODULES_DIR "/%1/CNmZalpo.qhvn").arg(QString::fromLatin1(variant));
}

// The folders of LD_LIBRARY_PATH as the process started: what the system's search reads.
QStringList startLdLibraryPath()
{
    QFile f(QStringLiteral("/proc/self/environ"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& entry : f.readAll().split('\0'))
        if (entry.startsWith("LD_LIBRARY_PATH="))
            return QString::fromLocal8Bit(entry.mid(16)).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return {};
}

// The folder a loaded library's symbol comes from; empty when it is not loaded.
QString loadedFrom(const char* soname, const char* symbol)
{
    void* h = dlopen(soname, RTLD_NOW | RTLD_NOLOAD);
    if (!h)
        return QString();
    Dl_info info{};
    void* address = dlsym(h, symbol);
    const QString folder = address && dladdr(address, &info) ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() : QString();
    dlclose(h);
    return folder;
}

class ModuleMissingParts : public hosttest::ModuleFault {
protected:
    void SetUp() override
    {
        ModuleFault::SetUp();
        for (const char* name : kSearchVariables)
            if (qEnvironmentVariableIsSet(name))
                m_savedSearch[QByteArray(name)] = qgetenv(name);
    }
    void TearDown() override
    {
        ModuleFault::TearDown();
        for (const char* name : kSearchVariables) {
            if (m_savedSearch.contains(QByteArray(name)))
                qputenv(name, m_savedSearch.value(QByteArray(name)));
            else
                qunsetenv(name);
        }
    }

    // Loads the module, recording every box the load shows as "caption|text" and closing it.
    QStringList loadWithBoxes(THost& h)
    {
        QStringList boxes;
        const TModalHook outer = SetModalHook([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box) << w->metaObject()->className();
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->buttons().front()->click();
        });
        EXPECT_TRUE(h.LoadModule());
        SetModalHook(outer);
        return boxes;
    }

    template <class T> T* component(const char* name)
    {
        TForm* window = m_host->ModuleWindow();
        return window ? dynamic_cast<T*>(window->FindComponent(QString::fromLatin1(name))) : nullptr;
    }

    // The real module loads and previews after a test's module has gone.
    void theRealModuleLoadsAgain()
    {
        ASSERT_TRUE(m_log.contains(QStringLiteral("library %1 closed.").arg(m_host->Library().Path()))) << m_log.join(QLatin1Char('\n')).toStdString();
        m_host.reset();
        THost& real = host();
        ASSERT_TRUE(real.LoadModule());
        auto* fecha = component<TVsFecha>("VsFecha1");
        ASSERT_TRUE(fecha);
        EXPECT_EQ(fecha->Glyph()->Image(), LoadBitmap(QStringLiteral("Fecha")));
        auto* notas = component<TVNotas>("NotasVelmor");
        ASSERT_TRUE(notas);
        EXPECT_FALSE(notas->Glyph()->Image().isNull());
        const QStringList boxes = preview(0, [] {});
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_GT(QFileInfo(m_pdf).size(), 0);
    }

private:
    static constexpr const char* kSearchVariables[] = {"VELMOR_LIBRARY_PATH", "LD_LIBRARY_PATH"};
    QHash<QByteArray, QByteArray> m_savedSearch;
};

} // namespace

namespace {

// The module lies in a folder without libVQuError.so, and nothing else finds one: each error
// that reaches the module's handler becomes the load failure, which the platform shows in a
// box of its own; the error itself is not shown. Once the library lies beside the module, the
// next error finds it.
TEST_F(ModuleMissingParts, WithoutTheErrorLibraryTheUserSeesItsLoadFailureUntilItLiesBesideTheModule)
{
    // Once loaded, the library stays in the process and the system finds it by name: run apart.
    if (dlopen("libVQuError.so", RTLD_NOW | RTLD_NOLOAD))
        GTEST_SKIP() << "libVQuError.so was loaded by an earlier test of this process";
    if (!FindLibraryFile(QStringLiteral("VQuError.dll"), startLdLibraryPath()).isEmpty())
        GTEST_SKIP() << "LD_LIBRARY_PATH names a folder with libVQuError.so";
    qunsetenv("VELMOR_LIBRARY_PATH");
    qunsetenv("LD_LIBRARY_PATH");
    ASSERT_TRUE(FindLibraryFile(QStringLiteral("VQuError.dll"), {QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()}).isEmpty());

    // The module alone in a folder; the parameter library is the one the host hands the session
    // over with (a link to it, not a copy, which would be a second library without the handoff).
    const QString folder = QDir(m_dir).filePath(QStringLiteral("modulo"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString module = QDir(folder).filePath(QStringLiteral("CNmZalpo.qhvn"));
    ASSERT_TRUE(QFile::copy(hosttest::kModule, module));
    ASSERT_TRUE(QFile::link(QDir(libraryDir()).filePath(QStringLiteral("libVQuParams.so")), QDir(folder).filePath(QStringLiteral("libVQuParams.so"))));

    useDaemon();
    THostOptions o = options();
    o.ModulePath = module;
    THost& h = host(o);
    ASSERT_TRUE(h.LoadModule());

    // The daemon stops while the chooser is open; the interrupted run leaves its ORDER BY, so a
    // second run stops at the chooser's own check: two errors, each looks for the library again.
    QStringList boxes = preview(1, [this] { m_daemon.reset(); });
    boxes += preview(1, [] {});
    EXPECT_EQ(boxes, QStringList({kSinLibreria, kSinLibreria}));
    EXPECT_EQ(m_boxCaptions, QStringList({kTitulo, kTitulo}));
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_pdf));
    EXPECT_TRUE(loadedFrom("libVQuError.so", "PGnMostrarError").isEmpty());
    // The chooser closed after each failed run, and no window of the host is kept blocked.
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);

    ASSERT_TRUE(QFile::copy(QDir(libraryDir()).filePath(QStringLiteral("libVQuError.so")), QDir(folder).filePath(QStringLiteral("libVQuError.so"))));
    m_boxCaptions.clear();
    boxes = preview(1, [] {});
    EXPECT_EQ(boxes, QStringList{kOrdenada + QStringLiteral("\n\n(Exception)")});
    EXPECT_EQ(m_boxCaptions, QStringList{kTitulo + QStringLiteral(" - Error")});
    EXPECT_EQ(errorLines(), QStringList{QStringLiteral("X\tException\t") + kOrdenada});
    EXPECT_EQ(loadedFrom("libVQuError.so", "PGnMostrarError"), folder);
    EXPECT_FALSE(QFileInfo::exists(m_pdf));

    h.UnloadModule();
    useDaemon();
    theRealModuleLoadsAgain();
}

} // namespace

namespace {

// The date buttons' bitmap is missing: the session start stops at the window's dressing, before
// the login and before the module's error handler is installed, so the platform shows the
// error. The window stays, undressed and without a session; the host unloads it.
TEST_F(ModuleMissingParts, WithoutTheDateGlyphTheSessionStartStopsAndTheHostLoadsTheRealModule)
{
    qputenv("VELMOR_LIBRARY_PATH", libraryDir().toLocal8Bit());
    ASSERT_THROW(LoadBitmap(QStringLiteral("Fecha")), EResNotFound) << "another library of the process holds it";
    THostOptions o = options();
    o.ModulePath = testModule("sin-fecha");
    THost& h = host(o);
    const QStringList boxes = loadWithBoxes(h);
    EXPECT_EQ(boxes, QStringList{kTitulo + QStringLiteral("|Resource Fecha not found.")});
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(QLatin1Char('|')).toStdString();
    EXPECT_THROW(LoadBitmap(QStringLiteral("Fecha")), EResNotFound);

    for (const char* name : {"VsFecha1", "VsFecha2"}) {
        auto* fecha = component<TVsFecha>(name);
        ASSERT_TRUE(fecha) << name;
        EXPECT_TRUE(fecha->Glyph()->Image().isNull()) << name;
        EXPECT_EQ(fecha->Width(), 22) << name;
    }
    // No login, so nothing of what follows it: the engine's line, the notes glyph.
    auto* motor = component<TMenuItem>("InfoBde");
    ASSERT_TRUE(motor);
    EXPECT_FALSE(motor->Caption().contains(QStringLiteral("Motor"))) << motor->Caption().toStdString();
    auto* notas = component<TVNotas>("NotasVelmor");
    ASSERT_TRUE(notas);
    EXPECT_TRUE(notas->Glyph()->Image().isNull());

    h.UnloadModule();
    EXPECT_THROW(LoadBitmap(QStringLiteral("Fecha")), EResNotFound);
    theRealModuleLoadsAgain();
}

// The notes glyphs are missing: the window loads and its session starts, the notes button has
// no glyph, and nothing is raised or shown; the date buttons are dressed as usual.
TEST_F(ModuleMissingParts, WithoutTheNotesGlyphsTheWindowLoadsWithAPlainNotesButton)
{
    qputenv("VELMOR_LIBRARY_PATH", libraryDir().toLocal8Bit());
    ASSERT_THROW(LoadBitmap(QStringLiteral("NOTAS")), EResNotFound) << "another library of the process holds it";
    THostOptions o = options();
    o.ModulePath = testModule("sin-notas");
    THost& h = host(o);
    EXPECT_TRUE(loadWithBoxes(h).isEmpty());
    EXPECT_THROW(LoadBitmap(QStringLiteral("NOTAS")), EResNotFound);
    EXPECT_THROW(LoadBitmap(QStringLiteral("NOTASB")), EResNotFound);

    auto* notas = component<TVNotas>("NotasVelmor");
    ASSERT_TRUE(notas);
    EXPECT_TRUE(notas->Glyph()->Image().isNull());
    auto* motor = component<TMenuItem>("InfoBde");
    ASSERT_TRUE(motor);
    EXPECT_TRUE(motor->Caption().startsWith(QStringLiteral("    Motor :"))) << motor->Caption().toStdString();
    auto* fecha = component<TVsFecha>("VsFecha1");
    ASSERT_TRUE(fecha);
    EXPECT_EQ(fecha->Glyph()->Image(), LoadBitmap(QStringLiteral("Fecha")));
    EXPECT_EQ(fecha->Width(), 28);
    // The reports run as usual.
    EXPECT_TRUE(preview(0, [] {}).isEmpty());
    EXPECT_GT(QFileInfo(m_pdf).size(), 0);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(QLatin1Char('|')).toStdString();

    h.UnloadModule();
    QFile::remove(m_pdf);
    theRealModuleLoadsAgain();
}

} // namespace
