/*
 * Prepares and clears away what a base-window test runs on: fresh folders, a demo database,
 * session globals and application hooks. Calls made under the two test identities reach
 * ServidorReenvio, which logs them, forwards them to its own real server and may let a test's
 * function reshape the login answer. The log and that function are globals shared by both
 * identities, guarded by one mutex and cleared in SetUp and TearDown. Modal windows take their
 * answers from a queue, so a test calls responder before the action that opens the window.
 */
#include "BaseWindowFixture.h"

#include "data/TDataSource.h"
#include "package/TVSDBQbe.h"
#include "remote/TServerRegistry.h"
#include "rtl/FormatSettings.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceStore.h"

#include <QAbstractButton>
#include <QCoreApplication>

void TTstFormaReporte::FormCreate(TComponent* Sender)
{
    // Datasets and program code are set before the inherited handler because that one starts the
    // session; SetUp leaves gStPrograma empty, so a later assignment would start it without a
    // code.
    DtsFrm->SetDataSet(Movimientos());
    DBQbe1->SetDataset(Movimientos());
    gStPrograma = QStringLiteral("VNmZalpo");
    inherited::FormCreate(Sender);
}

void TTstFormaReporte::cmbEmpresaChange(TComponent* Sender)
{
    inherited::cmbEmpresaChange(Sender);
    // Counted after the base handler returns, so a change that throws there is not counted.
    ++cambiosDerivados;
}

SClientDataSet* TTstFormaReporte::Movimientos() const
{
    // Null both when no component has this name and when it is of another class.
    return dynamic_cast<SClientDataSet*>(FindComponent(QStringLiteral("QryTstMovto")));
}

VELMOR_REGISTER_CLASS(TTstFormaReporte, c)
{
    c.Method("FormCreate", &TTstFormaReporte::FormCreate);
    c.Method("cmbEmpresaChange", &TTstFormaReporte::cmbEmpresaChange);
}

namespace modulotest {

namespace {

std::mutex g_mutex;
QStringList g_llamadas;
std::function<int(std::vector<Variant>&, int)> g_remodelar;

// The suite's server behind a test identity: every call goes to it; only the login's answer
// may be reshaped afterwards.
class ServidorReenvio : public TAppServer {
public:
    explicit ServidorReenvio(QString identity) : m_identity(std::move(identity)) {}
    int Call(const QString& method, std::vector<Variant>& args) override
    {
        {
            // The entry is stored before forwarding, so a call that throws is still listed. The
            // lock ends with this block because the mutex is not recursive and the real call must
            // not run under it.
            std::lock_guard lock(g_mutex);
            QString entry = m_identity + QLatin1Char(' ') + method;
            if (method.compare(QLatin1String("Set_Appserver"), Qt::CaseInsensitive) == 0)
                entry += QLatin1Char(' ') + args[0].ToString() + QLatin1Char(' ') + args[1].ToString();
            g_llamadas << entry;
        }
        int r = m_real.Call(method, args);
        if (method.compare(QLatin1String("ProgramLogin"), Qt::CaseInsensitive) == 0) {
            // The function is copied under the lock and run outside it, so it may call Servidor's
            // own methods without deadlock.
            std::function<int(std::vector<Variant>&, int)> f;
            {
                std::lock_guard lock(g_mutex);
                f = g_remodelar;
            }
            if (f)
                r = f(args, r);
        }
        return r;
    }
    // Data requests are forwarded without an entry, so Llamadas shows method calls only.
    TProviderResult Provide(const TProviderRequest& request) override { return m_real.Provide(request); }

private:
    QString m_identity;
    TVNmZalpoServer m_real;
};

// The identity constants are defined earlier, in the included header, so they are initialized
// before these static registrations read them.
const TServerRegistration g_dcom(ProgId, ClassId, [] { return std::make_unique<ServidorReenvio>(QStringLiteral("dcom")); });
const TServerRegistration g_net(ProgIdNet, ClassIdNet, [] { return std::make_unique<ServidorReenvio>(QStringLiteral("net")); });

} // namespace

QStringList Servidor::Llamadas()
{
    std::lock_guard lock(g_mutex);
    return g_llamadas;
}

void Servidor::Limpiar()
{
    std::lock_guard lock(g_mutex);
    g_llamadas.clear();
    g_remodelar = nullptr;
}

void Servidor::Remodelar(std::function<int(std::vector<Variant>&, int)> f)
{
    std::lock_guard lock(g_mutex);
    g_remodelar = std::move(f);
}

} // namespace modulotest

