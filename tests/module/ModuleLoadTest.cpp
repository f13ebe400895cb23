// The load, the objects it makes and the unload, on the module's own objects (linked in).
#include "ModuleLoadSupport.h"
#include "gnlibre/UGnLibre.h"
#include "module/FormasModulo.h"
#include "module/ModuleIdentity.h"
#include "module/UPARAREP.h"
#include "report/DNmZalpo.h"
#include "report/RNmRConc.h"
#include "report/RNmRCtro.h"
#include "report/RNmREnti.h"
#include "report/RNmRTerc.h"
#include "report/RNmRcuen.h"
#include "report/UNmRMenu.h"
#include "report/UNmRTota.h"
#include "report/UNmZALPO.h"
#include "rtl/TStringList.h"
#include "vcl/ModalHook.h"
#include "vcl/ResourceStore.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"
#include "vcl/TSizeConstraints.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records, in order, every watched component as it is freed.
class TObservador : public TComponent {
public:
    TObservador() : TComponent(nullptr) {}
    void Vigilar(TComponent* c)
    {
        // The class name is stored at registration, so Notification need not question a component
        // that is already being destroyed.
        c->FreeNotification(this);
        m_nombres[c] = c->ClassName();
    }
    QStringList liberados;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        // Removals of components that were not registered are ignored, and take drops the entry,
        // so one component is listed at most once. The order of liberados is therefore the order
        // of destruction, which the unload tests compare in full.
        if (operation == TOperation::opRemove && m_nombres.contains(component))
            liberados << m_nombres.take(component);
        TComponent::Notification(component, operation);
    }

private:
    QHash<TComponent*, QString> m_nombres;
};

// Each test gets a new demo session in its own folder but calls the load itself, because some
// tests must set arguments, resources or globals first. Windows shown along the way are collected
// in m_inesperadas, which TearDown expects to be empty.
class ModuleLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sesion = moduletest::sesionDemo();
        // A good session shows no window of its own; one that shows fails the test, never waits.
        m_hook = SetModalHook([this](QWidget* w) {
            // A message box is recorded by its text and other widgets by their title, so the
            // failure in TearDown names what appeared.
            auto* box = qobject_cast<QMessageBox*>(w);
            const QString texto = box ? box->text() : w->windowTitle();
            m_inesperadas << texto;
            // Rejecting ends the dialog's modal loop, so the load carries on instead of blocking
            // the test run.
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
    }
    void TearDown() override
    {
        // The unload comes first, while the hook is still installed, so a window shown during the
        // unload is recorded too. It also runs after tests that have already unloaded, which works
        // because an unload with empty references frees nothing. The library path goes back only
        // once the module's objects are gone.
        DescargarModulo();
        SetModalHook(m_hook);
        moduletest::restaurarRutaLibrerias(m_sesion);
        EXPECT_TRUE(m_inesperadas.isEmpty()) << m_inesperadas.join(QStringLiteral("; ")).toStdString();
    }
    moduletest::TSesionDemo m_sesion;
    TModalHook m_hook;
    QStringList m_inesperadas;
};

TEST_F(ModuleLoadTest, StoresTheArgumentsAndConstantsBeforeTheWindowExists)
{
    TArgumentosCarga a = m_sesion.Argumentos;
    a.Servidor = QStringLiteral("");
    a.UsuarioAux = QStringLiteral("aux");
    // The quoted group starts with AND, so it becomes the filter without its quotes, while x and y
    // around it form the word list. The version text on the next line has three parts, of which
    // the last, "sobra", is dropped.
    a.Condicion = QStringLiteral("x \"AND COD_EMPR = 1\" y");
    a.VersionFecha = QStringLiteral("3.2;01/02/2026 08:00:00;sobra");
    GuardarArgumentos(a);
    EXPECT_EQ(gStProtocolo, QStringLiteral("DCOM"));
    EXPECT_EQ(gStDatoSesion, a.DatoSesion);
    EXPECT_EQ(gStUsuarioParam, QStringLiteral("DEMO"));
    EXPECT_EQ(gStUsuarioAuxParam, QStringLiteral("aux"));
    EXPECT_EQ(gStPermisos, QStringLiteral("1A"));
    EXPECT_EQ(gStFiltro, QStringLiteral("AND COD_EMPR = 1"));
    ASSERT_TRUE(gLsParametros);
    EXPECT_EQ(gLsParametros->CommaText(), QStringLiteral("x,y"));
    EXPECT_EQ(gStVersion, QStringLiteral("3.2"));
    EXPECT_EQ(gStFecha, QStringLiteral("01/02/2026 08:00:00"));
    EXPECT_EQ(gStServerName, QStringLiteral("VNmZalpo.VNmZalpoDmr"));
    EXPECT_EQ(gStServerNameNet, QStringLiteral("VNmZalpoBD.VNmZalpo"));
    EXPECT_EQ(gStServerGUID, QString::fromUtf16(kStServerGUID));
    EXPECT_EQ(gStServerGUIDNet, QString::fromUtf16(kStServerGUIDNet));
    EXPECT_EQ(gStPublicToken, QString::fromUtf16(kStPublicToken));
    // GuardarArgumentos only stores values; the window reference stays empty until CargarModulo
    // creates the objects.
    EXPECT_FALSE(gFrmPrincipal);
}

