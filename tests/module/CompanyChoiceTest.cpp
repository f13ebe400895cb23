// Company choice, the status bar's colours, the engine line and the session's date format.
#include "BaseWindowFixture.h"

#include "data/TDBText.h"
#include "data/TField.h"
#include "package/TVSDBQbe.h"
#include "package/TVsCmbCodigo.h"
#include "remote/SClientDataSet.h"
#include "rtl/FormatSettings.h"
#include "vcl/TDataModule.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"

#include <QComboBox>

namespace {

// A pick in the combo as the user makes it (code that sets the index raises no change).
void elegir(TVsCmbCodigo* combo, int index)
{
    auto* cb = qobject_cast<QComboBox*>(combo->Widget());
    ASSERT_NE(cb, nullptr);
    // The index is in place before the signal goes out, so a handler that reads the combo finds
    // the new pick.
    cb->setCurrentIndex(index);
    emit cb->activated(index);
}

// Reads the header row the window has loaded, while inicialesEnBase asks the table over its own
// connection; comparing the two shows that the header was reloaded for the right company. Both
// trim, so column padding does not matter.
QString iniciales(TfrmFormaReporte* form)
{
    return form->CdsGnEmpre->FieldByName(QStringLiteral("INI_EMPR"))->AsString().trimmed();
}

QString inicialesEnBase(const TServerConfig& config, int company)
{
    TServerDatabase db(config);
    QSqlQuery q = db.Exec(QStringLiteral("SELECT INI_EMPR FROM GN_EMPRE WHERE COD_EMPR = %1").arg(company));
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

} // namespace

using CompanyChoice = BaseWindowTest;

TEST_F(CompanyChoice, AStartCompanyOutsideTheListTakesTheFirstAndColoursThePanels)
{
    // Set before crear because the session starts inside it. Company 9 is not in the list, so
    // entry 0 with code 1 is taken, while gStEmpresaInicial keeps "9". As 1 differs from 9, the
    // panels get the highlight colour.
    gStPermisos = QStringLiteral("9A");
    crear();
    EXPECT_TRUE(errores.empty());
    EXPECT_EQ(form->cmbEmpresa->ItemIndex(), 0);
    EXPECT_EQ(gStEmpresa, QStringLiteral("1"));
    EXPECT_EQ(gStEmpresaInicial, QStringLiteral("9"));
    EXPECT_EQ(Application()->Tag(), 1);
    for (TPanel* p : {form->PnlHint, form->pnlUsuario, form->pnlPrograma, form->pnlEmpresa})
        EXPECT_EQ(p->Color(), clInfoBk) << p->Name().toStdString();
    // The engine panel is left out of the company colouring, since its colour tells the engine or
    // the trace.
    EXPECT_NE(form->pnlMotor->Color(), clInfoBk);
}

TEST_F(CompanyChoice, PickingACompanyTellsTheServerReloadsTheHeaderAndPickingTheStartOneRestoresTheColours)
{
    gStPermisos = QStringLiteral("2A");
    crear();
    ASSERT_TRUE(errores.empty());
    EXPECT_EQ(form->cmbEmpresa->ItemIndex(), 1);
    EXPECT_EQ(Application()->Tag(), 2);
    // The current company equals the start company, 2, so the panels keep the normal colour.
    EXPECT_EQ(form->PnlHint->Color(), clBtnFace);
    EXPECT_EQ(iniciales(form), inicialesEnBase(config, 2));
    EXPECT_EQ(form->dbtEmpresa->Caption().trimmed(), inicialesEnBase(config, 2));
    // Only the difference is checked later, so changes already counted while the window started do
    // not matter.
    const int antes = form->cambiosDerivados;

    elegir(form->cmbEmpresa, 0);
    EXPECT_TRUE(errores.empty()) << (errores.empty() ? std::string() : errores.front().toStdString());
    EXPECT_EQ(gStEmpresa, QStringLiteral("1"));
    EXPECT_EQ(Application()->Tag(), 1);
    EXPECT_EQ(form->DBQbe1->CodigoEmpresa(), QStringLiteral("1"));
    EXPECT_EQ(iniciales(form), inicialesEnBase(config, 1));
    EXPECT_EQ(form->Movimientos()->RecordCount(), 0);   // reopened with no lines for the new company
    EXPECT_TRUE(form->Movimientos()->CommandText().contains(QStringLiteral(" AND 1=0 ")));
    for (TPanel* p : {form->PnlHint, form->pnlUsuario, form->pnlPrograma, form->pnlEmpresa})
        EXPECT_EQ(p->Color(), clInfoBk) << p->Name().toStdString();
    EXPECT_EQ(form->cambiosDerivados, antes + 1);
    // One call comes from the session start and one from the pick above; the entry must match in
    // full, identity included.
    EXPECT_EQ(modulotest::Servidor::Llamadas().count(QStringLiteral("dcom AsignaEmpresa")), 2);

    // Back on start company 2, so the highlight given for company 1 has to go.
    elegir(form->cmbEmpresa, 1);
    EXPECT_EQ(Application()->Tag(), 2);
    for (TPanel* p : {form->PnlHint, form->pnlUsuario, form->pnlPrograma, form->pnlEmpresa})
        EXPECT_EQ(p->Color(), clBtnFace) << p->Name().toStdString();
}

TEST_F(CompanyChoice, ACodeThatIsNotANumberStopsTheChangeWithTheConversionError)
{
    crear();
    TStringList codigos, nombres;
    codigos.SetCommaText(QStringLiteral("1,G2"));
    nombres.SetCommaText(QStringLiteral("Uno,Dos"));
    form->LlenarEmpresas(codigos, nombres);
    // Setting the index raises no change, so the handler is called directly below and its
    // exception reaches the test instead of the application's handler.
    form->cmbEmpresa->SetItemIndex(1);
    const int tag = Application()->Tag();
    EXPECT_THROW(form->cmbEmpresaChange(form->cmbEmpresa), EConvertError);
    EXPECT_EQ(gStEmpresa, QStringLiteral("G2"));   // step 1 took effect
    // The code is stored as text before it is converted, so "G2" stays in gStEmpresa while the
    // tag, which needs the number, keeps its old value.
    EXPECT_EQ(Application()->Tag(), tag);
}

TEST_F(CompanyChoice, FewerNamesThanCodesFailAtTheFirstMissingNameKeepingTheEntriesBefore)
{
    crearOculto();
    TStringList codigos, nombres;
    codigos.SetCommaText(QStringLiteral("1,2,3"));
    nombres.SetCommaText(QStringLiteral("Uno,Dos"));
    // Entries are added pair by pair: codes 1 and 2 find their names, and the third fails on
    // reading a name that is not there, leaving two complete pairs.
    EXPECT_THROW(form->LlenarEmpresas(codigos, nombres), EListError);
    EXPECT_EQ(form->cmbEmpresa->Codigos(), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(form->cmbEmpresa->Items(), QStringList({QStringLiteral("Uno"), QStringLiteral("Dos")}));
}

TEST_F(CompanyChoice, AnEmptyListSelectsNothingAndReadsNoEntry)
{
    crearOculto();
    TStringList vacia;
    form->LlenarEmpresas(vacia, vacia);
    // A marker value: it is still 5 at the end only if neither the selection nor the change
    // handler assigns a company when the index is -1.
    Application()->SetTag(5);
    form->SeleccionarEmpresa();
    form->cmbEmpresaChange(form->cmbEmpresa);
    EXPECT_EQ(form->cmbEmpresa->ItemIndex(), -1);
    EXPECT_EQ(Application()->Tag(), 5);
}

// One engine line case. nombre becomes the test's name suffix, so it must be unique and hold only
// letters, digits or underscores; texto is compared exactly, runs of spaces included.
struct MotorFila {
    const char* nombre;
    const char* motor;
    bool traza;
    const char* texto;
    TColor color;
};

class EngineLine : public BaseWindowTest, public ::testing::WithParamInterface<MotorFila> {};

TEST_P(EngineLine, TextAndColourSquare)
{
    const MotorFila& f = GetParam();
    gStProtocolo = QStringLiteral("DCOM");
    crearOculto();
    // Gray stands for an untouched square. The "Other" row expects it back, because engine codes
    // are matched by case and "ora" is not "ORA".
    form->pnlMotor->SetColor(clGray);
    if (f.traza) {
        // The trace flag comes with the login answer.
        modulotest::Servidor::Remodelar([](std::vector<Variant>& a, int r) {
            // Element 15 of the second argument carries the trace flag. The function has to be
            // installed before FormCreate, since that call performs the login it reshapes.
            a[1][15] = Variant(true);
            return r;
        });
        form->FormCreate(form);
        ASSERT_TRUE(form->TrazaActiva());
    }
    form->MostrarMotor(QString::fromLatin1(f.motor), QStringLiteral("NOMINA"), QStringLiteral("srv01"));
    EXPECT_EQ(form->InfoBde->Caption(), QString::fromLatin1(f.texto));
    EXPECT_EQ(form->pnlMotor->Color(), f.color);
    // Both values are stored as passed for every engine, even for Oracle, whose text leaves the
    // base blank and shows NOMINA as the server.
    EXPECT_EQ(gStBaseDatos, QStringLiteral("NOMINA"));
    EXPECT_EQ(gStServidorBD, QStringLiteral("srv01"));
}

// The two PG rows differ only in the trace flag: the text stays the same, but the trace colour
// replaces the engine's.
INSTANTIATE_TEST_SUITE_P(
    Rows, EngineLine,
    ::testing::Values(
        MotorFila{"Oracle", "ORA", false, "    Motor :ORA  Base :   Servidor : NOMINA     Protocolo: DCOM", TColor(0x000000FF)},
        MotorFila{"SqlServer", "MSSQL", false, "    Motor :MSSQL  Base : NOMINA  Servidor : srv01     Protocolo: DCOM",
                  TColor(0x00FF0000)},
        MotorFila{"Postgres", "PG", false, "    Motor :PG  Base : NOMINA  Servidor : srv01     Protocolo: DCOM", TColor(0x00008000)},
        MotorFila{"Other", "ora", false, "    Motor :ora  Base : NOMINA  Servidor : srv01     Protocolo: DCOM", clGray},
        MotorFila{"TraceWins", "PG", true, "    Motor :PG  Base : NOMINA  Servidor : srv01     Protocolo: DCOM", TColor(0x0006FFFF)}),
    [](const ::testing::TestParamInfo<MotorFila>& i) { return std::string(i.param.nombre); });

TEST_F(CompanyChoice, TheDateFormatRewritesTheModuleDateAndReachesTheApplicationsQbes)
{
    crearOculto();
    // Query-by-example buttons of the application's data modules, one and two levels down.
    auto* dm = new TDataModule(Application());
    // directo belongs to the data module itself and profundo to a component inside it. The new
    // format reaches the first, while the second keeps "dd.mm.yy", so the search goes only one
    // level into a data module.
    auto* directo = new TVSDBQbe(dm);
    auto* marco = new TComponent(dm);
    auto* profundo = new TVSDBQbe(marco);
    profundo->SetFormatoFecha(QStringLiteral("dd.mm.yy"));

    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    struct Fila {
        const char* antes;
        const char* despues;
    };
    // Empty text and text that is no date stay as they are. 31/12/2026 is read with the old format
    // and written as 2026-12-31, and a time part is kept when there is one.
    for (const Fila& f : {Fila{"", ""}, Fila{"no es fecha", "no es fecha"}, Fila{"31/12/2026", "2026-12-31"},
                          Fila{"31/12/2026 10:30:00", "2026-12-31 10:30:00"}}) {
        // Reset on each pass because the previous call left yyyy-mm-dd in place, and the rows are
        // written as day/month/year.
        FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
        gStFecha = QString::fromLatin1(f.antes);
        form->AsignarFormatoFecha(QStringLiteral("yyyy-mm-dd"));
        EXPECT_EQ(gStFecha, QString::fromLatin1(f.despues)) << f.antes;
    }
    EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("yyyy-mm-dd"));
    // Off, so that the application does not replace the session's format with the system's.
    EXPECT_FALSE(Application()->UpdateFormatSettings());
    EXPECT_EQ(form->DBQbe1->FormatoFecha(), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(directo->FormatoFecha(), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(profundo->FormatoFecha(), QStringLiteral("dd.mm.yy"));
    // Owned by the application, which outlives the test; freeing it also frees the components it
    // owns, so later tests do not find these buttons.
    dm->Free();
}
