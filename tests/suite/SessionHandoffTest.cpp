// The session handoff the host menu leaves: the parameter library and the registry value.
#include "HostTestSupport.h"
#include "rtl/DynamicLibraries.h"
#include "rtl/TRegistry.h"
#include "rtl/WideStrings.h"
#include "suite/host/HostMenuLogin.h"

namespace {

using GetParamsFn = BSTR (*)();
using SetParamsFn = void (*)(BSTR);

// Each call to GetParams hands over a string that is freed here once its text is copied. The early
// return avoids a call through a null pointer after the check has failed.
QString getParams(HMODULE lib)
{
    auto get = reinterpret_cast<GetParamsFn>(GetProcAddress(lib, "GetParams"));
    EXPECT_TRUE(get);
    if (!get)
        return QStringLiteral("<no GetParams>");
    BSTR s = get();
    const QString text = BStrToQString(s);
    SysFreeString(s);
    return text;
}

TEST(ParameterLibrary, KeepsOneCopiedTextForTheProcess)
{
    // Found through the search path (the test program's folder holds no libraries).
    const QByteArray before = qgetenv("VELMOR_LIBRARY_PATH");
    // Changed for the whole process, hence the restore at the end.
    qputenv("VELMOR_LIBRARY_PATH", QFileInfo(hosttest::kModule).absolutePath().toUtf8());
    HMODULE a = LoadLibrary(QStringLiteral("VQuParams.dll"));
    ASSERT_TRUE(a) << LastLibraryError().toStdString();
    HMODULE b = LoadLibrary(QStringLiteral("VQuParams"));
    // The name with and without its extension gives the same handle. Both loads are released
    // separately below.
    ASSERT_EQ(a, b);
    auto set = reinterpret_cast<SetParamsFn>(GetProcAddress(a, "SetParams"));
    ASSERT_TRUE(set);
    BSTR s = QStringToBStr(QStringLiteral("sesión 42"));
    set(s);
    SysFreeString(s);   // the library kept its own copy
    // Written through one handle and read through the other.
    EXPECT_EQ(getParams(b), QStringLiteral("sesión 42"));
    EXPECT_EQ(getParams(a), QStringLiteral("sesión 42"));
    set(nullptr);
    // A null string is accepted and clears the text.
    EXPECT_EQ(getParams(a), QString());
    EXPECT_TRUE(FreeLibrary(b));
    EXPECT_TRUE(FreeLibrary(a));
    // An unset variable also reads as empty, so it is removed again rather than set to an empty
    // value.
    if (before.isEmpty())
        qunsetenv("VELMOR_LIBRARY_PATH");
    else
        qputenv("VELMOR_LIBRARY_PATH", before);
}

class HandoffTest : public hosttest::HostTest {};

// Leaves the text three ways: with no target given, which finds the library here, then with each
// target forced. The returned description tells where it went, and the text is read back from that
// place.
TEST_F(HandoffTest, GoesToTheParameterLibraryWhenItIsFoundElseToTheRegistry)
{
    const QString text = NewHandoffText(QStringLiteral("DEMO"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("VELMOR HCM DEMO ")));
    // Two texts for the same user must differ.
    EXPECT_NE(NewHandoffText(QStringLiteral("DEMO")), text);

    EXPECT_TRUE(LeaveSessionHandoff(text).startsWith(QStringLiteral("VQuParams (")));
    // Held across the next handoff, so the second read shows "otra" replacing the first text in
    // the loaded library.
    HMODULE lib = LoadLibrary(QStringLiteral("VQuParams.dll"));
    ASSERT_TRUE(lib);
    EXPECT_EQ(getParams(lib), text);
    EXPECT_TRUE(LeaveSessionHandoff(QStringLiteral("otra"), THandoffTarget::Library).startsWith(QStringLiteral("VQuParams (")));
    EXPECT_EQ(getParams(lib), QStringLiteral("otra"));
    FreeLibrary(lib);

    EXPECT_EQ(LeaveSessionHandoff(text, THandoffTarget::Registry), QStringLiteral("registry HKEY_CURRENT_USER\\VuDurIderEdo\\CusVerV"));
    TRegistry reg;
    // Opened for reading only, to see the value as it was stored.
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("\\VuDurIderEdo")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("CusVerV")), text);
}

} // namespace
