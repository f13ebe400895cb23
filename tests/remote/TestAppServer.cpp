/*
 * Registers a test application server and implements its methods and providers. Calls by name
 * reach the lambdas set up in the constructor, which read and write the argument vector in place,
 * while data requests go through Provide, which picks a result by provider name. The gate
 * variables are shared by all server objects and let a test hold a "Wait" call for as long as it
 * needs; the call counter belongs to one object.
 */
#include "TestAppServer.h"

#include "remote/TServerRegistry.h"
#include "rtl/Exception.h"

#include <QStringList>
#include <condition_variable>
#include <mutex>

namespace remotetest {

namespace {
// Guards both g_gateOpen and g_waiters, so neither may be read or written without it.
std::mutex g_gateMutex;
std::condition_variable g_gate;
// Open at the start: "Wait" returns at once unless a test has called CloseGate, and a test that
// closes the gate must open it again to release its callers.
bool g_gateOpen = true;
int g_waiters = 0;

// Runs during static initialisation, so the server is registered before any test starts. ProgId
// and ClassId come from the header included above and are therefore ready by then. The factory
// builds a new object on each call, which gives each one its own counter.
const TServerRegistration registration(ProgId, ClassId, [] { return std::make_unique<TestAppServer>(); });
}

void CloseGate()
{
    std::lock_guard lock(g_gateMutex);
    g_gateOpen = false;
}

void OpenGate()
{
    {
        std::lock_guard lock(g_gateMutex);
        g_gateOpen = true;
    }
    // Notifying after the lock is released lets a woken call take the mutex straight away. Several
    // calls may be waiting, hence notify_all.
    g_gate.notify_all();
}

int WaitersAtGate()
{
    // A call raises the count and starts to wait under this same lock, so with the gate closed a
    // count of 1 means that call is really blocked, not merely about to be.
    std::lock_guard lock(g_gateMutex);
    return g_waiters;
}

TProviderResult ItemsTable()
{
    TProviderResult t;
    t.Columns = {{QStringLiteral("COD"), ftSmallint, 0, true},
                 {QStringLiteral("NOM"), ftFixedChar, 20, true},
                 {QStringLiteral("FEC"), ftDateTime, 0, false},
                 {QStringLiteral("VAL"), ftFloat, 0, false},
                 {QStringLiteral("IMG"), ftBlob, 0, false}};
    // Values follow the column order above. The Nulls in FEC, VAL and IMG cover missing values of
    // three types. The first blob holds a zero byte, so its length of 6 is given explicitly;
    // without it the bytes would end at that zero.
    t.Rows = {
        {Variant(qint16(1)), Variant("Ana Pérez"), Variant::FromDate(45000.5), Variant(10.25),
         Variant::FromBytes(QByteArray("\x89PNG\0\1", 6))},
        {Variant(qint16(2)), Variant("Luis Gómez"), Variant::Null(), Variant(-3.5), Variant::Null()},
        {Variant(qint16(3)), Variant("Eva Ruiz"), Variant::FromDate(45100.0), Variant::Null(),
         Variant::FromBytes(QByteArray(3000, 'x'))},
    };
    return t;
}

TestAppServer::TestAppServer()
{
    // Echo hands every argument back unchanged: the round trip is the transport's.
    RegisterMethod(QStringLiteral("Echo"), -1, [](std::vector<Variant>& args) { return int(args.size()); });
    // Returns 7 as well as changing both arguments, so a caller can check the result and the
    // by-reference values separately.
    RegisterMethod(QStringLiteral("Swap"), 2, [](std::vector<Variant>& args) {
        std::swap(args[0], args[1]);
        return 7;
    });
    // Shaped like ProgramLogin: request array in, answer array and error text out.
    RegisterMethod(QStringLiteral("Login"), 3, [](std::vector<Variant>& args) {
        // The request array needs at least five elements: element 1 is the user and element 4 a
        // number that is answered plus one.
        const QString user = args[0][1].ToString();
        if (user == QLatin1String("nadie")) {
            // A refusal writes just the error text and returns 1; args[1] stays as the caller sent
            // it.
            args[2] = Variant("Usuario desconocido: nadie");
            return 1;
        }
        args[1] = Variant::ArrayOf({Variant("PG"), Variant(user.toUpper()), Variant(args[0][4].ToInt() + 1)});
        args[2] = Variant("");
        return 0;
    });
    RegisterMethod(QStringLiteral("Fail"), 1, [](std::vector<Variant>& args) -> int {
        // Raises with the caller's own text, so a test can compare the message that comes back.
        throw EConvertError(args[0].ToString());
    });
    RegisterMethod(QStringLiteral("Wait"), 0, [](std::vector<Variant>&) {
        std::unique_lock lock(g_gateMutex);
        ++g_waiters;
        // The wait gives up the mutex, so OpenGate and WaitersAtGate can run meanwhile. The
        // predicate is checked first and after each wake-up, so an open gate does not block and a
        // spurious wake-up does not let the call through.
        g_gate.wait(lock, [] { return g_gateOpen; });
        --g_waiters;
        return 0;
    });
    // Counts on this object: the first call answers 1, the second 2.
    RegisterMethod(QStringLiteral("Counter"), 0, [this](std::vector<Variant>&) { return ++m_calls; });
    // Answers text of the given length: a reply as large as the caller likes.
    RegisterMethod(QStringLiteral("Blob"), 2, [](std::vector<Variant>& args) {
        args[1] = Variant(QString(args[0].ToInt(), u'z'));
        return 0;
    });
}

TProviderResult TestAppServer::Provide(const TProviderRequest& request)
{
    // Checked before the provider is chosen, so it holds for each of them. An empty command
    // passes, and leading blanks and letter case do not matter.
    if (!request.CommandText.isEmpty() && !request.CommandText.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        throw EDatabaseError(QStringLiteral("Solo se admite una consulta SELECT"));
    const QString provider = request.ProviderName.toUpper();
    if (provider == QLatin1String("DTSPITEMS")) {
        TProviderResult t = ItemsTable();
        for (const TProviderParam& p : request.Params) {
            // A Null PSM_MIN filters nothing. With the value 2 the row with COD 1 goes, and 2 and
            // 3 stay.
            if (p.Name.compare(QLatin1String("PSM_MIN"), Qt::CaseInsensitive) == 0 && !p.Value.IsNull()) {
                std::erase_if(t.Rows, [&](const std::vector<Variant>& row) { return row[0].ToInt() < p.Value.ToInt(); });
            }
        }
        return t;
    }
    if (provider == QLatin1String("DTSPREQUEST")) {
        // One row telling what arrived: the command text, and each parameter as name:type:value.
        QStringList params;
        for (const TProviderParam& p : request.Params)
            params << QStringLiteral("%1:%2:%3").arg(p.Name, FieldTypeName(p.Type), p.Value.IsNull() ? QStringLiteral("null") : p.Value.ToString());
        TProviderResult t;
        t.Columns = {{QStringLiteral("CMD"), ftMemo, 0, false},
                     {QStringLiteral("PARAMS"), ftString, 200, false},
                     {QStringLiteral("COMPANY"), ftInteger, 0, false},
                     {QStringLiteral("AUDIT"), ftBoolean, 0, false}};
        t.Rows = {{Variant(request.CommandText), Variant(params.join(u';')), Variant(request.Company),
                   Variant(request.AuditFields)}};
        return t;
    }
    if (provider == QLatin1String("DTSPMANY")) {
        // PIN_ROWS rows (COD = 1, 2, ...; NOM = "Fila n"); PIN_BAD: the number of one row
        // given a value too few, as a faulty provider would.
        int rows = 0, bad = -1;
        // Without PIN_ROWS the result has columns and no rows. Without PIN_BAD the value stays -1,
        // which no row number equals because they start at 1.
        for (const TProviderParam& p : request.Params) {
            if (p.Name.compare(QLatin1String("PIN_ROWS"), Qt::CaseInsensitive) == 0)
                rows = p.Value.ToInt();
            if (p.Name.compare(QLatin1String("PIN_BAD"), Qt::CaseInsensitive) == 0)
                bad = p.Value.ToInt();
        }
        TProviderResult t;
        t.Columns = {{QStringLiteral("COD"), ftInteger, 0, true}, {QStringLiteral("NOM"), ftString, 20, false}};
        for (int i = 1; i <= rows; ++i) {
            if (i == bad)
                t.Rows.push_back({Variant(i)});
            else
                t.Rows.push_back({Variant(i), Variant(QStringLiteral("Fila %1").arg(i))});
        }
        return t;
    }
    // Names not matched above are left to the base class.
    return TAppServer::Provide(request);
}

} // namespace remotetest
