/*
 * Exercises the package's controls through their own methods and through the Qt widgets beneath
 * them, then checks the resulting values, dataset position or painted pixels. The grid tests share
 * a form that is built and shown before they start, while the others make what they need locally.
 * Where a click or ShowModal opens a modal window, the callback that will operate it has to be
 * queued with answer() first. Data comes from the fixture's movto dataset, which a test must open
 * before it moves through the rows.
 */
#include "PackageFixture.h"

#include "data/TDataSource.h"
#include "package/TFrmGnAcerc.h"
#include "package/TNavButton.h"
#include "package/TVListComponents.h"
#include "package/TVNavegador.h"
#include "package/TVNotas.h"
#include "package/TVSDBQbe.h"
#include "package/TVelmorDBgrid.h"
#include "package/TVsCmbCodigo.h"
#include "package/TVsFecha.h"
#include "package/TVsHora.h"
#include "rtl/Variant.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/TButton.h"
#include "vcl/TEdit.h"
#include "vcl/TLabel.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QImage>
#include <QHeaderView>
#include <QTableView>
#include <QTimeEdit>

#include <optional>

namespace {

// Adds a visible form with a grid bound to movto. The form and the source belong to owner and the
// grid to the form, so the raw pointers here are not deleted by hand.
class GridTest : public PackageTest {
protected:
    void SetUp() override
    {
        // Has to come first, because it creates the owner and the movto dataset used below.
        PackageTest::SetUp();
        form = new TForm(owner.get());
        form->SetBounds(0, 0, 600, 300);
        source = new TDataSource(owner.get());
        source->SetDataSet(movto);
        grid = new TVelmorDBgrid(form);
        grid->SetParent(form);
        grid->SetBounds(0, 0, 580, 260);
        grid->SetDataSource(source);
        movto->Open();
        form->Show();
        // Lets Qt handle the pending show and layout events, so that cells have their final
        // rectangles before a test grabs the viewport.
        QCoreApplication::processEvents();
    }
    // The colour painted inside a cell, away from its text.
    QColor painted(int row, int column)
    {
        // Renders the viewport to an image and reads one pixel near the cell's top right corner, 3
        // left of its right edge and 2 below its top.
        QTableView* view = grid->View();
        const QRect r = view->visualRect(view->model()->index(row, column));
        const QImage image = view->viewport()->grab().toImage();
        return image.pixelColor(r.right() - 3, r.top() + 2);
    }
    // Moves the focus to row 2, column 1, then samples column 2 of rows 0 and 1 for the two row
    // colours and the focused cell for the third. Row 2 must exist; the fixture's query returns
    // five rows.
    void expectPainted()
    {
        grid->View()->setCurrentIndex(grid->View()->model()->index(2, 1));
        EXPECT_EQ(painted(0, 2), ColorToQColor(grid->ColorFilaA()));
        EXPECT_EQ(painted(1, 2), ColorToQColor(grid->ColorFilaB()));
        EXPECT_EQ(painted(2, 1), ColorToQColor(grid->ColorFoco()));
    }
    TForm* form = nullptr;
    TDataSource* source = nullptr;
    TVelmorDBgrid* grid = nullptr;
};

TEST_F(GridTest, ColoursFollowEstablecerColores)
{
    // The first fields are the arguments of one EstablecerColores call, with an empty colour
    // standing for a Null variant; the rest is the state expected after it.
    struct Step {
        const char* name;
        bool off;
        const char* kind;
        std::optional<TColor> colour;
        TColor a, b, focus;
        bool active;
    };
    const TColor A = TVelmorDBgrid::DefaultColorFilaA, B = TVelmorDBgrid::DefaultColorFilaB,
                 F = TVelmorDBgrid::DefaultColorFoco;
    // The steps run on one grid and build on each other, so their order matters. "row B" still
    // expects the red left by "row A". Kind "G" sets the three colours together, or restores their
    // defaults when the colour is Null. Switching off puts clWindow and clHighlight in place, and
    // the last step, with a lower-case "a", brings back the default of row A alone and leaves the
    // other two as they were.
    const Step steps[] = {
        {"row A", false, "A", clRed, clRed, B, F, true},
        {"row B", false, "B", clGreen, clRed, clGreen, F, true},
        {"focus", false, "F", clBlue, clRed, clGreen, clBlue, true},
        {"defaults", false, "G", std::nullopt, A, B, F, true},
        {"all at once", false, "G", clYellow, clYellow, clYellow, clYellow, true},
        {"switched off", true, "G", std::nullopt, clWindow, clWindow, clHighlight, false},
        {"on again with one default", false, "a", std::nullopt, A, clWindow, clHighlight, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        grid->EstablecerColores(s.off, QString::fromLatin1(s.kind), s.colour ? Variant(int(*s.colour)) : Variant::Null());
        EXPECT_EQ(grid->ColorFilaA(), s.a);
        EXPECT_EQ(grid->ColorFilaB(), s.b);
        EXPECT_EQ(grid->ColorFoco(), s.focus);
        EXPECT_EQ(grid->ColoresActivos(), s.active);
        expectPainted();
    }
    EXPECT_THROW(grid->EstablecerColores(false, QStringLiteral("X"), Variant(int(clRed))), EConvertError);
    EXPECT_THROW(grid->EstablecerColores(false, QStringLiteral("A"), Variant(QStringLiteral("rojo"))), EConvertError);
    // The second rejected call was aimed at row A, so this shows that a bad colour is refused
    // before it replaces the current one.
    EXPECT_EQ(grid->ColorFilaA(), A);
}

TEST_F(GridTest, TitleClickReachesItsHandlerOnlyWithTheOption)
{
    int clicks = 0;
    grid->OnTitleClick = [&](TColumn*) { ++clicks; };
    grid->SetOptionsEx(grid->OptionsEx() & ~dgTitleClick);
    // The signal is emitted by hand in place of a mouse click. It is sent once with dgTitleClick
    // removed and once with it set, so a count of 1 means that only the second reached the
    // handler.
    emit grid->View()->horizontalHeader()->sectionClicked(0);
    grid->SetOptionsEx(grid->OptionsEx() | dgTitleClick);
    emit grid->View()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(grid->Options() & dgTitles);   // the data grid's own options are kept
}

// Codes and names are parallel lists joined by index: "3" and "Velmor Perú" are both at index 1.
// The handler records the code current at the time of each change.
TEST_F(PackageTest, CodeComboKeepsCodesAndNamesInStep)
{
    TForm form(nullptr);
    auto* combo = new TVsCmbCodigo(&form);
    combo->SetParent(&form);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    QStringList picked;
    combo->OnChange = [&](TComponent*) { picked << combo->CodigoActual(); };
    combo->Agregar(QStringLiteral("12"), QStringLiteral("Velmor Colombia"));
    combo->Agregar(QStringLiteral("3"), QStringLiteral("Velmor Perú"));
    combo->Agregar(QStringLiteral("7"), QStringLiteral("Velmor Chile"));
    EXPECT_EQ(combo->Codigos(), (QStringList{"12", "3", "7"}));
    EXPECT_EQ(combo->Items(), (QStringList{"Velmor Colombia", "Velmor Perú", "Velmor Chile"}));

    EXPECT_TRUE(combo->SeleccionarCodigo(QStringLiteral("3")));
    EXPECT_EQ(combo->Text(), QStringLiteral("Velmor Perú"));
    // An unknown code returns false and leaves the earlier selection, index 1, in place.
    EXPECT_FALSE(combo->SeleccionarCodigo(QStringLiteral("99")));
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_TRUE(picked.isEmpty());   // selecting from code raises no change

    auto* qt = qobject_cast<QComboBox*>(combo->Widget());
    ASSERT_NE(qt, nullptr);
    // Qt emits activated only for a user's choice, so the test emits it itself. The index is set
    // first because the handler reads the current code, here "7" at index 2. The single entry in
    // picked also shows that setCurrentIndex alone raised no change.
    qt->setCurrentIndex(2);
    emit qt->activated(2);   // the user's pick
    EXPECT_EQ(picked, QStringList{QStringLiteral("7")});

    // Three codes were added, so the valid indexes are 0 to 2 and 3 is the first one out of range.
    EXPECT_THROW(combo->Codigo(3), EListError);
    combo->Limpiar();
    EXPECT_EQ(combo->ItemCount(), 0);
    EXPECT_TRUE(combo->Codigos().isEmpty());
    EXPECT_EQ(combo->CodigoActual(), QString());
}

TEST_F(PackageTest, NavigatorButtonsAreNavButtonsThatMoveTheDataset)
{
    TForm form(nullptr);
    auto* source = new TDataSource(&form);
    source->SetDataSet(movto);
    auto* nav = new TVNavegador(&form);
    nav->SetParent(&form);
    nav->SetDataSource(source);
    // With a page of 2 the clicks below go from record 1 to 2, then to 4, back to 1, and on to the
    // last.
    nav->SetPageSize(2);
    ASSERT_EQ(nav->ControlCount(), NavButtonCount);
    for (int i = 0; i < nav->ControlCount(); ++i)
        EXPECT_EQ(nav->Controls(i)->ClassName(), QStringLiteral("TNavButton"));
    EXPECT_TRUE(nav->Hints().isEmpty());
    nav->SetHints(QStringList(BtnHintOpcion.begin(), BtnHintOpcion.end()));
    EXPECT_EQ(nav->Boton(TNavigateBtn::nbNext)->Hint(), QStringLiteral("Registro siguiente"));

    movto->Open();
    nav->Boton(TNavigateBtn::nbNext)->Click();
    EXPECT_EQ(movto->RecNo(), 2);
    nav->Boton(TNavigateBtn::nbNextPage)->Click();
    EXPECT_EQ(movto->RecNo(), 4);
    nav->Boton(TNavigateBtn::nbFirst)->Click();
    EXPECT_EQ(movto->RecNo(), 1);
    nav->Boton(TNavigateBtn::nbLast)->Click();
    EXPECT_EQ(movto->RecNo(), movto->RecordCount());
}

TEST_F(PackageTest, PickerButtonsWriteThePickedValueIntoTheirEdit)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetText(QStringLiteral("15/02/2024"));
    auto* fecha = new TVsFecha(&form);
    fecha->SetParent(&form);
    fecha->SetEdit(edit);
    // Queued before Click, which opens the modal window and comes back once the callback has
    // closed it. The edit's text is read and written as day/month/year: 15/02/2024 opens on 15
    // February, and 9 March is written back as 09/03/2024.
    answer([this](QWidget* w) {
        auto* calendar = w->findChild<QCalendarWidget*>(QStringLiteral("Calendario"));
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 2, 15));   // starts on the edit's date
        calendar->setSelectedDate(QDate(2024, 3, 9));
        part<TButton>(w, "BtnAceptar")->Click();
    });
    fecha->Click();
    EXPECT_EQ(edit->Text(), QStringLiteral("09/03/2024"));

    answer([this](QWidget* w) { part<TButton>(w, "BtnCancelar")->Click(); });
    fecha->Click();
    EXPECT_EQ(edit->Text(), QStringLiteral("09/03/2024"));   // cancelled: unchanged

    auto* hora = new TVsHora(&form);
    hora->SetParent(&form);
    hora->SetEdit(edit);
    // The same edit now serves the time picker, so its date is replaced by a time for the picker
    // to start from.
    edit->SetText(QStringLiteral("08:15"));
    answer([this](QWidget* w) {
        auto* time = w->findChild<QTimeEdit*>(QStringLiteral("Hora"));
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->time(), QTime(8, 15));
        time->setTime(QTime(14, 35));
        part<TButton>(w, "BtnAceptar")->Click();
    });
    hora->Click();
    EXPECT_EQ(edit->Text(), QStringLiteral("14:35"));
    // Errors handed to the application's exception handler are collected and not thrown, so a
    // click that failed that way would show up only here.
    EXPECT_TRUE(errors.empty());
}

