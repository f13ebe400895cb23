/*
 * Logs the host menu in with the application server and leaves the one-shot text that the module's
 * session start picks up. The login opens a connection of its own and hands back only the datum
 * the server issued. The handoff goes first to a parameter library, which stays loaded in function
 * statics, and falls back to the registry when the target allows it. The two parts share no state,
 * so the caller decides their order.
 */
#include "suite/host/HostMenuLogin.h"

#include "remote/SDCOMConnection.h"
#include "remote/TAppServer.h"
#include "rtl/DynamicLibraries.h"
#include "rtl/TRegistry.h"
#include "rtl/Variant.h"
#include "rtl/WideStrings.h"
#include "suite/host/HostErrors.h"
#include "suite/server/TVNmZalpoServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

QString HostMenuLogin(const QString& computerName, const QString& user, const QString& password)
{
    TVNmZalpoServer::EnsureRegistered();
    SDCOMConnection menu(nullptr);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.SetComputerName(computerName);
    menu.Open();
    Variant u(user), p(password), datum, error{QString()};
    // MenuLogin answers through datum and error, and any result other than 0 counts as a refusal,
    // with the reason in error.
    if (menu.AppServer().Invoke(QStringLiteral("MenuLogin"), u, p, datum, error) != 0)
        throw EHostError(QStringLiteral("the server refused the login of user %1: %2").arg(user, error.ToString()));
    return datum.ToString();
}

namespace {

using SetParamsFn = void (*)(BSTR);

// The parameter library, loaded once and kept: the text lives in it.
SetParamsFn parameterLibrary(HMODULE& lib)
{
    // Set only once both the library and its SetParams are found. A failed attempt is not
    // remembered, so the next call tries again.
    static HMODULE kept = nullptr;
    static SetParamsFn set = nullptr;
    if (!kept) {
        HMODULE h = LoadLibrary(QStringLiteral("VQuParams.dll"));
        auto fn = h ? reinterpret_cast<SetParamsFn>(GetProcAddress(h, "SetParams")) : nullptr;
        if (!fn) {
            if (h)
                FreeLibrary(h);
            return nullptr;
        }
        kept = h;
        set = fn;
    }
    lib = kept;
    return set;
}

} // namespace

QString LeaveSessionHandoff(const QString& text, THandoffTarget target)
{
    // Registry skips the library altogether. Automatic falls through to the registry when the
    // library is missing, and Library raises instead.
    if (target != THandoffTarget::Registry) {
        HMODULE lib = nullptr;
        if (SetParamsFn set = parameterLibrary(lib)) {
            BSTR s = QStringToBStr(text);
            set(s);
            SysFreeString(s);
            return QStringLiteral("VQuParams (%1)").arg(GetModuleFileName(lib));
        }
        if (target == THandoffTarget::Library)
            throw EHostError(QStringLiteral("the parameter library VQuParams.dll with SetParams was not found: %1").arg(LastLibraryError()));
    }
    TRegistry reg;
    if (!reg.OpenKey(QStringLiteral("\\VuDurIderEdo"), true))
        throw EHostError(QStringLiteral("cannot open or create the registry key VuDurIderEdo"));
    reg.WriteString(QStringLiteral("CusVerV"), text);
    reg.CloseKey();
    return QStringLiteral("registry HKEY_CURRENT_USER\\VuDurIderEdo\\CusVerV");
}

QString NewHandoffText(const QString& user)
{
    // The UUID keeps two texts of one user apart even within the same second. The three-argument
    // arg fills all places in one pass, so a "%2" inside the user name stays as it is.
    return QStringLiteral("VELMOR HCM %1 %2 %3")
        .arg(user, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), QUuid::createUuid().toString(QUuid::WithoutBraces));
}
