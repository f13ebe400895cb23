#include "BaseWindowFixture.h"

#include "package/TVelmorDBgrid.h"
#include "rtl/Exception.h"
#include "rtl/TIniFile.h"
#include "rtl/WindowsPath.h"
#include "vcl/TMenuItem.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>

// The grid's colour actions, the colour question when the window closes, and the exit the
// server is told of.

namespace {

const QString kTextos = QStringLiteral("c:\\Velmor\\Version\\textos.ini");
const QString kPregunta = QStringLiteral("Desea Guardar La Nueva Configuración de Colores de La Grilla");

class GridColours : public BaseWindowTest {
protected:
    void SetUp() override
    {
        BaseWindowTest::SetUp();
        gBoColoresCambiados = false;
        QDir().mkpath(MapWindowsPath(QStringLiteral("c:\\Velmor\\Version")));
    }
    void TearDown() override
    {
        BaseWindowTest::TearDown();
        gBoColoresCambiados = false;
    }

    void elegirColor(const QColor& color)
    {
        responder([color](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->setCurrentColor(color);
            d->accept();
        });
    }
    void cancelarColor()
    {
        responder([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    }
    // Answers the colour question with "&Sí" or "&No"; the box offers exactly those two.
    void contestar(bool si)
    {
        responder([si](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                ADD_FAILURE() << "not a message box";
                w->close();
                return;
            }
            EXPECT_EQ(box->text(), kPregunta);
            QStringList textos;
            QAbstractButton* elegido = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                textos << b->text();
                if (b->text() == (si ? QStringLiteral("&Sí") : QStringLiteral("&No")))
                    elegido = b;
            }
            EXPECT_EQ(textos, (QStringList{QStringLiteral("&Sí"), QStringLiteral("&No")}));
            if (elegido)
                elegido->click();
            else
                box->close();
        });
    }
    void cerrar()
    {
        TCloseAction action = TCloseAction::caHide;
        form->FormClose(form, action);
        EXPECT_EQ(action, TCloseAction::caHide);
    }
    static int salidas()
    {
        return int(modulotest::Servidor::Llamadas().filter(QStringLiteral(" ActualizarSalidas")).size());
    }
};

} // namespace

// A cancelled dialog changes nothing: with no colour action before, closing asks nothing. A
// server that cannot be reached does not keep the window from closing.
TEST_F(GridColours, ACancelledPickChangesNothingAndCloseAsksNothing)
{
    crearOculto();
    const TColor antes = form->DBGFrm->ColorFilaA();
    cancelarColor();
    form->ColorFilaA1Click(form->ColorFilaA1);
    cancelarColor();
    form->ColorFilaB1Click(form->ColorFilaB1);
    cancelarColor();
    form->ColorFoco1Click(form->ColorFoco1);
    EXPECT_EQ(form->DBGFrm->ColorFilaA(), antes);
    EXPECT_FALSE(gBoColoresCambiados);
    cerrar();
    EXPECT_EQ(ventanasVistas(), 3);
    EXPECT_FALSE(QFile::exists(MapWindowsPath(kTextos)));
}

// Each pick sets its colour; closing then asks, and Yes writes the three colours by name or
// as hexadecimal digits, leaving other sections alone; No writes nothing. The server hears of
// the exit at every close.
TEST_F(GridColours, PickedColoursAreSavedOnYesAtEveryClose)
{
    crear();
    {
        QFile f(MapWindowsPath(kTextos));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[SERVIDOR]\r\nFormatoFecha=dd/mm/yyyy\r\n");
    }
    modulotest::Servidor::Limpiar();
    elegirColor(QColor(255, 0, 0));
    form->ColorFoco1Click(form->ColorFoco1);
    elegirColor(QColor(0x12, 0x34, 0x56));
    form->ColorFilaB1Click(form->ColorFilaB1);
    EXPECT_EQ(form->DBGFrm->ColorFoco(), TColor(0x000000FF));
    EXPECT_EQ(form->DBGFrm->ColorFilaB(), TColor(0x00563412));
    EXPECT_TRUE(gBoColoresCambiados);

    contestar(true);
    cerrar();
    const TIniFile textos(kTextos);
    EXPECT_EQ(textos.ReadString(QStringLiteral("GRILLA"), QStringLiteral("ColorFilaA"), QString()), QStringLiteral("clWhite"));
    EXPECT_EQ(textos.ReadString(QStringLiteral("GRILLA"), QStringLiteral("ColorFilaB"), QString()), QStringLiteral("$00563412"));
    EXPECT_EQ(textos.ReadString(QStringLiteral("GRILLA"), QStringLiteral("ColorFoco"), QString()), QStringLiteral("clRed"));
    EXPECT_EQ(textos.ReadString(QStringLiteral("SERVIDOR"), QStringLiteral("FormatoFecha"), QString()), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(salidas(), 1);

    // The flag stays set: the next close asks again; No keeps the file as it is.
    QFile f(MapWindowsPath(kTextos));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray guardado = f.readAll();
    f.close();
    elegirColor(QColor(0, 0, 255));
    form->ColorFilaA1Click(form->ColorFilaA1);
    contestar(false);
    cerrar();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), guardado);
    EXPECT_EQ(salidas(), 2);
}

TEST_F(GridColours, DefaultColoursAndSwitchingOffMarkTheColoursChanged)
{
    crearOculto();
    elegirColor(QColor(0, 128, 0));
    form->ColorFilaA1Click(form->ColorFilaA1);
    gBoColoresCambiados = false;
    form->ColoresDefault1Click(form->ColoresDefault1);
    EXPECT_TRUE(gBoColoresCambiados);
    EXPECT_EQ(form->DBGFrm->ColorFilaA(), TVelmorDBgrid::DefaultColorFilaA);
    EXPECT_EQ(form->DBGFrm->ColorFilaB(), TVelmorDBgrid::DefaultColorFilaB);
    EXPECT_EQ(form->DBGFrm->ColorFoco(), TVelmorDBgrid::DefaultColorFoco);
    EXPECT_TRUE(form->DBGFrm->ColoresActivos());
    gBoColoresCambiados = false;
    form->DesactivarColores1Click(form->DesactivarColores1);
    EXPECT_TRUE(gBoColoresCambiados);
    EXPECT_FALSE(form->DBGFrm->ColoresActivos());
}

// Colours that cannot be saved stop the close before the server is told; the error goes on.
TEST_F(GridColours, AnUnwritableSettingsFileStopsTheCloseBeforeTheExit)
{
    crear();
    QDir().mkpath(MapWindowsPath(kTextos));   // a folder where the file should be
    modulotest::Servidor::Limpiar();
    form->ColoresDefault1Click(form->ColoresDefault1);
    contestar(true);
    TCloseAction action = TCloseAction::caHide;
    try {
        form->FormClose(form, action);
        FAIL() << "no error";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unable to write to c:\\Velmor\\Version\\textos.ini"));
    }
    EXPECT_EQ(salidas(), 0);
}