TEST_F(PackageTest, RunTimeListLetsGoOfFreedComponents)
{
    TVListComponents list;
    // Has no owner, so the test deletes it itself. It sits in the list twice, once through
    // SetItems over a null slot and once through Add.
    auto* a = new TComponent(nullptr);
    const int empty = list.Add(nullptr);
    list.SetItems(empty, a);
    const int again = list.Add(a);
    EXPECT_EQ(list.Items(empty), a);
    delete a;
    // Freeing the component sets both of its slots to null but does not remove them, so indexes
    // held elsewhere stay valid and 2 is still out of range.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(empty), nullptr);
    EXPECT_EQ(list.Items(again), nullptr);
    EXPECT_THROW(list.Items(2), EListError);
}

// Loads a form from resource text and checks that the properties reach the components, which are
// found by their declared names.
TEST_F(PackageTest, ResourcesDeclareThePackagesComponents)
{
    TForm form(nullptr);
    ReadComponentResource(&form, ParseResource(QStringLiteral(R"(object FrmPkg: TForm
  object EdtFecInic: TEdit
  end
  object DBQbe1: TVSDBQbe
    Caption = '&Selección'
    NumGlyphs = 2
    SQLUpperCase = True
    FormatoFecha = 'dd/mm/yyyy'
  end
  object DBGFrm: TVelmorDBgrid
    ColorFilaA = clWhite
    ColorFilaB = clWhite
    ColorFoco = clBlue
    Options = [dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit, dgTitleClick, dgTitleHotTrack]
  end
  object cmbEmpresa: TVsCmbCodigo
    Style = csDropDownList
  end
  object NotasVelmor: TVNotas
    Flat = True
    TituloForma = 'Reporte imputación contable SAP'
    Forma = 'FrmNmZALPO'
  end
  object VsFecha1: TVsFecha
    Edit = EdtFecInic
  end
  object Nav: TVNavegador
  end
  object VPField1: TVPField
  end
  object VPQuery1: TVPQuery
    CodigoPrograma = 'VNmZalpo'
  end
  object VsHora1: TVsHora
  end
  object VsDivPol1: TVsDivPol
  end
  object VNivel1: TVNivel
  end
  object VLngDefi1: TVLngDefi
  end
end
)"), QStringLiteral("package")));
    auto* qbe = dynamic_cast<TVSDBQbe*>(form.FindComponent(QStringLiteral("DBQbe1")));
    ASSERT_NE(qbe, nullptr);
    EXPECT_TRUE(qbe->SQLUpperCase());
    EXPECT_EQ(qbe->FormatoFecha(), QStringLiteral("dd/mm/yyyy"));
    auto* grid = dynamic_cast<TVelmorDBgrid*>(form.FindComponent(QStringLiteral("DBGFrm")));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ColorFilaB(), clWhite);
    EXPECT_EQ(grid->ColorFoco(), clBlue);
    // The resource has one Options list, yet dgTitleClick in it ends up in OptionsEx, apart from
    // the data grid's own options.
    EXPECT_TRUE(grid->OptionsEx() & dgTitleClick);
    auto* notas = dynamic_cast<TVNotas*>(form.FindComponent(QStringLiteral("NotasVelmor")));
    ASSERT_NE(notas, nullptr);
    EXPECT_EQ(notas->TituloForma(), QStringLiteral("Reporte imputación contable SAP"));
    // The resource gives only the name EdtFecInic; loading has to turn it into a pointer to that
    // very component.
    EXPECT_EQ(dynamic_cast<TVsFecha*>(form.FindComponent(QStringLiteral("VsFecha1")))->Edit(),
              form.FindComponent(QStringLiteral("EdtFecInic")));

    // Uses a form of its own, so the failing load does not mix with the components read above.
    // Filtro on a TVSDBQbe must end in EReadError and not be passed over.
    TForm other(nullptr);
    EXPECT_THROW(ReadComponentResource(&other, ParseResource(QStringLiteral("object F: TForm\n  object Q: TVSDBQbe\n"
                                                                            "    Filtro = False\n  end\nend\n"),
                                                             QStringLiteral("bad"))),
                 EReadError);
}

TEST_F(PackageTest, AboutBoxShowsItsSixTextsModally)
{
    TFrmGnAcerc box(nullptr);
    // The texts are set before the window is shown. No two of them are equal, so labels that
    // swapped their values would fail the comparison.
    box.PGn_Acercade(QStringLiteral("Reporte imputación contable SAP"), QStringLiteral("VNmZalpo"),
                     QStringLiteral("27/12/2026"), QStringLiteral("1.0.0.3"), QStringLiteral("26/12/2026"),
                     QStringLiteral("5.2"));
    // Filled inside the callback and compared after the window has closed. A missing label adds a
    // "<missing ...>" entry, which keeps the list at six and names the label in the failure.
    QStringList shown;
    answer([&](QWidget* w) {
        EXPECT_TRUE(w->isVisible());
        for (const char* name : {"LblTitulo", "LblPrograma", "LblFechaModulo", "LblVersionModulo", "LblFechaServidor",
                                 "LblVersionServidor"}) {
            auto* l = part<TLabel>(w, name);
            shown << (l ? l->Caption() : QStringLiteral("<missing %1>").arg(QLatin1String(name)));
        }
        part<TButton>(w, "BtnAceptar")->Click();
    });
    // ShowModal returns only after the callback has clicked BtnAceptar, and mrOk is the result
    // that button gives.
    EXPECT_EQ(box.ShowModal(), mrOk);
    EXPECT_EQ(shown, (QStringList{"Reporte imputación contable SAP", "VNmZalpo", "27/12/2026", "1.0.0.3", "26/12/2026", "5.2"}));
    EXPECT_EQ(box.Caption(), QStringLiteral("Acerca de Reporte imputación contable SAP"));
}

} // namespace