TEST_F(ModuleLoadTest, IdentityConstantsHaveTheirFixedForms)
{
    // A match is not anchored by itself, so ^ and $ are what reject extra characters before or
    // after the braces.
    const QRegularExpression guid(QStringLiteral("^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    EXPECT_TRUE(guid.match(QString::fromUtf16(kStServerGUID)).hasMatch());
    EXPECT_TRUE(guid.match(QString::fromUtf16(kStServerGUIDNet)).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(QString::fromUtf16(kStPublicToken)).hasMatch());
}

TEST_F(ModuleLoadTest, ABlankConditionStaysAsItCameAndKeepsTheEarlierWordList)
{
    TArgumentosCarga a = m_sesion.Argumentos;
    a.Condicion = QStringLiteral("a b");
    GuardarArgumentos(a);
    // The address is kept to tell an untouched list from a new one with the same words. Each blank
    // argument below must leave this very object in place, while gStFiltro takes the blanks
    // unchanged: three spaces stay three spaces.
    const TStringList* lista = gLsParametros.get();
    for (const QString& blanco : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")}) {
        a.Condicion = blanco;
        GuardarArgumentos(a);
        EXPECT_EQ(gStFiltro, blanco);
        EXPECT_EQ(gLsParametros.get(), lista);
        EXPECT_EQ(gLsParametros->CommaText(), QStringLiteral("a,b"));
    }
}

// The module's ten objects in their creation order (null where a reference is empty).
std::vector<TComponent*> objetosDelModulo()
{
    // The globals are read at each call, so a call after an unload gives null entries and a call
    // after a second load gives the new set. Keep the entries in creation order: the load test
    // compares neighbours in this list.
    return {DtmGnLibre, DtmNmTovex, FrmNmTovex, FrmMenu, RptNmTotalCtas, RptNmTercero,
            RptNmREnti, RptNmCuent, RptNmCentro, RptNmRConc};
}

TEST_F(ModuleLoadTest, LoadCreatesTheObjectsInOrderOwnedByTheApplicationAndReturnsTheWindowHandle)
{
    const std::uint32_t handle = CargarModulo(m_sesion.Argumentos);
    const std::vector<TComponent*> creados = objetosDelModulo();
    for (TComponent* c : creados)
        ASSERT_TRUE(c);
    EXPECT_EQ(gFrmPrincipal, FrmNmTovex);
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(handle, FrmNmTovex->Handle());
    // The returned number must lead back to the window, since a caller of the load receives
    // nothing else to find it by.
    EXPECT_EQ(Screen()->FindControl(handle), FrmNmTovex);
    for (size_t i = 0; i < creados.size(); ++i) {
        EXPECT_EQ(creados[i]->Owner(), Application());
        if (i > 0) {
            // ComponentIndex is the position in the owner's list, so rising values show the order
            // of creation. Only "less than" is required, because the application may own other
            // components in between.
            EXPECT_LT(creados[i - 1]->ComponentIndex(), creados[i]->ComponentIndex()) << creados[i]->Name().toStdString();
        }
    }
}

TEST_F(ModuleLoadTest, UnloadClosesTheWindowFirstThenFreesInReverseOrderClearingEveryReference)
{
    CargarModulo(m_sesion.Argumentos);
    TObservador obs;
    QStringList pasos;
    for (TComponent* c : objetosDelModulo())
        obs.Vigilar(c);
    // The window's own close handler is kept and called from the replacement, so the close runs as
    // it would without the test. The replacement captures locals by reference, which holds because
    // the window is freed by the unload below, inside this function.
    const TCloseEvent original = FrmNmTovex->OnClose;
    FrmNmTovex->OnClose = [&](TComponent* s, TCloseAction& accion) {
        pasos << QStringLiteral("close");
        // The layouts and the chooser have gone; the window is closed before it is freed.
        EXPECT_EQ(obs.liberados.size(), 7);
        if (original)
            original(s, accion);
    };
    // The observer has no owner, so it does not enter this count, and the difference after the
    // unload is exactly the module's ten objects.
    const int antes = Application()->ComponentCount();
    DescargarModulo();
    EXPECT_EQ(pasos, QStringList{QStringLiteral("close")});
    EXPECT_EQ(obs.liberados, (QStringList{QStringLiteral("TRptNmRConc"), QStringLiteral("TRptNmCentro"),
                                          QStringLiteral("TRptNmCuent"), QStringLiteral("TRptNmREnti"),
                                          QStringLiteral("TRptNmTercero"), QStringLiteral("TRptNmTotalCtas"),
                                          QStringLiteral("TFrmMenu"), QStringLiteral("TFrmNmTovex"),
                                          QStringLiteral("TDtmNmTovex"), QStringLiteral("TDtmGnLibre")}));
    for (TComponent* c : objetosDelModulo())
        EXPECT_FALSE(c);
    EXPECT_FALSE(gFrmPrincipal);
    EXPECT_EQ(Application()->ComponentCount(), antes - 10);

    // An unload without a load, and a second one, free nothing.
    const int despues = Application()->ComponentCount();
    // The first unload cleared the references, so these calls have nothing to work on. The
    // component count would show it if they freed something else.
    DescargarModulo();
    DescargarModulo();
    EXPECT_EQ(Application()->ComponentCount(), despues);
}

TEST_F(ModuleLoadTest, ASecondLoadMakesASecondSetAndTheUnloadFreesOnlyTheNewOne)
{
    const std::uint32_t primero = CargarModulo(m_sesion.Argumentos);
    TFrmNmTovex* ventana1 = FrmNmTovex;
    TDtmGnLibre* libre1 = DtmGnLibre;
    TObservador obs;
    obs.Vigilar(ventana1);
    obs.Vigilar(libre1);

    // Each session start reads and clears the handoff value, so it is left again before the second
    // load.
    moduletest::dejarTraspaso(QStringLiteral("segunda carga"));
    TArgumentosCarga a = m_sesion.Argumentos;
    a.Condicion = QStringLiteral("p q");
    const TStringList* lista1 = gLsParametros.get();
    const std::uint32_t segundo = CargarModulo(a);
    EXPECT_NE(segundo, primero);
    EXPECT_NE(FrmNmTovex, ventana1);
    EXPECT_EQ(gFrmPrincipal, FrmNmTovex);
    EXPECT_EQ(segundo, FrmNmTovex->Handle());
    EXPECT_NE(gLsParametros.get(), lista1);
    EXPECT_EQ(gLsParametros->CommaText(), QStringLiteral("p,q"));
    EXPECT_EQ(ventana1->Owner(), Application());

    // The references now point at the second set, so the unload cannot reach the first one. The
    // observer watches only two objects of the first set and must stay empty.
    DescargarModulo();
    EXPECT_TRUE(obs.liberados.isEmpty());
    EXPECT_EQ(ventana1->Owner(), Application());
    EXPECT_FALSE(gFrmPrincipal);
    // The first set is the application's; it frees it.
    ventana1->Free();
    libre1->Free();
    EXPECT_EQ(obs.liberados.size(), 2);
    // The report data module of the first set is no longer in a global, so it is looked up by type
    // among the application's components. The loop runs backwards because freeing an entry shifts
    // the ones after it, not those still to be visited.
    for (int i = Application()->ComponentCount() - 1; i >= 0; --i)
        if (dynamic_cast<TDtmNmTovex*>(Application()->Components(i)))
            Application()->Components(i)->Free();
}

TEST_F(ModuleLoadTest, AFailedCreationKeepsWhatWasMadeAndTheEarlierWindowAndGoesOnToTheCaller)
{
    // A second resource of the report data module's name makes its creation fail.
    const QString carpeta = QDir(m_sesion.Carpeta).filePath(QStringLiteral("recursos"));
    QDir().mkpath(carpeta);
    QFile f(QDir(carpeta).filePath(QStringLiteral("TDtmNmTovex.dfm")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("object DtmNmTovex: TDtmNmTovex\nend\n");
    f.close();
    // This load runs before the extra resource folder is added, so it succeeds and leaves a
    // complete first set to compare with.
    CargarModulo(m_sesion.Argumentos);
    TDtmGnLibre* libre1 = DtmGnLibre;
    TDtmNmTovex* datos1 = DtmNmTovex;
    TFrmNmTovex* ventana1 = FrmNmTovex;

    moduletest::dejarTraspaso(QStringLiteral("segunda carga"));
    AddResourceFolder(carpeta);
    EXPECT_THROW(CargarModulo(m_sesion.Argumentos), EInvalidOperation);
    // EXPECT_THROW lets the test continue whatever the outcome, so the folder is always taken out
    // again and the duplicate resource does not reach later tests.
    RemoveResourceFolder(carpeta);
    ASSERT_TRUE(DtmGnLibre);
    // TDtmGnLibre is created first and so was replaced before the failure. The report data module
    // comes second and failed, so its reference and the ones after it still point at the first
    // load's objects.
    EXPECT_NE(DtmGnLibre, libre1);
    EXPECT_EQ(DtmNmTovex, datos1);
    EXPECT_EQ(FrmNmTovex, ventana1);
    EXPECT_EQ(gFrmPrincipal, ventana1);

    TObservador obs;
    for (TComponent* c : objetosDelModulo())
        obs.Vigilar(c);
    // The failed load replaced the reference to this object, so the list above no longer includes
    // it and it is watched separately. Eleven objects are watched and ten freed: the new
    // TDtmGnLibre and nine from the first load.
    obs.Vigilar(libre1);
    DescargarModulo();
    EXPECT_EQ(obs.liberados, (QStringList{QStringLiteral("TRptNmRConc"), QStringLiteral("TRptNmCentro"),
                                          QStringLiteral("TRptNmCuent"), QStringLiteral("TRptNmREnti"),
                                          QStringLiteral("TRptNmTercero"), QStringLiteral("TRptNmTotalCtas"),
                                          QStringLiteral("TFrmMenu"), QStringLiteral("TFrmNmTovex"),
                                          QStringLiteral("TDtmNmTovex"), QStringLiteral("TDtmGnLibre")}));
    EXPECT_EQ(libre1->Owner(), Application());
    libre1->Free();
}

TEST_F(ModuleLoadTest, ResizeSetsTheWindowsMaximumSizesAndBadTextsChangeNothing)
{
    // Without a window nothing happens.
    CambiarTamanoModulo(600, 800);
    CambiarAlturaModulo(600);
    CambiarTamanoTextos(QStringLiteral("600"), QStringLiteral("800"));

    CargarModulo(m_sesion.Argumentos);
    TSizeConstraints* c = gFrmPrincipal->Constraints();
    CambiarTamanoModulo(600, 800);
    // The arguments are height and width. The height limit is 18 less than given and the width
    // limit 2 less: 600 gives 582 and 800 gives 798.
    EXPECT_EQ(c->MaxHeight(), 582);
    EXPECT_EQ(c->MaxWidth(), 798);
    CambiarAlturaModulo(700);
    // Only the height changes here: 700 - 18 = 682, while the width keeps 798 from the call
    // before.
    EXPECT_EQ(c->MaxHeight(), 682);
    EXPECT_EQ(c->MaxWidth(), 798);
    CambiarTamanoTextos(QStringLiteral("500"), QStringLiteral("900"));
    EXPECT_EQ(c->MaxHeight(), 482);
    EXPECT_EQ(c->MaxWidth(), 898);
    try {
        // The height text is valid and the width text is not. Both must be converted before either
        // limit is set; otherwise the height would become 582 instead of staying at 482, as
        // checked at the end.
        CambiarTamanoTextos(QStringLiteral("600"), QStringLiteral("abc"));
        ADD_FAILURE() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
    EXPECT_THROW(CambiarTamanoTextos(QStringLiteral("6x"), QStringLiteral("800")), EConvertError);
    EXPECT_EQ(c->MaxHeight(), 482);
    EXPECT_EQ(c->MaxWidth(), 898);
}

} // namespace
