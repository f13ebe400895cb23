/*
 * Presses the window's help button and checks either the message box it shows or the request that
 * reaches the application's OnHelp. The path under test runs from gStPrograma through
 * CodigoModuloAyuda to a two-letter key, then to the help.ini entry and the application's help
 * file. Application() is shared state, so the fixture saves and restores what a test changes
 * there.
 */
#include "BaseWindowFixture.h"

#include "module/AyudaModulo.h"
#include "rtl/WindowsPath.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TScreen.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The help button: help.ini under the test's drive folder, the module's entry in AYUDAS.

namespace {

// Messages show the path in this form, while the file itself is reached through MapWindowsPath.
const QString kAyuda = QStringLiteral("c:\\Velmor\\Version\\help.ini");

class HelpButton : public BaseWindowTest {
protected:
    void SetUp() override
    {
        BaseWindowTest::SetUp();
        crearOculto();
        m_savedHelp = Application()->HelpFile();
    }
    void TearDown() override
    {
        // The handler goes first because one set by a test may refer to that test's local
        // variables.
        Application()->OnHelp = nullptr;
        Application()->SetHelpFile(m_savedHelp);
        BaseWindowTest::TearDown();
    }
    static void ayudas(const QByteArray& text)
    {
        QDir().mkpath(MapWindowsPath(QStringLiteral("c:\\Velmor\\Version")));
        QFile f(MapWindowsPath(kAyuda));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Presses the button with a busy cursor; after a message the cursor is the default one.
    void pulsar()
    {
        Screen()->SetCursor(crHourGlass);
        form->BitBtnAyudaClick(form->BitBtnAyuda);
        EXPECT_EQ(Screen()->Cursor(), crDefault);
    }

private:
    QString m_savedHelp;
};

} // namespace

TEST(HelpModuleCode, SecondAndThirdCharactersInUpperCase)
{
    struct Row { const char* programa; const char* modulo; };
    // VNmZalpo gives Nm and so NM. A name that is too short yields what is there: N for Vn,
    // nothing for V or an empty name.
    const Row rows[] = {{"VNmZalpo", "NM"}, {"vqzAbc", "QZ"}, {"Vn", "N"}, {"V", ""}, {"", ""}};
    for (const Row& r : rows)
        EXPECT_EQ(CodigoModuloAyuda(QString::fromLatin1(r.programa)), QString::fromLatin1(r.modulo)) << r.programa;
}

TEST_F(HelpButton, AMissingHelpFileIsSaid)
{
    // No help.ini is written in this test, so the button stops at the file check before any entry
    // is looked up.
    gStPrograma = QStringLiteral("VNmZalpo");
    QString caption;
    // The caption is filled in while the box is answered, so it can be compared only after pulsar
    // returns.
    responder(caja(QStringLiteral("Archivo c:\\Velmor\\Version\\help.ini") + QChar(13) + QStringLiteral("No Existe en el Disco Duro!!"), &caption));
    pulsar();
    EXPECT_EQ(caption, QStringLiteral("Información"));
}

TEST_F(HelpButton, AModuleWithoutAnEntryIsSaid)
{
    // QZ does have a line, but under OTRAS: the lookup must stay within AYUDAS.
    ayudas("[AYUDAS]\r\nNM=c:\\Velmor\\Ayudas\\Nomina.chm\r\n[OTRAS]\r\nQZ=x.chm\r\n");
    struct Row { const char* programa; const char* modulo; };
    // The program V has an empty module code, so its message ends right after the words Para
    // Modulo.
    const Row rows[] = {{"VQzAbc", "QZ"}, {"V", ""}};
    for (const Row& r : rows) {
        gStPrograma = QString::fromLatin1(r.programa);
        responder(caja(QStringLiteral("No Existe Seccion en Archivo c:\\Velmor\\Version\\help.ini") + QChar(13)
                       + QStringLiteral("Para Modulo ") + QString::fromLatin1(r.modulo)));
        pulsar();
    }
    EXPECT_EQ(ventanasVistas(), 2);
}

// The entry becomes the application's help file, shown at the main window's help context; a
// file nothing could show is said too.
TEST_F(HelpButton, TheModulesEntryIsShownAtTheMainWindowsContext)
{
    ayudas("[AYUDAS]\r\nNM=c:\\Velmor\\Ayudas\\Nomina.chm\r\n");
    gStPrograma = QStringLiteral("VNmZalpo");
    TForm principal(nullptr);
    // The number only has to be recognisable: it shows that the context comes from the main window
    // and not from the window with the button.
    principal.SetHelpContext(4711);
    TForm* antes = Application()->MainForm();
    Application()->SetMainForm(&principal);
    std::vector<std::pair<int, int>> pedidos;
    Application()->OnHelp = [&](int command, int data) {
        pedidos.emplace_back(command, data);
        return true;
    };
    form->BitBtnAyudaClick(form->BitBtnAyuda);
    EXPECT_EQ(Application()->HelpFile(), QStringLiteral("c:\\Velmor\\Ayudas\\Nomina.chm"));
    EXPECT_EQ(pedidos, (std::vector<std::pair<int, int>>{{1, 4711}}));
    EXPECT_EQ(ventanasVistas(), 0);

    // Returning false means nobody showed the help, which the button must report with the file's
    // name.
    Application()->OnHelp = [](int, int) { return false; };
    responder(caja(QStringLiteral("No se pudo mostrar el archivo de ayuda c:\\Velmor\\Ayudas\\Nomina.chm")));
    form->BitBtnAyudaClick(form->BitBtnAyuda);
    // The main window must be put back before principal is destroyed at the end of the test, or
    // the application would keep a dangling pointer.
    Application()->SetMainForm(antes);
}
