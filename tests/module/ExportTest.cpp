/*
 * Builds a three-record client dataset from a resource text, hangs it on the window's DtsFrm and
 * compares what ExportarDatos writes with exact bytes. Mode 1 gives text lines and mode 2 the
 * dataset's packet; the columns of the text depend on the global gBoTipoA and on the upper-case
 * flag of DBQbe1, so tests set both before a call when they vary them. Several tests start with a
 * busy cursor or a chosen record, and restaurado then checks that the export put the window's
 * state back.
 */
#include "BaseWindowFixture.h"

#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"
#include "data/TADQuery.h"
#include "data/TClientDataSet.h"
#include "data/TDataSource.h"
#include "data/TField.h"
#include "module/ExportacionTexto.h"
#include "package/TVSDBQbe.h"
#include "rtl/Exception.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/TDataModule.h"
#include "vcl/TMenuItem.h"
#include "vcl/TSaveDialog.h"
#include "vcl/TScreen.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <gtest/gtest.h>


// The export of the grid's dataset: text lines and XML packet, what goes out and what not, and
// a failed read or write.

namespace {

// Data fields, audit columns in three spellings, a calculated and a lookup column.
const char* const kDatos = R"(object DtmExportar: TDataModule
  object CdsEnti: TClientDataSet
    object CdsEnticod_enti: TIntegerField
      FieldName = 'cod_enti'
    end
    object CdsEntinom_enti: TStringField
      FieldName = 'nom_enti'
      Size = 20
    end
  end
  object CdsMovto: TClientDataSet
    object CdsMovtoCOD_EMPR: TIntegerField
      FieldName = 'COD_EMPR'
    end
    object CdsMovtoNOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      Size = 20
    end
    object CdsMovtoact_usua: TStringField
      FieldName = 'act_usua'
      Size = 8
    end
    object CdsMovtoACT_HORA: TStringField
      FieldName = 'ACT_HORA'
      Size = 8
    end
    object CdsMovtoAct_Esta: TStringField
      FieldName = 'Act_Esta'
      Size = 1
    end
    object CdsMovtoDtfNmbCuenta: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNmbCuenta'
      Size = 20
      Calculated = True
    end
    object CdsMovtoDtfNmbEntidad: TStringField
      FieldKind = fkLookup
      FieldName = 'DtfNmbEntidad'
      LookupDataSet = CdsEnti
      LookupKeyFields = 'cod_enti'
      LookupResultField = 'nom_enti'
      KeyFields = 'COD_EMPR'
      Size = 20
      Lookup = True
    end
  end
end
)";

