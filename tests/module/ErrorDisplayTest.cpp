#include "BaseWindowFixture.h"

#include "common/TestSupport.h"
#include "package/TVNotas.h"
#include "package/TVsCmbCodigo.h"
#include "rtl/Exception.h"
#include "rtl/TStringList.h"
#include "vcl/TScreen.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <new>

// The application-wide error display: kinds, the suite's library found, missing and without
// its function, and the cursor put back every time.

namespace {

const QString kTitulo = QStringLiteral("Reporte imputación contable SAP");

class ErrorDisplay : public BaseWindowTest {
protected:
    void SetUp() override
    {
        BaseWindowTest::SetUp();
        m_savedPath = qgetenv("VELMOR_LIBRARY_PATH");
        m_savedLog = qgetenv("VELMOR_ERROR_LOG");
        const QString dir = testsupport::freshDir(QStringLiteral("ErrorDisplay_") + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        vacia = dir + QStringLiteral("/vacia");
        QDir().mkpath(vacia);
        log = dir + QStringLiteral("/errores.log");
        qputenv("VELMOR_ERROR_LOG", log.toLocal8Bit());
        usar(QStringLiteral(VELMOR_VQUERROR_DIR));
    }
    void TearDown() override
    {
        qputenv("VELMOR_LIBRARY_PATH", m_savedPath);
        qputenv("VELMOR_ERROR_LOG", m_savedLog);
        BaseWindowTest::TearDown();
    }

    static void usar(const QString& folder) { qputenv("VELMOR_LIBRARY_PATH", folder.toLocal8Bit()); }

    // The window's handler with a busy cursor set, as an interrupted operation leaves it; the
    // cursor must be the default one afterwards, whatever happened.
    void mostrar(Exception* e)
    {
        Screen()->SetCursor(crHourGlass);
        try {
            form->AppException(form, e);
        } catch (...) {
            EXPECT_EQ(Screen()->Cursor(), crDefault);
            throw;
        }
        EXPECT_EQ(Screen()->Cursor(), crDefault);
    }

    // Answers the error box: checks caption and text, presses OK.
    void esperarCaja(const QString& caption, const QString& text)
    {
        responder([caption, text](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), caption);
            EXPECT_EQ(box->text(), text);
            box->buttons().front()->click();
        });
    }

    QStringList lineasLog() const
    {
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString vacia, log;

private:
    QByteArray m_savedPath, m_savedLog;
};

} // namespace

TEST_F(ErrorDisplay, EachKindReachesTheLibraryWithTheWindowsTitle)
{
    crearOculto();
    ASSERT_EQ(form->NotasVelmor->TituloForma(), kTitulo);
    struct Row {
        std::shared_ptr<Exception> error;
        const char* caption;
        const char* text;
        const char* logLine;
    };
    const Row rows[] = {
        {std::make_shared<EOutOfResources>(QStringLiteral("Sin identificadores de ventana")), " - Recursos del sistema agotados",
         "Sin identificadores de ventana\n\n(EOutOfResources)", "R\tEOutOfResources\tSin identificadores de ventana"},
        {std::make_shared<EDatabaseError>(QStringLiteral("CdsGnEmpre: Field 'COD_EMPR' not found")), " - Error de base de datos",
         "CdsGnEmpre: Field 'COD_EMPR' not found\n\n(EDatabaseError)", "D\tEDatabaseError\tCdsGnEmpre: Field 'COD_EMPR' not found"},
        {std::make_shared<EConvertError>(QStringLiteral("'abc' is not a valid integer value")), " - Error de conversión",
         "'abc' is not a valid integer value\n\n(EConvertError)", "C\tEConvertError\t'abc' is not a valid integer value"},
        {std::make_shared<EListError>(QStringLiteral("List index out of bounds (3)")), " - Error",
         "List index out of bounds (3)\n\n(EListError)", "X\tEListError\tList index out of bounds (3)"},
        {std::make_shared<EAccessViolation>(QStringLiteral("Access violation\nat address 0")), " - Error",
         "Access violation\nat address 0\n\n(EAccessViolation)", "X\tEAccessViolation\tAccess violation at address 0"},
        {nullptr, " - Error general", "Se produjo un error sin descripción.", "G\t\t"},
    };
    QStringList expectedLog;
    for (const Row& r : rows) {
        esperarCaja(kTitulo + QString::fromUtf8(r.caption), QString::fromUtf8(r.text));
        mostrar(r.error.get());
        expectedLog << QString::fromUtf8(r.logLine);
    }
    EXPECT_EQ(ventanasVistas(), 6);
    EXPECT_EQ(lineasLog(), expectedLog);
}

