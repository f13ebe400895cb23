/*
 * Answers an application's remote calls over one connection: two logins, some session calls and
 * the data providers. MenuLogin checks the password and issues a session datum, of which the
 * database keeps only a hash. ProgramLogin exchanges that datum for access and fills the user,
 * program, company and session members that the later calls rely on; guarded methods and Provide
 * refuse until then. Results go into the caller's argument vector beside a returned status, while
 * some refusals are thrown as EServerRefusal. EjecutarSQL and Provide put the session's user in
 * place of a named one and check company codes before running anything.
 */
#include "suite/server/TVNmZalpoServer.h"

#include "remote/RemoteErrors.h"
#include "rtl/DateTime.h"
#include "rtl/TStringList.h"
#include "suite/server/ServerErrors.h"
#include "suite/server/ServerProviders.h"
#include "suite/server/ServerSecurity.h"
#include "suite/server/SqlText.h"
#include "suite/server/TLoginThrottle.h"
#include "suite/server/TServerDatabase.h"
#include "suite/server/TSqliteGuard.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlQuery>
#include <thread>

namespace {

using Params = std::vector<TProviderParam>;

// Parameter names are given here without the colon that marks them in the SQL text.
TProviderParam text(const char* name, const QString& value)
{
    return {QString::fromLatin1(name), ftString, Variant(value)};
}

TProviderParam integer(const char* name, int value)
{
    return {QString::fromLatin1(name), ftInteger, Variant(value)};
}

TProviderParam date(const char* name, TDateTime value)
{
    return {QString::fromLatin1(name), ftDateTime, Variant::FromDate(value)};
}

// Element i of a variant array, counted from its low bound.
const Variant& element(const Variant& array, int i)
{
    // Callers count from 0 whatever bounds the sender used: for an array with bounds 1 to 3,
    // element 0 is array[1].
    return array[array.LowBound() + i];
}

// The deletions the error log and the process register ask for; nothing else is run.
const QString kDeletions[] = {
    QStringLiteral(" DELETE FROM GN_DLOGE  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    AND "
                   "(UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND (UPPER(RTRIM(COD_PROG)) = "
                   "UPPER(RTRIM(:PST_COD_PROG))) "),
    QStringLiteral(" DELETE FROM GN_LOGPR  WHERE (COD_EMPR = :PSM_COD_EMPR)    AND (RMT_LOGP = :PIN_RMT_LOGP)    AND "
                   "(UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA)))    AND (UPPER(RTRIM(COD_PROG)) = "
                   "UPPER(RTRIM(:PST_COD_PROG))) "),
    QStringLiteral(" DELETE FROM GN_RGPRO  WHERE (COD_EMPR = :PSM_COD_EMPR) AND        (RMT_IPRO = :PIN_RMT_IPRO) AND   "
                   "     (UPPER (COD_USUA) = UPPER (:PST_COD_USUA)) AND        (UPPER (COD_PROG) = UPPER "
                   "(:PST_COD_PROG)) "),
};

// A hash of no one's password, checked when the user is unknown so that both refusals cost the
// same.
const QString& dummyHash()
{
    // A function-local static is built once even when several threads arrive together, which
    // matters because server objects run on threads of their own.
    static const QString hash = serversecurity::HashPassword(serversecurity::NewSessionDatum());
    return hash;
}

// Whether a request parameter carries a company code or a user code (by the suite's naming).
bool namesCompany(const QString& param)
{
    // Matches the letters anywhere in the name and in either case, so PSM_COD_EMPR and
    // SRV_COD_EMPR both count as companies.
    return param.contains(QLatin1String("EMPR"), Qt::CaseInsensitive);
}

bool namesUser(const QString& param)
{
    // Only the end of the name is compared, so a prefix such as PST_ in PST_COD_USUA does not
    // matter.
    return param.endsWith(QLatin1String("COD_USUA"), Qt::CaseInsensitive);
}

} // namespace

TVNmZalpoServer::TVNmZalpoServer(const TServerConfig& config) : m_config(config)
{
    registerMethods();
}

TVNmZalpoServer::~TVNmZalpoServer() = default;

// Opens the connection at the first call that needs it rather than in the constructor. Qt lets a
// connection be used only from the thread that created it, so the first call must come from the
// thread that will serve the rest.
TServerDatabase& TVNmZalpoServer::Database()
{
    if (!m_db)
        m_db = std::make_unique<TServerDatabase>(m_config);
    return *m_db;
}