// The marker keeps a file that cannot be opened apart from an empty one, which the empty dataset's
// test relies on.
QByteArray leer(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is closed when f goes out of scope, so the bytes are on disk before the export starts.
// A failed assertion leaves this helper only, not the test that called it.
void escribir(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class Export : public BaseWindowTest {
protected:
    // The datasets must exist before records are added, and the window before DtsFrm can be given
    // movto.
    void SetUp() override
    {
        BaseWindowTest::SetUp();
        dir = testsupport::freshDir(QStringLiteral("Export_") + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        datos = std::make_unique<TDataModule>(nullptr);
        ReadComponentResource(datos.get(), ParseResource(QString::fromUtf8(kDatos), QStringLiteral("DtmExportar")));
        // The casts are unchecked: the names and classes here must match those in kDatos.
        enti = static_cast<TClientDataSet*>(datos->FindComponent(QStringLiteral("CdsEnti")));
        movto = static_cast<TClientDataSet*>(datos->FindComponent(QStringLiteral("CdsMovto")));
        // CdsEnti stays without records. It is there because the lookup column of CdsMovto names
        // it.
        enti->CreateDataSet();
        movto->CreateDataSet();
        // The records cover the gaps a line can have: the second has a null number and the third
        // an empty name and hour. An empty value still keeps its tab, so the third becomes 3,
        // three tabs and A when act_usua is left out.
        agregar(Variant(1), QStringLiteral("ALFA"), QStringLiteral("ana"), QStringLiteral("10:00"), QStringLiteral("A"));
        agregar(Variant::Null(), QStringLiteral("BETA"), QStringLiteral("beto"), QStringLiteral("11:30"), QStringLiteral("A"));
        agregar(Variant(3), QString(), QStringLiteral("cris"), QString(), QStringLiteral("A"));
        gBoTipoA = false;
        crearOculto();
        form->DtsFrm->SetDataSet(movto);
    }
    void TearDown() override
    {
        // The base teardown runs while the datasets still exist, because DtsFrm may still refer to
        // movto.
        BaseWindowTest::TearDown();
        datos.reset();
        gBoTipoA = false;
    }

    // The company is a Variant so that a null can be stored, which an integer argument could not
    // express.
    void agregar(const Variant& empresa, const QString& nombre, const QString& usuario, const QString& hora, const QString& estado)
    {
        movto->Append();
        movto->FieldByName(QStringLiteral("COD_EMPR"))->SetValue(empresa);
        movto->FieldByName(QStringLiteral("NOM_EMPR"))->SetAsString(nombre);
        movto->FieldByName(QStringLiteral("act_usua"))->SetAsString(usuario);
        movto->FieldByName(QStringLiteral("ACT_HORA"))->SetAsString(hora);
        movto->FieldByName(QStringLiteral("Act_Esta"))->SetAsString(estado);
        movto->Post();
    }

    QString archivo(const char* name) const { return dir + QLatin1Char('/') + QString::fromLatin1(name); }

    // The window's state after an export: the cursor, the record and the controls as before.
    void restaurado(int recNo)
    {
        EXPECT_EQ(Screen()->Cursor(), crDefault);
        EXPECT_EQ(movto->RecNo(), recNo);
        EXPECT_FALSE(movto->ControlsDisabled());
    }

    QString dir;
    std::unique_ptr<TDataModule> datos;
    TClientDataSet* enti = nullptr;
    TClientDataSet* movto = nullptr;
};

} // namespace

// One line per record, values joined by tabs, CR LF after each: which columns go out depends on
// the user's type and the selection's upper-case option; calculated and lookup columns never.
TEST_F(Export, TextLinesByUserTypeAndLetterCase)
{
    struct Row {
        const char* name;
        bool tipoA, mayusculas;
        const char* expected;
    };
    // For types C and D the flag picks which spelling of the audit columns is dropped: act_usua
    // without upper case, ACT_HORA with it. Act_Esta, in mixed case, goes out in every row. Type A
    // keeps all five data columns whatever the flag, so its third line has four tabs: 3, empty,
    // cris, empty, A.
    const Row rows[] = {
        {"type C, lower case", false, false, "1\tALFA\t10:00\tA\r\n\tBETA\t11:30\tA\r\n3\t\t\tA\r\n"},
        {"type D, upper case", false, true, "1\tALFA\tana\tA\r\n\tBETA\tbeto\tA\r\n3\t\tcris\tA\r\n"},
        {"type A", true, false, "1\tALFA\tana\t10:00\tA\r\n\tBETA\tbeto\t11:30\tA\r\n3\t\tcris\t\tA\r\n"},
        {"type A, upper case", true, true, "1\tALFA\tana\t10:00\tA\r\n\tBETA\tbeto\t11:30\tA\r\n3\t\tcris\t\tA\r\n"},
    };
    for (const Row& r : rows) {
        gBoTipoA = r.tipoA;
        form->DBQbe1->SetSQLUpperCase(r.mayusculas);
        // Starting on the second record shows that the export begins at the first one all the same
        // and comes back to where the user was.
        movto->SetRecNo(2);
        Screen()->SetCursor(crHourGlass);
        const QString salida = archivo("movimientos.txt");
        // All rows write to the same name, so each export must also replace the result of the one
        // before.
        form->ExportarDatos(1, salida);
        EXPECT_EQ(leer(salida), QByteArray(r.expected)) << r.name;
        restaurado(2);
    }
}

TEST_F(Export, ExportableFieldsAreTheDataFieldsLessTheAuditOnesForTypesCAndD)
{
    struct Row {
        const char* field;
        bool mayusculas, tipoA, expected;
    };
    // The two derived columns are refused even for type A, so the user's type only matters for the
    // audit columns.
    const Row rows[] = {
        {"COD_EMPR", false, false, true},     {"act_usua", false, false, false}, {"act_usua", true, false, true},
        {"ACT_HORA", true, false, false},     {"ACT_HORA", false, false, true},  {"Act_Esta", false, false, true},
        {"Act_Esta", true, false, true},      {"act_usua", false, true, true},   {"DtfNmbCuenta", false, true, false},
        {"DtfNmbEntidad", false, true, false}, {"DtfNmbEntidad", false, false, false},
    };
    for (const Row& r : rows) {
        const TField* campo = movto->FieldByName(QString::fromLatin1(r.field));
        EXPECT_EQ(EsCampoExportable(*campo, r.mayusculas, r.tipoA), r.expected) << r.field << " " << r.mayusculas << r.tipoA;
        // The free function gets both settings as arguments, while the window's method reads them
        // from the global and from DBQbe1. Both must give the same answer.
        gBoTipoA = r.tipoA;
        form->DBQbe1->SetSQLUpperCase(r.mayusculas);
        EXPECT_EQ(form->CampoExportable(campo), r.expected) << r.field;
    }
}

TEST_F(Export, AnEmptyDatasetReplacesTheFileWithAnEmptyOne)
{
    const QString salida = archivo("vacio.txt");
    escribir(salida, "contenido anterior\r\n");
    movto->EmptyDataSet();
    form->ExportarDatos(1, salida);
    EXPECT_EQ(leer(salida), QByteArray());
    // With no records left, the record number is 0 before and after the export.
    restaurado(0);
}

// A reading error ends the lines: those built are written, everything is put back, and the
// error goes on to the error display.
TEST_F(Export, AReadErrorKeepsTheLinesBuiltSoFar)
{
    bool fallar = true;
    // The error comes on arrival at the third record, before its line is built, so two lines are
    // expected in the file. The flag is cleared before the throw: the hook fails once, and moves
    // made while the position is restored cannot raise a second error.
    movto->AfterScroll = [&](TDataSet* ds) {
        if (fallar && ds->RecNo() == 3) {
            fallar = false;
            throw EDatabaseError(QStringLiteral("CdsMovto: Connection lost"));
        }
    };
    movto->SetRecNo(1);
    const QString salida = archivo("parcial.txt");
    try {
        form->ExportarDatos(1, salida);
        FAIL() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CdsMovto: Connection lost"));
    }
    EXPECT_EQ(leer(salida), QByteArray("1\tALFA\t10:00\tA\r\n\tBETA\t11:30\tA\r\n"));
    restaurado(1);
}

// A write that fails leaves the old file as it was, says so, and still puts everything back.
TEST_F(Export, AFailedWriteLeavesTheOldFileInPlace)
{
    const QByteArray anterior = "exportacion de ayer\r\n";
    struct Row {
        const char* name;
        qint16 modo;
        bool lleno;   // false: the target is a folder
    };
    // The text and XML modes each meet the size limit; the folder case makes the target itself
    // impossible to write.
    const Row rows[] = {{"text, disk full", 1, true}, {"XML, disk full", 2, true}, {"text, a folder", 1, false}};
    for (const Row& r : rows) {
        const QString salida = archivo(r.lleno ? "lleno.txt" : "carpeta.txt");
        // The folder gets a subfolder so that it is not empty, and the check after the export
        // shows that its contents survived.
        if (r.lleno)
            escribir(salida, anterior);
        else
            QDir().mkpath(salida + QStringLiteral("/dentro"));
        movto->SetRecNo(3);
        Screen()->SetCursor(crHourGlass);
        try {
            // The limit lives only inside the try block, so it is lifted before the results are
            // read, also when the export throws. The old file has 21 bytes, which makes the limit
            // 25; the three text lines of a type C user need 16 + 15 + 7 = 38.
            std::unique_ptr<testsupport::FileSizeLimit> limite;
            if (r.lleno)
                limite = std::make_unique<testsupport::FileSizeLimit>(anterior.size() + 4);
            form->ExportarDatos(r.modo, salida);
            ADD_FAILURE() << r.name << ": no error";
        } catch (const Exception& e) {
            // Only the start of the message is compared; whatever follows the file name is left
            // open.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"%1\".").arg(salida))) << e.Message().toStdString();
        }
        if (r.lleno)
            EXPECT_EQ(leer(salida), anterior) << r.name;
        else
            EXPECT_TRUE(QFileInfo(salida + QStringLiteral("/dentro")).isDir()) << r.name;
        // The final dot in the filter matches a leftover such as lleno.txt.abc but not lleno.txt
        // itself.
        EXPECT_EQ(QDir(dir).entryList(QDir::Files).filter(QStringLiteral("lleno.txt.")), QStringList()) << r.name;
        restaurado(3);
    }
}

TEST_F(Export, XmlModeWritesTheClientDatasetsPacket)
{
    const QString salida = archivo("movimientos.xml");
    Screen()->SetCursor(crHourGlass);
    form->ExportarDatos(2, salida);
    EXPECT_EQ(Screen()->Cursor(), crDefault);
    // The packet is loaded into a second dataset instead of being compared as bytes. It keeps
    // act_usua, which the text export drops for this same user: the column rules do not apply to
    // XML.
    TClientDataSet copia(nullptr);
    copia.LoadFromFile(salida);
    ASSERT_EQ(copia.RecordCount(), 3);
    copia.SetRecNo(2);
    EXPECT_EQ(copia.FieldByName(QStringLiteral("NOM_EMPR"))->AsString(), QStringLiteral("BETA"));
    EXPECT_EQ(copia.FieldByName(QStringLiteral("act_usua"))->AsString(), QStringLiteral("beto"));
}

TEST_F(Export, WhatCannotBeExportedIsRefusedAndOtherModesDoNothing)
{
    // A query is a dataset but not a client dataset, so mode 2 must refuse it by its class and
    // name it in the message.
    TADQuery consulta(nullptr);
    consulta.SetName(QStringLiteral("QryConsulta"));
    form->DtsFrm->SetDataSet(&consulta);
    Screen()->SetCursor(crHourGlass);
    try {
        form->ExportarDatos(2, archivo("consulta.xml"));
        FAIL() << "no error";
    } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("QryConsulta no es un conjunto de datos cliente: no se exporta a XML"));
    }
    EXPECT_EQ(Screen()->Cursor(), crDefault);

    // This also detaches the local query from the window before it is destroyed.
    form->DtsFrm->SetDataSet(nullptr);
    for (qint16 modo : {1, 2}) {
        try {
            form->ExportarDatos(modo, archivo("nada.txt"));
            ADD_FAILURE() << "no error";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("No hay datos que exportar: DtsFrm no tiene conjunto de datos"));
        }
    }
    // DtsFrm still has no dataset here, yet these modes must return without the error that modes 1
    // and 2 raise. An exception would fail the test.
    for (qint16 modo : {0, 3, -1})
        form->ExportarDatos(modo, archivo("otro.txt"));
    // Neither the refused exports nor the ignored modes may leave a file behind, not even an empty
    // one.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList());
}

// The menu item asks for a text file name through the save dialog.
TEST_F(Export, TheTextMenuItemAsksForATextFile)
{
    // The answer is set up before the click, since the dialog is handled while Texto1Click runs.
    responder([this](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Texto (*.txt)")});
        d->selectFile(dir + QStringLiteral("/desde_menu"));
        // QFileDialog declares accept as protected, so it is called through QDialog, where it is
        // public.
        static_cast<QDialog*>(d)->accept();
    });
    form->Texto1Click(form->Texto1);
    // The name was chosen without an extension; the default one turns desde_menu into
    // desde_menu.txt.
    EXPECT_EQ(form->Exportar->DefaultExt(), QStringLiteral("txt"));
    EXPECT_EQ(leer(dir + QStringLiteral("/desde_menu.txt")), QByteArray("1\tALFA\t10:00\tA\r\n\tBETA\t11:30\tA\r\n3\t\t\tA\r\n"));

    // A rejected dialog must write nothing, so the folder still holds just the first file.
    responder([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    form->Texto1Click(form->Texto1);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("desde_menu.txt")});
}