// An out-of-memory error is not shown: it is raised again.
TEST_F(ErrorDisplay, OutOfMemoryIsRaisedAgainAndNotShown)
{
    crearOculto();
    EOutOfMemory oom(QStringLiteral("Out of memory"));
    try {
        mostrar(&oom);
        FAIL() << "not raised";
    } catch (const EOutOfMemory& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Out of memory"));
        EXPECT_EQ(e.ClassName(), QStringLiteral("EOutOfMemory"));
    }
    EXPECT_EQ(ventanasVistas(), 0);
    EXPECT_TRUE(lineasLog().isEmpty());

    // The language's out-of-memory error in a user's handler: the library is not called; what
    // the handler raises again is the platform's to show.
    Application()->SetOnException([this](TComponent* Sender, Exception* E) { form->AppException(Sender, E); }, form);
    responder([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Out of memory."));
        box->buttons().front()->click();
    });
    Screen()->SetCursor(crHourGlass);
    Application()->Guard(form, [] { throw std::bad_alloc(); });
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    EXPECT_TRUE(lineasLog().isEmpty());
}

// Each exception with the library missing raises the load failure and looks for it again, so
// a library that appears later is found.
TEST_F(ErrorDisplay, AMissingLibraryIsLookedForAgainAtEachException)
{
    // Once loaded, the library stays in the process and the system finds it by name: run apart.
    if (dlopen("libVQuError.so", RTLD_NOW | RTLD_NOLOAD))
        GTEST_SKIP() << "libVQuError.so was loaded by an earlier test of this process";
    crearOculto();
    usar(vacia);
    EConvertError error(QStringLiteral("'x' is not a valid date"));
    for (int i = 0; i < 2; ++i) {
        try {
            mostrar(&error);
            FAIL() << "no load failure";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No se ha sido posible cargar la librería de Errores: VQuError.dll."));
        }
    }
    EXPECT_EQ(ventanasVistas(), 0);
    usar(QStringLiteral(VELMOR_VQUERROR_DIR));
    esperarCaja(kTitulo + QStringLiteral(" - Error de conversión"), QStringLiteral("'x' is not a valid date\n\n(EConvertError)"));
    mostrar(&error);
    EXPECT_EQ(lineasLog(), QStringList{QStringLiteral("C\tEConvertError\t'x' is not a valid date")});
}

// A library without PGnMostrarError: nothing is shown, nothing raised, the cursor is reset.
TEST_F(ErrorDisplay, ALibraryWithoutTheFunctionShowsNothing)
{
    crearOculto();
    usar(QStringLiteral(VELMOR_VQUERROR_SIN_FUNCION_DIR));
    EDatabaseError error(QStringLiteral("QryGnUempr: Missing data provider or data packet"));
    mostrar(&error);
    mostrar(nullptr);
    EXPECT_EQ(ventanasVistas(), 0);
    EXPECT_TRUE(lineasLog().isEmpty());
}

// From the session start on, errors of the user's actions reach the library through the
// application object: a company code that is not a number, a failing client dataset.
TEST_F(ErrorDisplay, ErrorsOfTheUsersActionsReachTheLibraryWithTheirKind)
{
    crear();
    ASSERT_TRUE(errores.empty());
    TStringList codigos, nombres;
    codigos.Add(QStringLiteral("abc"));
    nombres.Add(QStringLiteral("EMPRESA SIN CODIGO"));
    form->LlenarEmpresas(codigos, nombres);
    form->cmbEmpresa->SetItemIndex(0);
    esperarCaja(kTitulo + QStringLiteral(" - Error de conversión"),
                QStringLiteral("'abc' is not a valid integer value\n\n(EConvertError)"));
    Screen()->SetCursor(crHourGlass);
    Application()->RunHandler(form->cmbEmpresa, form->cmbEmpresa->OnChange);
    EXPECT_EQ(Screen()->Cursor(), crDefault);

    form->QryGnUempr->SetProviderName(QStringLiteral("DtsPNoExiste"));
    responder([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), kTitulo + QStringLiteral(" - Error de base de datos"));
        box->buttons().front()->click();
    });
    Application()->Guard(form, [&] { form->QryGnUempr->Open(); });
    ASSERT_EQ(lineasLog().size(), 2);
    EXPECT_TRUE(lineasLog()[0].startsWith(QStringLiteral("C\tEConvertError\t")));
    EXPECT_TRUE(lineasLog()[1].startsWith(QStringLiteral("D\tEDatabaseError\t"))) << lineasLog()[1].toStdString();
    EXPECT_TRUE(errores.empty());
}