// Throws instead of returning a status, so a guarded method's body never starts without a session.
void TVNmZalpoServer::requireLogin(const char* what) const
{
    if (!m_loggedIn)
        throw EServerRefusal(QStringLiteral("El servidor de aplicaciones rechaza \"%1\": la conexión no ha iniciado sesión")
                                 .arg(QLatin1String(what)));
}

void TVNmZalpoServer::registerMethods()
{
    // Handlers index their arguments up to arity minus one without checking the size, so the arity
    // given below must cover the highest index the handler uses: MenuLogin writes a[3] and is
    // registered with 4.
    auto open = [this](const char* name, int arity, int (TVNmZalpoServer::*fn)(std::vector<Variant>&)) {
        RegisterMethod(QString::fromLatin1(name), arity, [this, fn](std::vector<Variant>& a) { return (this->*fn)(a); });
    };
    // The lambda keeps name as a bare pointer for as long as the method is registered, so it must
    // be a string literal or something that lives as long.
    auto guarded = [this](const char* name, int arity, int (TVNmZalpoServer::*fn)(std::vector<Variant>&)) {
        RegisterMethod(QString::fromLatin1(name), arity, [this, name, fn](std::vector<Variant>& a) {
            requireLogin(name);
            return (this->*fn)(a);
        });
    };
    RegisterMethod(QStringLiteral("Set_Appserver"), 2, [this](std::vector<Variant>& a) {
        m_protocol = a[0].ToString();
        m_serverName = a[1].ToString();
        return 0;
    });
    // The two logins have to be reachable without a session, since they are what creates one.
    open("MenuLogin", 4, &TVNmZalpoServer::menuLogin);
    open("ProgramLogin", 3, &TVNmZalpoServer::programLogin);
    guarded("AsignaEmpresa", 1, &TVNmZalpoServer::asignaEmpresa);
    guarded("ActualizarSalidas", 1, &TVNmZalpoServer::actualizarSalidas);
    guarded("EjecutarSQL", 3, &TVNmZalpoServer::ejecutarSQL);
    guarded("DiviPol", 3, &TVNmZalpoServer::diviPol);
    guarded("ExecRemoteFunction", 4, &TVNmZalpoServer::execRemoteFunction);
    guarded("ExistenNotas", 2, &TVNmZalpoServer::existenNotas);
    guarded("ListarNotas", 2, &TVNmZalpoServer::listarNotas);
    guarded("AgregarNota", 3, &TVNmZalpoServer::agregarNota);
}

// ---------------------------------------------------------------- logins

