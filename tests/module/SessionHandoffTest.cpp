// The one-shot session handoff of the session start: the registry value "CusVerV" and the
// parameter library, read and cleared at every start, needed only when the login answers 2.
#include "BaseWindowFixture.h"

#include "package/TVsCmbCodigo.h"
#include "rtl/DynamicLibraries.h"
#include "rtl/TRegistry.h"
#include "rtl/WideStrings.h"

#include <QLockFile>

namespace {

const QString kSinTraspaso =
    QStringLiteral("No ha ejecutado el programa a través del Menú VELMOR HCM o el tiempo de sesión ha sido superado.");

void dejarEnRegistro(const QString& texto)
{
    TRegistry menu;
    ASSERT_TRUE(menu.OpenKey(QStringLiteral("VuDurIderEdo"), true));
    menu.WriteString(QStringLiteral("CusVerV"), texto);
}

QString enRegistro()
{
    TRegistry reg(KEY_READ);
    if (!reg.OpenKeyReadOnly(QStringLiteral("VuDurIderEdo")))
        return QStringLiteral("<no key>");
    return reg.ValueExists(QStringLiteral("CusVerV")) ? reg.ReadString(QStringLiteral("CusVerV")) : QStringLiteral("<no value>");
}

// The host's side of the parameter library: loaded while the test runs, as the menu keeps it.
class Libreria {
public:
    Libreria()
    {
        m_saved = qgetenv("VELMOR_LIBRARY_PATH");
        qputenv("VELMOR_LIBRARY_PATH", VELMOR_VQUPARAMS_DIR);
        m_lib = LoadLibrary(QStringLiteral("VQuParams.dll"));
    }
    ~Libreria()
    {
        Set(QString());
        FreeLibrary(m_lib);
        qputenv("VELMOR_LIBRARY_PATH", m_saved);
    }
    bool Cargada() const { return m_lib != nullptr; }
    void Set(const QString& texto)
    {
        auto set = reinterpret_cast<void (*)(BSTR)>(GetProcAddress(m_lib, "SetParams"));
        BSTR b = QStringToBStr(texto);
        set(b);
        SysFreeString(b);
    }
    QString Get()
    {
        auto get = reinterpret_cast<BSTR (*)()>(GetProcAddress(m_lib, "GetParams"));
        BSTR b = get();
        const QString t = BStrToQString(b);
        SysFreeString(b);
        return t;
    }

private:
    QByteArray m_saved;
    HMODULE m_lib = nullptr;
};

} // namespace

class SessionHandoff : public BaseWindowTest {
protected:
    // The server demands the handoff (ProgramLogin answers 2).
    void exigirTraspaso()
    {
        config.RequireHandoff = true;
        TServerConfig::SetCurrent(config);
    }
    QString fallo()
    {
        try {
            form->FormCreate(form);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("no error");
    }
};

TEST_F(SessionHandoff, ALoginThatNeedsItGoesOnWithTheRegistryValueAndClearsIt)
{
    exigirTraspaso();
    dejarEnRegistro(QStringLiteral("cualquier texto"));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 2);
    EXPECT_EQ(enRegistro(), QString());
}

TEST_F(SessionHandoff, ALoginThatNeedsItFailsWithoutRegistryValueOrLibrary)
{
    exigirTraspaso();
    crearOculto();
    EXPECT_EQ(fallo(), kSinTraspaso);
    EXPECT_EQ(enRegistro(), QStringLiteral("<no key>"));   // the key is not created

    // An empty value is no handoff either; it stays empty.
    dejarEnRegistro(QString());
    EXPECT_EQ(fallo(), kSinTraspaso);
    EXPECT_EQ(enRegistro(), QString());
}

TEST_F(SessionHandoff, ALoginThatNeedsNoneClearsTheValueAllTheSame)
{
    dejarEnRegistro(QStringLiteral("sobrante"));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(enRegistro(), QString());
}

TEST_F(SessionHandoff, TheParameterLibrarysTextServesAndIsCleared)
{
    Libreria libreria;
    ASSERT_TRUE(libreria.Cargada()) << LastLibraryError().toStdString();
    exigirTraspaso();
    libreria.Set(QStringLiteral("sesion-del-menu"));
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(form->cmbEmpresa->ItemCount(), 2);
    EXPECT_EQ(libreria.Get(), QString());

    // Both sources are consumed at one start.
    libreria.Set(QStringLiteral("otra"));
    dejarEnRegistro(QStringLiteral("y esta"));
    form->FormCreate(form);
    EXPECT_EQ(libreria.Get(), QString());
    EXPECT_EQ(enRegistro(), QString());
}

// The read and the clear are one step: a store that another writer holds locked is an error,
// and the value stays for a later start instead of being read without being cleared.
TEST_F(SessionHandoff, AHeldRegistryLockIsAnErrorAndTheValueStays)
{
    dejarEnRegistro(QStringLiteral("token"));
    crearOculto();
    const int saved = TRegistry::LockTimeout();
    TRegistry::SetLockTimeout(50);
    {
        QLockFile otro(TRegistry::StorageFile() + QStringLiteral(".lock"));
        ASSERT_TRUE(otro.tryLock(0));
        EXPECT_THROW(form->FormCreate(form), ERegistryException);
    }
    TRegistry::SetLockTimeout(saved);
    EXPECT_EQ(enRegistro(), QStringLiteral("token"));
}