void BaseWindowTest::SetUp()
{
    const QString dir = testsupport::freshDir(servertest::testKey());
    m_savedData = qgetenv("XDG_DATA_HOME");
    m_savedDrive = qgetenv("VELMOR_DRIVE_C");
    qputenv("XDG_DATA_HOME", (dir + QStringLiteral("/data")).toLocal8Bit());
    qputenv("VELMOR_DRIVE_C", (dir + QStringLiteral("/c")).toLocal8Bit());
    m_savedDateFormat = FormatSettings().ShortDateFormat;
    AddResourceFolder(QStringLiteral(VELMOR_TEST_DATA "/forms"));
    TVNmZalpoServer::EnsureRegistered();
    modulotest::Servidor::Limpiar();
    config = servertest::freshServer(2, 40);

    // The load's values: the DCOM protocol to this computer, the test identities, user DEMO.
    gStProtocolo = QStringLiteral("DCOM");
    gStServidor.clear();
    gStServerGUID = modulotest::ClassId;
    gStServerName = modulotest::ProgId;
    gStServerGUIDNet = modulotest::ClassIdNet;
    gStServerNameNet = modulotest::ProgIdNet;
    gStPublicToken = QStringLiteral("0f1e2d3c4b5a6978");
    // Needs the registered server and the database made above. The menu login uses the suite's own
    // ProgId, so it leaves no entry in Llamadas.
    gStDatoSesion = datoSesion();
    gStUsuarioParam = QStringLiteral("DEMO");
    gStUsuarioAuxParam.clear();
    // The leading digit is the start company: with "9A" a test finds gStEmpresaInicial equal to
    // "9".
    gStPermisos = QStringLiteral("1A");
    gStPrograma.clear();
    gStFecha.clear();
    gStVersion = QStringLiteral("1.0");
    gBoTipoA = false;
    gSmPosTipo = 0;
    gHAdmonTareas = 0;
    Application()->SetTag(0);
    Application()->SetOnException([this](TComponent*, Exception* e) { errores.push_back(e ? e->Message() : QString()); });
    SetModalHook([this](QWidget* w) {
        ++m_vistas;
        if (m_respuestas.empty()) {
            ADD_FAILURE() << "an unexpected modal window opened: " << w->windowTitle().toStdString() << " / "
                          << (qobject_cast<QMessageBox*>(w) ? qobject_cast<QMessageBox*>(w)->text().toStdString() : std::string());
            w->close();
            return;
        }
        // Taken off the queue before it runs, so an answer that opens another modal window gets
        // the next entry and not itself.
        auto next = std::move(m_respuestas.front());
        m_respuestas.pop_front();
        next(w);
    });
}

void BaseWindowTest::TearDown()
{
    // Freed while the hooks are still installed, so a modal window opened during destruction is
    // still handled.
    if (form)
        form->Free();
    form = nullptr;
    QCoreApplication::processEvents();
    SetModalHook({});
    EXPECT_TRUE(m_respuestas.empty()) << m_respuestas.size() << " modal answers were not used";
    // The handler captures this fixture, which is destroyed after the test, so it must not stay
    // installed.
    Application()->SetOnException(nullptr);
    Application()->SetOnHint(nullptr);
    Application()->ResetTerminated();
    // Assigning the session's date format turns this off; the next test must start with it on.
    Application()->SetUpdateFormatSettings(true);
    FormatSettings().ShortDateFormat = m_savedDateFormat;
    modulotest::Servidor::Limpiar();
    RemoveResourceFolder(QStringLiteral(VELMOR_TEST_DATA "/forms"));
    qputenv("XDG_DATA_HOME", m_savedData);
    qputenv("VELMOR_DRIVE_C", m_savedDrive);
}

TTstFormaReporte* BaseWindowTest::crear()
{
    form = TForm::Create<TTstFormaReporte>(Application());
    return form;
}

TTstFormaReporte* BaseWindowTest::crearOculto()
{
    form = CreateFromResource<TTstFormaReporte>(Application());
    // Run by hand, while FormCreate is left to the test, which calls it when it needs a login.
    form->GnParaRepFormCreate(form);
    return form;
}

QString BaseWindowTest::datoSesion(const QString& user)
{
    SDCOMConnection menu(nullptr);
    menu.SetServerName(QString::fromLatin1(TVNmZalpoServer::ProgId));
    menu.Open();
    return servertest::menuLogin(menu.AppServer(), user);
}

void BaseWindowTest::conClave(const QString& user)
{
    sql(QStringLiteral("UPDATE GN_USUAR SET PAS_HASH = '%1' WHERE COD_USUA = '%2'")
            .arg(serversecurity::HashPassword(servertest::kPassword), user));
}

void BaseWindowTest::responder(std::function<void(QWidget*)> a)
{
    m_respuestas.push_back(std::move(a));
}

std::function<void(QWidget*)> BaseWindowTest::caja(const QString& text, QString* caption)
{
    // The text is copied but caption is kept as a pointer, so the caller's string must outlive the
    // queued answer.
    return [text, caption](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "not a message box: " << w->windowTitle().toStdString();
        EXPECT_EQ(box->text(), text);
        if (caption)
            *caption = box->windowTitle();
        ASSERT_FALSE(box->buttons().isEmpty());
        box->buttons().front()->click();
    };
}
