#pragma once
// What the base window's tests share: a demo database behind the suite's real application
// server, reached under test identities through a server that forwards every call to the real
// one and may reshape the login answer (for answers the real server never gives); a derived
// test window shaped like the module's parameter window; session values as a load leaves them;
// settings and the registry under fresh folders; modal windows answered in order.
#include "module/UPARAREP.h"
#include "suite/ServerTestSupport.h"

#include "remote/SClientDataSet.h"
#include "vcl/ModalHook.h"
#include "vcl/TApplication.h"

#include <QMessageBox>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

// A window derived from the base one as the module's parameter window is: its show handler
// binds the grid and the query-by-example button, sets the program code, then starts the
// session; its company change runs the base one first.
class TTstFormaReporte : public TfrmFormaReporte {
    VELMOR_CLASS(TTstFormaReporte, TfrmFormaReporte)
    explicit TTstFormaReporte(TComponent* owner) : TfrmFormaReporte(owner) {}
    void FormCreate(TComponent* Sender);
    void cmbEmpresaChange(TComponent* Sender);
    SClientDataSet* Movimientos() const;

    int cambiosDerivados = 0;
};

namespace modulotest {

inline const QString ProgId = QStringLiteral("VTstModulo.Sesion");
inline const QString ClassId = QStringLiteral("{3C2B1A09-8D7E-4F6A-9B5C-1D2E3F4A5B61}");
inline const QString ProgIdNet = QStringLiteral("VTstModulo.SesionNet");
inline const QString ClassIdNet = QStringLiteral("{7F6E5D4C-3B2A-4190-8A7B-6C5D4E3F2A19}");

// What the forwarding server saw and how it reshapes ProgramLogin. Set by the test thread;
// the daemon's calls run on the same thread.
struct Servidor {
    // Each call as "<identity> <method>", Set_Appserver with its two texts.
    static QStringList Llamadas();
    static void Limpiar();
    // Called after the real ProgramLogin with its arguments and result; returns the result.
    static void Remodelar(std::function<int(std::vector<Variant>& args, int result)> f);
};

} // namespace modulotest

class BaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window as the load makes it: created and shown, so the session starts inside.
    TTstFormaReporte* crear();
    // Created from its resources and through its creation handler, not shown: the test runs
    // the session start itself and sees its exceptions.
    TTstFormaReporte* crearOculto();
    // A session datum the menu issued for user.
    QString datoSesion(const QString& user = QStringLiteral("DEMO"));
    void sql(const QString& statement) { servertest::exec(config, statement); }
    // Gives user the demo password, so the menu can log it in.
    void conClave(const QString& user);

    // Answers the next modal windows in order; an unexpected one fails the test.
    void responder(std::function<void(QWidget*)> a);
    // An answer that checks a message box's text and presses its only button.
    static std::function<void(QWidget*)> caja(const QString& text, QString* caption = nullptr);
    int ventanasVistas() const { return m_vistas; }

    TServerConfig config;
    TTstFormaReporte* form = nullptr;
    std::vector<QString> errores;   // what reached the application's exception handler

private:
    QByteArray m_savedData, m_savedDrive;
    QString m_savedDateFormat;
    std::deque<std::function<void(QWidget*)>> m_respuestas;
    int m_vistas = 0;
};