int TVNmZalpoServer::menuLogin(std::vector<Variant>& a)
{
    const QString user = a[0].ToString().trimmed();
    const QString password = a[1].ToString();
    a[2] = Variant(QString());
    a[3] = Variant(QString());
    TServerDatabase& db = Database();
    QSqlQuery q = db.Exec(QStringLiteral("SELECT COD_USUA, PAS_HASH, IND_BLOQ, MEN_BLOQ FROM GN_USUAR "
                                         "WHERE UPPER(COD_USUA) = UPPER(:PST_USUA)"),
                          {text("PST_USUA", user)});
    // One answer, in the same time, for an unknown user and a wrong password: an unknown user's
    // password is checked against a dummy hash.
    const bool known = q.next();
    // The order of the && matters: with known first, an unknown user would skip the hash check and
    // be answered sooner.
    const bool verified = serversecurity::VerifyPassword(password, known ? q.value(1).toString() : dummyHash()) && known;
    // The throttle is shared by the process, so its keys carry the database they belong to;
    // failures against one database then do not delay the same user name on another. The SQLite
    // path is made absolute so that relative spellings of one file share a key.
    const QString place = db.IsPostgres() ? m_config.Host + QLatin1Char('/') + m_config.Database + QLatin1Char('/') + m_config.Schema
                                          : QFileInfo(m_config.Database).absoluteFilePath();
    const QString userKey = TLoginThrottle::UserKey(place, user);
    if (!verified) {
        const QString peerKey = TLoginThrottle::PeerKey(place, PeerAddress());
        // Each failure counts against both the user and the calling address. A negative maximum
        // delay is taken as zero.
        const std::chrono::milliseconds hold = TLoginThrottle::Instance().Fail(
            userKey, peerKey, m_config.FailuresBeforeDelay, std::chrono::seconds(qMax(0, m_config.MaxDelaySeconds)));
        // Held in short steps, so that a stopping daemon is not kept waiting.
        for (auto left = hold; left.count() > 0 && !TSqliteGuard::StopRequested(); left -= std::chrono::milliseconds(50))
            std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(50)));
        a[3] = Variant(QStringLiteral("Usuario o contraseña incorrectos"));
        return 1;
    }
    // Only the user's key is passed, so one good login does not report success for the address it
    // came from.
    TLoginThrottle::Instance().Succeed(userKey);
    const QString code = q.value(0).toString();
    // The block is looked at after the password, so its message is shown only to someone who knew
    // the password.
    if (q.value(2).toString().trimmed() == QLatin1String("S")) {
        const QString why = q.value(3).toString().trimmed();
        a[3] = Variant(why.isEmpty() ? QStringLiteral("El usuario \"%1\" está bloqueado").arg(code) : why);
        return 1;
    }
    // An unfinished SELECT keeps a read transaction open in SQLite, so it is closed before the
    // writes below.
    q.finish();
    const TDateTime now = Now();
    // Dates count in days, so 1.0 is one day: sessions are removed a full day after they expire.
    // Until then ProgramLogin can still find the row and answer that the session expired, rather
    // than that it was never issued.
    db.Exec(QStringLiteral("DELETE FROM GN_SESIO WHERE FEC_VENC < :PDT_LIMITE"), {date("PDT_LIMITE", now - 1.0)});
    const QString datum = serversecurity::NewSessionDatum();
    // The user is stored as spelled in GN_USUAR, not as typed. The lifetime becomes a fraction of
    // a day: 480 minutes is 480 / 1440, a third of a day.
    db.Exec(QStringLiteral("INSERT INTO GN_SESIO (COD_USUA, HAS_DATO, FEC_EMIS, FEC_VENC) "
                           "VALUES (:PST_USUA, :PST_HASH, :PDT_EMIS, :PDT_VENC)"),
            {text("PST_USUA", code), text("PST_HASH", serversecurity::DatumHash(datum)), date("PDT_EMIS", now),
             date("PDT_VENC", now + m_config.SessionMinutes / 1440.0)});
    a[2] = Variant(datum);
    return 0;
}

