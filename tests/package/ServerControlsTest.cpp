/*
 * Tries the controls that show or fetch server information: the notes button, the remote function
 * call and the about box. The notes fixture gives its button a window name, title, user and
 * connection, and the tests then compare what the server answers with what the window shows. Modal
 * windows are scripted through answer, which has to be called before Click or ShowModal opens
 * them. Failures surface in three ways: as exceptions from direct calls, in the errors list for
 * clicks inside a window, and as a result code with a text for remote functions.
 */
#include "PackageFixture.h"

#include "package/TFrmCliAncestro.h"
#include "package/TFrmGnAcerc.h"
#include "package/TVNotas.h"
#include "rtl/Variant.h"
#include "vcl/TButton.h"
#include "vcl/TEdit.h"
#include "vcl/TLabel.h"

namespace {

class NotesTest : public PackageTest {
protected:
    void SetUp() override
    {
        PackageTest::SetUp();
        notas = new TVNotas(owner.get());
        notas->SetName(QStringLiteral("NotasVelmor"));
        notas->SetForma(QStringLiteral("FrmNmZALPO"));
        notas->SetTituloForma(QStringLiteral("Reporte imputación contable SAP"));
        notas->SetUsuario(QStringLiteral("ana"));
        notas->SetServidor(conn);
    }
    TVNotas* notas = nullptr;
};

TEST_F(NotesTest, ButtonAsksTheServerAndAddsNotesThroughItsWindow)
{
    EXPECT_FALSE(notas->ExistenNotas());
    // The script runs inside notas->Click() below, and BtnCerrar at its end lets that call return.
    answer([this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Notas - Reporte imputación contable SAP"));
        auto* list = part<TLabel>(w, "LblNotas");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), QStringLiteral("(sin notas)"));
        part<TButton>(w, "BtnAgregar")->Click();   // nothing typed: refused
        EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("Escriba el texto de la nota")});
        part<TEdit>(w, "EdtNota")->SetText(QStringLiteral("Revisar cuenta 510506"));
        part<TButton>(w, "BtnAgregar")->Click();
        // The name in front of the text is the one given to SetUsuario in SetUp.
        EXPECT_TRUE(list->Caption().endsWith(QStringLiteral("ana: Revisar cuenta 510506"))) << list->Caption().toStdString();
        part<TButton>(w, "BtnCerrar")->Click();
    });
    notas->Click();
    EXPECT_TRUE(notas->ExistenNotas());
    ASSERT_EQ(notas->ConsultarNotas().size(), 1u);

    notas->SetForma(QStringLiteral("FrmOtra"));   // notes belong to their window
    EXPECT_FALSE(notas->ExistenNotas());
}

TEST_F(NotesTest, ServerFailuresAndAMissingServerAreErrors)
{
    // Makes the server's notes calls fail with this text. ExistenNotas has to raise it, because a
    // plain false would read as "there are no notes".
    packagetest::SetNotesFailure(QStringLiteral("Tabla de notas no disponible"));
    try {
        notas->ExistenNotas();
        FAIL() << "a failed call answered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tabla de notas no disponible"));
    }
    notas->SetServidor(nullptr);
    EXPECT_THROW(notas->ExistenNotas(), Exception);
}

TEST_F(PackageTest, RemoteFunctionCallReportsDoneOrFailedWithTheText)
{
    struct Case {
        const char* function;
        SDCOMConnection* connection;
        int result;
        Variant out;
        const char* error;
    };
    // Every call passes 21, so Duplicar answers 42. SinDatos exists but reports a failure of its
    // own, NoExiste is unknown to the server, and the last case has no connection to ask.
    const Case cases[] = {
        {"Duplicar", conn, 0, Variant(42), ""},
        {"SinDatos", conn, 1, Variant(), "No hay datos para el periodo"},
        {"NoExiste", conn, 1, Variant(), "El servidor no tiene la función remota \"NoExiste\""},
        {"Duplicar", nullptr, 1, Variant(), "No hay conexión con el servidor de aplicaciones"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // Old content in both outputs shows that each call replaces it, even when it fails.
        Variant out = Variant(QStringLiteral("left over"));
        QString error = QStringLiteral("left over");
        EXPECT_EQ(TFrmCliAncestro::ExecRemoteFunction(c.connection, QString::fromLatin1(c.function), Variant(21), out, error),
                  c.result);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
}

TEST_F(PackageTest, AboutBoxShowsItsSixTextsModally)
{
    TFrmGnAcerc box(nullptr);
    box.PGn_Acercade(QStringLiteral("Reporte imputación contable SAP"), QStringLiteral("VNmZalpo"),
                     QStringLiteral("27/12/2026"), QStringLiteral("1.0.0.3"), QStringLiteral("26/12/2026"),
                     QStringLiteral("5.2"));
    QStringList shown;
    answer([&](QWidget* w) {
        EXPECT_TRUE(w->isVisible());
        // The labels are listed in the order of the arguments of PGn_Acercade, so the two lists
        // can be compared one to one.
        for (const char* name : {"LblTitulo", "LblPrograma", "LblFechaModulo", "LblVersionModulo", "LblFechaServidor",
                                 "LblVersionServidor"}) {
            auto* l = part<TLabel>(w, name);
            // A missing label leaves a marker with its name in the list, so the comparison fails
            // readably instead of on a null pointer.
            shown << (l ? l->Caption() : QStringLiteral("<missing %1>").arg(QLatin1String(name)));
        }
        part<TButton>(w, "BtnAceptar")->Click();
    });
    EXPECT_EQ(box.ShowModal(), mrOk);
    EXPECT_EQ(shown, (QStringList{"Reporte imputación contable SAP", "VNmZalpo", "27/12/2026", "1.0.0.3", "26/12/2026", "5.2"}));
    EXPECT_EQ(box.Caption(), QStringLiteral("Acerca de Reporte imputación contable SAP"));
}

} // namespace
