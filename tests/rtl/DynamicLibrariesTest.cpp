/*
 * Checks loading shared objects under Windows-style names, looking up their exports and passing
 * strings across the boundary. The fixture points VELMOR_LIBRARY_PATH at the test plugins and puts
 * the old value back afterwards, while the tests without it name their folders themselves. Loads
 * are counted per module, so each successful LoadLibrary needs its own FreeLibrary, and a handle
 * is dead after the last one. Failures show as null or false, with details in LastLibraryError.
 */
#include "rtl/DynamicLibraries.h"
#include "rtl/WideStrings.h"

#include "QStringPrinter_p.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The folder comes from a macro that the build must define as a string literal.
const QString kPluginDir = QStringLiteral(VELMOR_TEST_PLUGIN_DIR);

// The environment belongs to the whole process, so the variable is set before each test and
// restored after it; otherwise one test's search path would leak into the next.
class LibraryPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("VELMOR_LIBRARY_PATH");
        // The colon separates folders. The missing one comes first, so a search that gave up there
        // would never reach the plugins.
        qputenv("VELMOR_LIBRARY_PATH", ("/nonexistent:" + kPluginDir).toLocal8Bit());
    }
    void TearDown() override
    {
        // qgetenv returns a null array for an unset variable and an empty one for a variable set
        // to nothing, so isNull keeps the two apart when restoring.
        if (m_saved.isNull())
            qunsetenv("VELMOR_LIBRARY_PATH");
        else
            qputenv("VELMOR_LIBRARY_PATH", m_saved);
    }
    QByteArray m_saved;
};

} // namespace

TEST_F(LibraryPath, WindowsNamesFindTheSharedObject)
{
    const QString file = kPluginDir + QStringLiteral("/libVTestPlugin.so");
    // Between them the names need the .dll ending swapped for .so, the "lib" prefix added and
    // letter case ignored. All must lead to the same file.
    for (const char* name : {"VTestPlugin.dll", "vtestplugin.DLL", "VTESTPLUGIN", "libVTestPlugin.so"}) {
        HMODULE h = LoadLibrary(QString::fromLatin1(name));
        ASSERT_NE(h, nullptr) << name << ": " << LastLibraryError().toStdString();
        EXPECT_EQ(GetModuleFileName(h), file) << name;
        EXPECT_TRUE(FreeLibrary(h));
    }
}