int TVNmZalpoServer::programLogin(std::vector<Variant>& a)
{
    // Access is dropped before anything is checked, so a refused or blocked second login leaves
    // the connection logged out even if the first had succeeded.
    m_loggedIn = false;
    a[2] = Variant(QString());
    const Variant request = a[0];
    auto refuse = [&](const QString& why) {
        a[2] = Variant(why);
        return 1;
    };
    // Elements used are 0 the datum, 1 the user, 4 the company, 5 the program and 6 the address;
    // the count is checked once here so that the reads below stay in range.
    if (!request.IsArray() || request.Count() != 8)
        return refuse(QStringLiteral("La solicitud de inicio de sesión debe ser un arreglo de 8 elementos"));
    const QString datum = element(request, 0).ToString().trimmed();
    const QString user = element(request, 1).ToString().trimmed();
    const QString program = element(request, 5).ToString().trimmed();
    int requested = 0;
    try {
        requested = element(request, 4).ToInt();
    } catch (const Exception&) {
        return refuse(QStringLiteral("La empresa de la solicitud no es un número"));
    }

    TServerDatabase& db = Database();
    QSqlQuery u = db.Exec(QStringLiteral("SELECT COD_USUA, TIP_USUA, IND_BLOQ, MEN_BLOQ FROM GN_USUAR "
                                         "WHERE UPPER(COD_USUA) = UPPER(:PST_USUA)"),
                          {text("PST_USUA", user)});
    // An unknown user gets the answer of a datum not issued to it: the answer lists no users.
    const QString notIssued = QStringLiteral("El dato de sesión no fue emitido por el menú para el usuario \"%1\"");
    if (user.isEmpty() || !u.next())
        return refuse(notIssued.arg(user));
    const QString code = u.value(0).toString();
    const QString type = u.value(1).toString().trimmed();
    const bool userBlocked = u.value(2).toString().trimmed() == QLatin1String("S");
    const QString userMessage = u.value(3).toString().trimmed();
    u.finish();

    QSqlQuery s = db.Exec(QStringLiteral("SELECT RMT_SESI, COD_USUA, FEC_VENC FROM GN_SESIO WHERE HAS_DATO = :PST_HASH"),
                          {text("PST_HASH", serversecurity::DatumHash(datum))});
    // The datum is looked up by hash and must also belong to the user named in the request, so one
    // user's datum cannot open a session for another. The s.next() test has to come before the
    // values are read.
    if (datum.isEmpty() || !s.next() || s.value(1).toString().compare(code, Qt::CaseInsensitive) != 0)
        return refuse(notIssued.arg(code));
    const int session = s.value(0).toInt();
    if (TServerDatabase::FromSql(s.value(2), TColumnKind::DateTime).ToDate() < Now())
        return refuse(QStringLiteral("La sesión del menú ha expirado; ingrese de nuevo por el menú"));
    s.finish();

    QSqlQuery p = db.Exec(QStringLiteral("SELECT COD_PROG, IND_BLOQ, MEN_BLOQ FROM GN_PROGR "
                                         "WHERE UPPER(RTRIM(COD_PROG)) = UPPER(:PST_PROG)"),
                          {text("PST_PROG", program)});
    if (program.isEmpty() || !p.next())
        return refuse(QStringLiteral("El programa \"%1\" no está registrado").arg(program));
    const QString programCode = p.value(0).toString().trimmed();
    const bool programBlocked = p.value(1).toString().trimmed() == QLatin1String("S");
    const QString programMessage = p.value(2).toString().trimmed();
    p.finish();

    QSqlQuery r = db.Exec(QStringLiteral("SELECT PER_MISO FROM GN_UPROG WHERE UPPER(COD_USUA) = UPPER(:PST_USUA) "
                                         "AND UPPER(RTRIM(COD_PROG)) = UPPER(:PST_PROG)"),
                          {text("PST_USUA", code), text("PST_PROG", programCode)});
    // A missing GN_UPROG row means no permission. A row with empty flags still lets the user in,
    // with nothing added to the answer's flags.
    if (!r.next())
        return refuse(QStringLiteral("El usuario \"%1\" no tiene permiso para el programa \"%2\"").arg(code, programCode));
    const QString flags = r.value(0).toString().trimmed();
    r.finish();

    TStringList codes, names;
    QSqlQuery c = db.Exec(QStringLiteral("SELECT E.COD_EMPR, E.NOM_EMPR FROM GN_UEMPR U JOIN GN_EMPRE E "
                                         "ON E.COD_EMPR = U.COD_EMPR WHERE UPPER(U.COD_USUA) = UPPER(:PST_USUA) "
                                         "ORDER BY E.COD_EMPR"),
                          {text("PST_USUA", code)});
    while (c.next()) {
        codes.Add(QString::number(c.value(0).toInt()));
        names.Add(c.value(1).toString().trimmed());
    }
    const bool hasCompanies = codes.Count() > 0;
    // The requested company is kept if the user has it; otherwise the lowest code is taken, thanks
    // to the ORDER BY. With companies 1 and 3, asking for 2 gives 1. A user without companies
    // keeps the requested number, but m_companies is then empty and Provide refuses it.
    int company = requested;
    if (hasCompanies && codes.IndexOf(QString::number(requested)) < 0)
        company = codes[0].toInt();

    // A blocked user takes precedence over a blocked program, and a message stored in the table
    // over the general one.
    QString blockMessage;
    if (userBlocked)
        blockMessage = userMessage.isEmpty() ? QStringLiteral("El usuario \"%1\" está bloqueado").arg(code) : userMessage;
    else if (programBlocked)
        blockMessage = programMessage.isEmpty() ? QStringLiteral("El programa \"%1\" está bloqueado").arg(programCode)
                                                : programMessage;

    // Both bounds are inclusive, so this makes 16 elements. The caller reads them by position, so
    // their order is part of the protocol.
    Variant answer = Variant::CreateArray(0, 15);
    answer[0] = Variant(db.EngineCode());
    answer[1] = Variant(db.DatabaseName());
    answer[2] = Variant(db.ServerName());
    answer[3] = Variant(blockMessage);
    answer[4] = Variant(userBlocked || programBlocked);
    answer[5] = Variant(programBlocked);
    answer[6] = Variant(hasCompanies);
    answer[7] = Variant(codes.CommaText());
    answer[8] = Variant(names.CommaText());
    answer[9] = Variant(QString::fromLatin1(Version));
    answer[10] = Variant(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The three parts are joined without separators: company 3, type A and flags SN give 3ASN.
    answer[11] = Variant(QString::number(company) + type + flags);
    answer[12] = Variant(session);
    answer[13] = Variant(m_config.DateFormat);
    answer[14] = Variant(qint16(m_config.Workers));
    answer[15] = Variant(m_config.Trace);
    a[1] = answer;

    // A blocked session gets its answer (the module shows why) but no access.
    if (userBlocked || programBlocked)
        return 0;
    // The database is scoped before m_loggedIn is set, so if scoping raises an error the
    // connection stays without access.
    db.ScopeToUser(code);
    // Cleared first, because a second login on this connection may be for a user with other
    // companies. Provide checks against this set, which stays as it was at login.
    m_companies.clear();
    for (const QString& c : codes.Items())
        m_companies.insert(c.toInt());
    m_loggedIn = true;
    m_user = code;
    m_program = programCode;
    m_company = company;
    m_session = session;
    m_ip = element(request, 6).ToString();
    // Both values are returned with access already granted; 2 differs only in telling the caller
    // that the configuration requires a handoff.
    return m_config.RequireHandoff ? 2 : 0;
}

// ---------------------------------------------------------------- session calls

bool TVNmZalpoServer::userHasCompany(int company)
{
    QSqlQuery q = Database().Exec(QStringLiteral("SELECT COD_EMPR FROM GN_UEMPR WHERE UPPER(COD_USUA) = UPPER(:PST_USUA) "
                                                 "AND COD_EMPR = :PIN_EMPR"),
                                  {text("PST_USUA", m_user), integer("PIN_EMPR", company)});
    return q.next();
}

int TVNmZalpoServer::asignaEmpresa(std::vector<Variant>& a)
{
    const Variant& v = a[0];
    if (!v.IsArray() || v.Count() < 1)
        throw EServerRefusal(QStringLiteral("AsignaEmpresa espera un arreglo con el código de la empresa"));
    // A value that is not a number raises an exception from ToInt, which is not caught here.
    // m_company changes only after the rights check, so a refusal leaves the previous company in
    // force.
    const int company = element(v, 0).ToInt();
    if (!userHasCompany(company))
        throw EServerRefusal(QStringLiteral("El usuario \"%1\" no tiene permisos para la empresa %2").arg(m_user).arg(company));
    m_company = company;
    return 0;
}

int TVNmZalpoServer::actualizarSalidas(std::vector<Variant>& a)
{
    // Records that the session's user left a program. User, company and session come from the
    // login; only the program code comes from the caller, cut to 8 characters.
    Database().Exec(QStringLiteral("INSERT INTO GN_SALID (COD_USUA, COD_PROG, COD_EMPR, RMT_SESI, FEC_SALI) "
                                   "VALUES (:PST_USUA, :PST_PROG, :PSM_EMPR, :PIN_SESI, :PDT_SALI)"),
                    {text("PST_USUA", m_user), text("PST_PROG", a[0].ToString().trimmed().left(8)),
                     {QStringLiteral("PSM_EMPR"), ftSmallint, Variant(qint16(m_company))},
                     integer("PIN_SESI", m_session), date("PDT_SALI", Now())});
    return 0;
}

int TVNmZalpoServer::ejecutarSQL(std::vector<Variant>& a)
{
    const Variant in = a[0];
    // The outputs get an empty array and an empty message first, so each early return leaves them
    // well formed.
    a[1] = Variant::CreateArray(0, -1);
    a[2] = Variant(QString());
    auto refuse = [&](const QString& why) {
        a[2] = Variant(why);
        return 1;
    };
    if (!in.IsArray() || in.Count() < 1)
        return refuse(QStringLiteral("EjecutarSQL espera un arreglo con la sentencia y sus valores"));
    const QString statement = element(in, 0).ToString();
    const QString* known = nullptr;
    try {
        // The client's text serves only to choose one of the fixed statements; the text executed
        // is the server's own constant. Comparing can raise an exception on text it cannot read,
        // which becomes an ordinary refusal.
        for (const QString& d : kDeletions)
            if (sqltext::SameStatement(statement, d))
                known = &d;
    } catch (const Exception& e) {
        return refuse(e.Message());
    }
    if (!known)
        return refuse(QStringLiteral("El servidor solo ejecuta las depuraciones del log de errores y del registro de procesos"));
    const sqltext::TPositional positional = sqltext::ToPositional(*known);
    // The first element is the statement itself. Each deletion names four parameters, so the array
    // must have five elements.
    if (in.Count() != positional.Names.size() + 1)
        return refuse(QStringLiteral("La sentencia espera %1 valores y recibió %2").arg(positional.Names.size()).arg(in.Count() - 1));
    Params values;
    // The deletions are the session user's own: whatever user the request names.
    for (int i = 0; i < positional.Names.size(); ++i)
        values.push_back({positional.Names[i], ftUnknown,
                          namesUser(positional.Names[i]) ? Variant(m_user) : element(in, i + 1)});
    try {
        // Element 1 is the company because each of the deletions names PSM_COD_EMPR first. A
        // deletion added to the list must keep that order, or the rights check would look at the
        // wrong value.
        const int company = element(in, 1).ToInt();
        if (!userHasCompany(company))
            return refuse(QStringLiteral("El usuario \"%1\" no tiene permisos para la empresa %2").arg(m_user).arg(company));
        QSqlQuery q = Database().Exec(*known, values);
        // Reports how many rows were deleted; zero is a success too.
        a[1] = Variant::ArrayOf({Variant(q.numRowsAffected())});
    } catch (const Exception& e) {
        return refuse(e.Message());
    }
    return 0;
}

int TVNmZalpoServer::diviPol(std::vector<Variant>& a)
{
    const Variant in = a[0];
    a[1] = Variant::CreateArray(0, -1);
    a[2] = Variant(QString());
    if (!in.IsArray() || in.Count() > 4) {
        a[2] = Variant(QStringLiteral("DiviPol espera un arreglo de hasta cuatro códigos: país, departamento, "
                                      "municipio y localidad"));
        return 1;
    }
    // Codes the caller leaves out stay 0, so an array of one to three elements needs no special
    // case.
    int codes[4] = {0, 0, 0, 0};
    for (int i = 0; i < in.Count(); ++i) {
        const Variant& v = element(in, i);
        try {
            codes[i] = v.IsEmptyOrNull() ? 0 : v.ToInt();
        } catch (const Exception&) {
            a[2] = Variant(QStringLiteral("El código %1 de la división política no es un número: \"%2\"").arg(i + 1).arg(v.ToString()));
            return 1;
        }
    }
    // One statement for each level, indexed like the codes. A department's name is in the GN_DIVIP
    // row whose municipality and locality are 0, and a municipality's in the row whose locality is
    // 0.
    static const char* const kLevels[] = {
        "SELECT NOM_PAIS FROM GN_PAISE WHERE COD_PAIS = :P0",
        "SELECT NOM_MPIO FROM GN_DIVIP WHERE COD_PAIS = :P0 AND COD_DPTO = :P1 AND COD_MPIO = 0 AND COD_LOCA = 0",
        "SELECT NOM_MPIO FROM GN_DIVIP WHERE COD_PAIS = :P0 AND COD_DPTO = :P1 AND COD_MPIO = :P2 AND COD_LOCA = 0",
        "SELECT NOM_MPIO FROM GN_DIVIP WHERE COD_PAIS = :P0 AND COD_DPTO = :P1 AND COD_MPIO = :P2 AND COD_LOCA = :P3",
    };
    // All four values go to each level's statement, which names only those it needs.
    const Params values{integer("P0", codes[0]), integer("P1", codes[1]), integer("P2", codes[2]), integer("P3", codes[3])};
    std::vector<Variant> names;
    // Returns as many names as codes received: for 57, 5, 0 it looks up the country and the
    // department and leaves the third name empty. A code without a row gives NO EXISTE and the
    // call still succeeds.
    for (int i = 0; i < in.Count(); ++i) {
        // A level without a code (0 below the country) has no name.
        if (i > 0 && codes[i] == 0) {
            names.push_back(Variant(QString()));
            continue;
        }
        QSqlQuery q = Database().Exec(QString::fromLatin1(kLevels[i]), values);
        names.push_back(Variant(q.next() ? q.value(0).toString().trimmed() : QStringLiteral("NO EXISTE")));
    }
    a[1] = Variant::ArrayOf(names);
    return 0;
}

// Dispatches by name, ignoring case. The result goes to a[2] and an error message to a[3]; an
// unknown name returns 1 rather than raising an exception.
int TVNmZalpoServer::execRemoteFunction(std::vector<Variant>& a)
{
    const QString name = a[0].ToString().trimmed();
    const Variant in = a[1];
    a[2] = Variant();
    a[3] = Variant(QString());
    if (name.compare(QLatin1String("FechaServidor"), Qt::CaseInsensitive) == 0) {
        a[2] = Variant::FromDate(Now());
        return 0;
    }
    if (name.compare(QLatin1String("VersionServidor"), Qt::CaseInsensitive) == 0) {
        a[2] = Variant(QString::fromLatin1(Version));
        return 0;
    }
    if (name.compare(QLatin1String("NombreEmpresa"), Qt::CaseInsensitive) == 0) {
        int company = 0;
        try {
            // The company may come as a plain value or as the first element of an array.
            company = (in.IsArray() ? element(in, 0) : in).ToInt();
        } catch (const Exception&) {
            a[3] = Variant(QStringLiteral("NombreEmpresa espera el código de la empresa"));
            return 1;
        }
        QSqlQuery q = Database().Exec(QStringLiteral("SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = :PIN_EMPR"),
                                      {integer("PIN_EMPR", company)});
        // A company outside the user's rights is as unknown as one that does not exist.
        if (!q.next() || !userHasCompany(company)) {
            a[3] = Variant(QStringLiteral("La empresa %1 no existe").arg(company));
            return 1;
        }
        a[2] = Variant(q.value(0).toString().trimmed());
        return 0;
    }
    a[3] = Variant(QStringLiteral("El servidor no tiene la función remota \"%1\"").arg(name));
    return 1;
}

int TVNmZalpoServer::existenNotas(std::vector<Variant>& a)
{
    QSqlQuery q = Database().Exec(QStringLiteral("SELECT COUNT(*) FROM GN_NOTAS WHERE UPPER(NOM_FORM) = UPPER(:PST_FORM)"),
                                  {text("PST_FORM", a[0].ToString().trimmed())});
    // An aggregate without GROUP BY gives one row even when no note matches, so it is the count
    // that decides.
    a[1] = Variant(q.next() && q.value(0).toInt() > 0);
    return 0;
}

int TVNmZalpoServer::listarNotas(std::vector<Variant>& a)
{
    QSqlQuery q = Database().Exec(QStringLiteral("SELECT RMT_NOTA, COD_USUA, FEC_NOTA, TXT_NOTA FROM GN_NOTAS "
                                                 "WHERE UPPER(NOM_FORM) = UPPER(:PST_FORM) ORDER BY RMT_NOTA"),
                                  {text("PST_FORM", a[0].ToString().trimmed())});
    std::vector<Variant> notes;
    // Each note becomes an array of number, user, date and text, in order of number. No matching
    // note gives an empty array, not an error.
    while (q.next())
        notes.push_back(Variant::ArrayOf({Variant(q.value(0).toInt()), Variant(q.value(1).toString()),
                                          TServerDatabase::FromSql(q.value(2), TColumnKind::DateTime),
                                          Variant(q.value(3).toString())}));
    a[1] = Variant::ArrayOf(notes);
    return 0;
}

int TVNmZalpoServer::agregarNota(std::vector<Variant>& a)
{
    const QString form = a[0].ToString().trimmed();
    const QString body = a[1].ToString();
    // Both checks come before the database is touched. The body is trimmed only for the test and
    // is stored as it was received.
    if (form.isEmpty())
        throw EServerRefusal(QStringLiteral("La nota no indica su ventana"));
    if (body.trimmed().isEmpty())
        throw EServerRefusal(QStringLiteral("La nota está vacía"));
    TServerDatabase& db = Database();
    db.Exec(QStringLiteral("INSERT INTO GN_NOTAS (NOM_FORM, COD_USUA, FEC_NOTA, TXT_NOTA) "
                           "VALUES (:PST_FORM, :PST_USUA, :PDT_NOTA, :PST_NOTA)"),
            {text("PST_FORM", form.left(40)), text("PST_USUA", m_user), date("PDT_NOTA", Now()), text("PST_NOTA", body)});
    // Reads the new note's number back as the highest among this user's notes, which relies on
    // RMT_NOTA growing with each insert.
    QSqlQuery q = db.Exec(QStringLiteral("SELECT MAX(RMT_NOTA) FROM GN_NOTAS WHERE UPPER(COD_USUA) = UPPER(:PST_USUA)"),
                          {text("PST_USUA", m_user)});
    a[2] = Variant(q.next() ? q.value(0).toInt() : 0);
    return 0;
}

// ---------------------------------------------------------------- providers

int TVNmZalpoServer::ProviderRequests(const QString& provider) const
{
    const TProviderDef* def = serverproviders::Find(provider);
    const auto it = m_providerRequests.find(def ? def->Name : provider.trimmed());
    return it == m_providerRequests.end() ? 0 : it->second;
}

TProviderResult TVNmZalpoServer::Provide(const TProviderRequest& request)
{
    const TProviderDef* def = serverproviders::Find(request.ProviderName);
    // Counted before the checks, so refused requests and unknown providers are included.
    ++m_providerRequests[def ? def->Name : request.ProviderName.trimmed()];
    // Nothing, not even which providers exist, before login.
    if (!m_loggedIn)
        throw EServerRefusal(QStringLiteral("El servidor de aplicaciones rechaza el proveedor \"%1\": la conexión no ha "
                                            "iniciado sesión")
                                 .arg(request.ProviderName));
    if (!def)
        return TAppServer::Provide(request);   // raises: unknown provider
    // A request with its own text replaces the provider's statement, and the same flag later makes
    // Select run it with a client's restrictions.
    const bool client = !request.CommandText.trimmed().isEmpty();
    QString sql = def->Statement;
    if (client) {
        // An empty reason means the text is accepted. This check comes before the ones the
        // database makes while it compiles and runs the query.
        const QString why = sqltext::RefusalOfClientSelect(request.CommandText);
        if (!why.isEmpty())
            throw EServerRefusal(QStringLiteral("El proveedor \"%1\" rechaza la consulta: %2").arg(def->Name, why));
        sql = request.CommandText;
    } else if (sql.isEmpty()) {
        throw EServerRefusal(QStringLiteral("El proveedor \"%1\" necesita el texto de la consulta").arg(def->Name));
    }
    // No answer holds rows of a company outside the user's rights, and a per-user look-up is
    // the session user's, whatever the request names.
    auto requireCompany = [&](const Variant& v) {
        if (v.IsEmptyOrNull())
            return;
        int company = 0;
        try {
            company = v.ToInt();
        } catch (const Exception&) {
            throw EServerRefusal(QStringLiteral("El proveedor \"%1\" recibió una empresa que no es un número: \"%2\"")
                                     .arg(def->Name, v.ToString()));
        }
        // Compared with the companies read at login, so no query is needed for each parameter.
        if (!m_companies.count(company))
            throw EServerRefusal(QStringLiteral("El usuario \"%1\" no tiene permisos para la empresa %2").arg(m_user).arg(company));
    };
    // A company named by the request is checked even when the statement does not use it. Without
    // one, the session's company is checked only if the provider's own statement names
    // SRV_COD_EMPR; a client's text is limited by the connection's scope instead.
    if (request.Company)
        requireCompany(Variant(request.Company));
    else if (!client && def->Statement.contains(QLatin1String("SRV_COD_EMPR"), Qt::CaseInsensitive))
        requireCompany(Variant(m_company));   // a user without companies has none to read
    Params values;
    // The server supplies this value itself: a request for company 3 binds 3, and a request with
    // company 0 binds the session's current one.
    values.push_back({QStringLiteral("SRV_COD_EMPR"), ftSmallint, Variant(qint16(request.Company ? request.Company : m_company))});
    for (const TProviderParam& p : request.Params) {
        // The user test comes first and skips the rest, so the value sent under such a name is
        // dropped without being read. Other parameters pass unchanged, after a rights check if
        // they name a company.
        if (namesUser(p.Name)) {
            values.push_back({p.Name, p.Type, Variant(m_user)});
            continue;
        }
        if (namesCompany(p.Name))
            requireCompany(p.Value);
        values.push_back(p);
    }
    return Database().Select(sql, values, client);
}