TEST_F(LibraryPath, SymbolsAndStringsCrossTheBoundary)
{
    HMODULE h = LoadLibrary(QStringLiteral("VTestPlugin.dll"));
    ASSERT_NE(h, nullptr) << LastLibraryError().toStdString();
    EXPECT_EQ(LoadLibrary(QStringLiteral("VTestPlugin.dll")), h);   // loaded once, counted twice
    // Gives back only the second count; h has to stay usable for the lookups below.
    EXPECT_TRUE(FreeLibrary(h));

    // The cast has to match the export's real signature, since neither compiler nor loader checks
    // it.
    auto add = reinterpret_cast<int32_t (*)(int32_t, int32_t)>(GetProcAddress(h, "VTestAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add(2, 40), 42);

    // What the library allocates, the caller frees, and the other way round.
    auto upper = reinterpret_cast<BSTR (*)(BSTR)>(GetProcAddress(h, "VTestUpper"));
    ASSERT_NE(upper, nullptr);
    BSTR in = QStringToBStr(QStringLiteral("nómina"));
    BSTR out = upper(in);
    // The callee does not take over its argument, so the caller frees both the input and the
    // result.
    SysFreeString(in);
    // The ó stays small: the expected text raises only the unaccented letters.
    EXPECT_EQ(BStrToQString(out), QStringLiteral("NóMINA"));
    SysFreeString(out);

    auto keep = reinterpret_cast<void (*)(UStr)>(GetProcAddress(h, "VTestKeep"));
    auto drop = reinterpret_cast<void (*)()>(GetProcAddress(h, "VTestDrop"));
    ASSERT_TRUE(keep && drop);
    // VTestKeep holds its own reference to the same string, so the count goes from 1 to 2.
    // VTestDrop gives that one back, and the caller still has to release the first.
    UStr s = QStringToUStr(QStringLiteral("768"));
    keep(s);
    EXPECT_EQ(UStrRefCount(s), 2);
    drop();
    EXPECT_EQ(UStrRefCount(s), 1);
    UStrRelease(s);

    EXPECT_EQ(GetProcAddress(h, "NoSuchExport"), nullptr);
    EXPECT_TRUE(LastLibraryError().contains(QStringLiteral("NoSuchExport")));
    EXPECT_TRUE(FreeLibrary(h));
    EXPECT_EQ(GetProcAddress(h, "VTestAdd"), nullptr);   // a freed handle resolves nothing
    EXPECT_FALSE(FreeLibrary(h));
}

TEST_F(LibraryPath, MissingOrBrokenLibrariesGiveNull)
{
    EXPECT_EQ(LoadLibrary(QStringLiteral("VQuParams.dll")), nullptr);
    // The error names the library as the caller wrote it, not a translated file name.
    EXPECT_TRUE(LastLibraryError().contains(QStringLiteral("VQuParams.dll")));
    EXPECT_EQ(LoadLibrary(QString()), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "GetParams"), nullptr);
    EXPECT_FALSE(FreeLibrary(nullptr));

    // A file of the right name that is no library.
    const QString dir = testsupport::freshDir(QStringLiteral("BrokenLibrary"));
    QFile f(dir + QStringLiteral("/libVQuError.so"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The search finds this file by name, so the failure has to come from loading it. Closing it
    // next makes sure the text is on disk by then.
    f.write("not an ELF object");
    f.close();
    // Replaces the fixture's path for the rest of this test; TearDown restores the saved one.
    qputenv("VELMOR_LIBRARY_PATH", dir.toLocal8Bit());
    EXPECT_EQ(LoadLibrary(QStringLiteral("VQuError.dll")), nullptr);
    EXPECT_FALSE(LastLibraryError().isEmpty());
}

TEST(DynamicLibraries, SearchOrderAndNameForms)
{
    const QString a = testsupport::freshDir(QStringLiteral("LibSearchA"));
    const QString b = testsupport::freshDir(QStringLiteral("LibSearchB"));
    for (const QString& path : {a + QStringLiteral("/VQuError.so"), b + QStringLiteral("/libvquerror.so"),
                                b + QStringLiteral("/libVQuError.so.1")}) {
        // Opening for writing creates an empty file, which is enough because FindLibraryFile only
        // looks for names.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Folder order comes first: the file without a prefix in a wins when a is listed first. Within
    // b the plain .so is chosen over the versioned .so.1.
    EXPECT_EQ(FindLibraryFile(QStringLiteral("VQuError.dll"), {a, b}), a + QStringLiteral("/VQuError.so"));
    EXPECT_EQ(FindLibraryFile(QStringLiteral("VQuError.dll"), {b, a}), b + QStringLiteral("/libvquerror.so"));
    EXPECT_EQ(FindLibraryFile(QStringLiteral("VQuParams.dll"), {a, b}), QString());
    // A name with a folder is looked for there only.
    const QString viaFolder = kPluginDir + QStringLiteral("/VTestPlugin.dll");
    HMODULE h = LoadLibrary(viaFolder);
    ASSERT_NE(h, nullptr) << LastLibraryError().toStdString();
    FreeLibrary(h);
    // Folder a holds no such plugin, and the search must not fall back to another folder.
    EXPECT_EQ(LoadLibrary(a + QStringLiteral("/VTestPlugin.dll")), nullptr);
}

// A bare name is also looked for beside the module that makes the call. The same sibling is out of
// reach from this program but is found when code inside VTestCaller loads it.
TEST(DynamicLibraries, TheCallersFolderIsSearched)
{
    const QString beside = kPluginDir + QStringLiteral("/beside");
    HMODULE caller = LoadLibrary(beside + QStringLiteral("/VTestCaller.dll"));
    ASSERT_NE(caller, nullptr) << LastLibraryError().toStdString();
    auto loadSibling = reinterpret_cast<HMODULE (*)()>(GetProcAddress(caller, "VTestLoadSibling"));
    ASSERT_NE(loadSibling, nullptr);
    EXPECT_EQ(LoadLibrary(QStringLiteral("VTestSibling.dll")), nullptr);   // not beside this program
    HMODULE sibling = loadSibling();
    ASSERT_NE(sibling, nullptr) << LastLibraryError().toStdString();
    EXPECT_EQ(GetModuleFileName(sibling), beside + QStringLiteral("/libVTestSibling.so"));
    FreeLibrary(sibling);
    // The caller goes last because loadSibling points into its code and must not be used after
    // this.
    FreeLibrary(caller);
}
