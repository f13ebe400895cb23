/*
 * Checks that a grid and a text control show what their dataset holds and follow it as it moves,
 * changes, filters and closes. The path is the same in these tests: a dataset, a data source
 * pointing at it, and a control pointing at the source. The grid is read through its item model,
 * so most checks need no pixels; the two tests on calculated fields do paint, because painting is
 * what triggers the work they measure. Records count from 1 in the dataset and from 0 in the
 * model.
 */
#include "DataFixtures.h"

#include "data/TColumn.h"
#include "data/TDBGrid.h"
#include "data/TDBGridColumns.h"
#include "data/TDBText.h"
#include "data/TDataSource.h"
#include "data/TStringField.h"
#include "data/TIntegerField.h"
#include "rtl/Exception.h"
#include "vcl/TApplication.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// Asks the model for its headings, not the view, so the list holds just the columns the grid
// currently offers, in their order.
QStringList headers(const TDBGrid& grid)
{
    QStringList out;
    for (int i = 0; i < grid.Model()->columnCount(); ++i)
        out << grid.Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return out;
}

// Row and column count from 0, so the record with RecNo 2 is row 1. An index outside the model
// gives an empty text, not an error.
QString cell(const TDBGrid& grid, int row, int column)
{
    return grid.Model()->data(grid.Model()->index(row, column), Qt::DisplayRole).toString();
}
}  // namespace

// Follows one grid through its life: default columns, its own columns, the cursor in both
// directions, an append, a filter, a hidden column and the close. The steps build on each other,
// so the row numbers depend on what came before.
TEST(DBGrid, ShowsColumnsTitlesAndRowsAndFollowsTheCursor)
{
    TComponent owner(nullptr);
    auto ds = datafixtures::Departments(&owner);
    // The label is set before any column exists; the heading takes it both in the default layout
    // and in the column added below.
    ds->FieldByName(QStringLiteral("nom_dpto"))->SetDisplayLabel(QStringLiteral("Departamento"));
    auto* source = new TDataSource(&owner);
    source->SetDataSet(ds.get());
    auto* grid = new TDBGrid(&owner);
    grid->SetDataSource(source);

    // Without columns of its own: every visible field.
    EXPECT_EQ(headers(*grid), (QStringList{"cod_pais", "cod_dpto", "Departamento", "poblacion"}));

    // The first column added replaces the default layout: from here only listed columns show, in
    // the order they were added, not in field order.
    TColumn* name = grid->Columns()->Add();
    name->SetFieldName(QStringLiteral("nom_dpto"));
    TColumn* code = grid->Columns()->Add();
    code->SetFieldName(QStringLiteral("cod_dpto"));
    // A caption of its own wins over the field's label.
    code->Title()->SetCaption(QStringLiteral("Depto"));
    code->SetWidth(80);
    EXPECT_EQ(headers(*grid), (QStringList{"Departamento", "Depto"}));
    ASSERT_EQ(grid->Model()->rowCount(), 5);
    EXPECT_EQ(cell(*grid, 1, 0), QStringLiteral("Bogota"));
    // Row 2 is the third record, Valle, and column 1 is now the code: 76.
    EXPECT_EQ(cell(*grid, 2, 1), QStringLiteral("76"));
    EXPECT_EQ(grid->View()->horizontalHeader()->sectionSize(1), 80);

    grid->Widget()->resize(300, 200);
    grid->Widget()->show();
    QApplication::processEvents();

    // The cursor moves the view: RecNo 4 is model row 3. The next step goes the other way, where
    // row 1 makes the dataset stand on RecNo 2.
    ds->SetRecNo(4);
    EXPECT_EQ(grid->View()->currentIndex().row(), 3);
    grid->View()->setCurrentIndex(grid->Model()->index(1, 0));   // as a click does
    EXPECT_EQ(ds->RecNo(), 2);

    // Data changes reach the grid: an appended record is a new row; a filter narrows it.
    ds->Append();
    ds->FieldByName(QStringLiteral("nom_dpto"))->SetAsString(QStringLiteral("Nuevo"));
    ds->Post();
    EXPECT_EQ(grid->Model()->rowCount(), 6);
    EXPECT_EQ(cell(*grid, 5, 0), QStringLiteral("Nuevo"));
    // The new record has no cod_pais, and a null passes no comparison, so one of the six records
    // is left.
    ds->SetFilter(QStringLiteral("cod_pais = 58"));
    ds->SetFiltered(true);
    EXPECT_EQ(grid->Model()->rowCount(), 1);
    EXPECT_EQ(cell(*grid, 0, 0), QStringLiteral("Distrito Capital"));

    code->SetVisible(false);
    EXPECT_EQ(headers(*grid), (QStringList{"Departamento"}));
    ds->Close();
    EXPECT_EQ(grid->Model()->rowCount(), 0);
}

// Counts how often the calculation handler runs, to keep a large dataset from being computed whole
// just to show a few rows.
TEST(DBGrid, ComputesCalculatedFieldsOnlyForTheRowsItPaints)
{
    TComponent owner(nullptr);
    auto* ds = new TClientDataSet(&owner);
    auto* n = new TIntegerField(&owner);
    n->SetFieldName(QStringLiteral("N"));
    n->SetDataSet(ds);
    auto* calc = new TStringField(&owner);
    calc->SetFieldName(QStringLiteral("C"));
    // The kind is set before the field joins the dataset, so that CreateDataSet finds it marked as
    // calculated and not as stored data.
    calc->SetFieldKind(fkCalculated);
    calc->SetDataSet(ds);
    int runs = 0;
    ds->CreateDataSet();
    for (int i = 0; i < 2000; ++i) {
        ds->Append();
        n->SetAsInteger(i);
        ds->Post();
    }
    // Assigned after the 2000 posts, so that runs counts only what the grid asks for. Reading n
    // here gives the record being calculated, even when the cursor stands elsewhere.
    ds->OnCalcFields = [&](TDataSet*) {
        ++runs;
        calc->SetAsString(QStringLiteral("fila %1").arg(n->AsInteger()));
    };
    ds->First();
    auto* source = new TDataSource(&owner);
    source->SetDataSet(ds);
    auto* grid = new TDBGrid(&owner);
    grid->SetDataSource(source);
    grid->Widget()->resize(300, 150);
    grid->Widget()->show();
    (void)grid->Widget()->grab();   // paints the visible rows
    // The widget is 150 pixels high and shows a handful of rows; the upper bound leaves room for
    // repeated paints but is far below 2000.
    EXPECT_GT(runs, 0);
    EXPECT_LT(runs, 40);
    EXPECT_EQ(cell(*grid, 0, 1), QStringLiteral("fila 0"));
    EXPECT_EQ(cell(*grid, 1999, 1), QStringLiteral("fila 1999"));   // any row on demand
    EXPECT_EQ(ds->RecNo(), 1);                                        // without moving the cursor
}

// Qt does not support exceptions that leave an event handler, so an error raised while painting
// has to be caught and passed to the application. It must be passed once, or each repaint would
// report it again.
TEST(DBGrid, ACalculationFailureWhilePaintingGoesToTheApplicationOnce)
{
    TComponent owner(nullptr);
    auto* ds = new TClientDataSet(&owner);
    auto* name = new TStringField(&owner);
    name->SetFieldName(QStringLiteral("NOM"));
    name->SetDataSet(ds);
    auto* calc = new TStringField(&owner);
    calc->SetFieldName(QStringLiteral("C"));
    calc->SetFieldKind(fkCalculated);
    calc->SetDataSet(ds);
    ds->CreateDataSet();
    ds->Append();
    name->SetAsString(QStringLiteral("x"));
    ds->Post();
    // Set after Post, so the failure first occurs when the grid asks for the calculated column.
    ds->OnCalcFields = [](TDataSet*) { throw EDatabaseError(QStringLiteral("DtsPNmCtaCo2: servidor no disponible")); };

    QStringList reported;
    Application()->SetOnException([&](TComponent*, Exception* e) { reported << e->Message(); });
    auto* source = new TDataSource(&owner);
    source->SetDataSet(ds);
    auto* grid = new TDBGrid(&owner);
    grid->SetDataSource(source);
    grid->Widget()->resize(400, 150);
    grid->Widget()->show();
    (void)grid->Widget()->grab();
    (void)grid->Widget()->grab();   // a second paint reports nothing new
    // Lets pending events run while the handler is still in place, so a late second report would
    // be counted.
    QApplication::processEvents();
    // The handler holds a reference to the local list and the application object outlives this
    // test, so it has to be removed here.
    Application()->SetOnException(nullptr);
    EXPECT_EQ(reported, QStringList{QStringLiteral("DtsPNmCtaCo2: servidor no disponible")});
    EXPECT_EQ(cell(*grid, 0, 0), QStringLiteral("x"));   // the data columns still show
}

// The caption follows the record buffer, not just posted data: it shows an edit before Post and
// returns to the old text on Cancel.
TEST(DBText, ShowsTheCurrentRecordsField)
{
    TComponent owner(nullptr);
    auto ds = datafixtures::Departments(&owner);
    auto* source = new TDataSource(&owner);
    source->SetDataSet(ds.get());
    auto* text = new TDBText(&owner);
    text->SetDataSource(source);
    text->SetDataField(QStringLiteral("nom_dpto"));
    EXPECT_EQ(text->Caption(), QStringLiteral("Antioquia"));
    ds->Next();
    EXPECT_EQ(text->Caption(), QStringLiteral("Bogota"));
    ds->Edit();
    ds->FieldByName(QStringLiteral("nom_dpto"))->SetAsString(QStringLiteral("Bogota D.C. & alrededores"));
    EXPECT_EQ(text->Caption(), QStringLiteral("Bogota D.C. & alrede"));   // size 20; '&' shown as is
    ds->Cancel();
    EXPECT_EQ(text->Caption(), QStringLiteral("Bogota"));
    // While controls are disabled the dataset moves to the third record but the caption stays at
    // the second; enabling them brings it up to date in one step.
    ds->DisableControls();
    ds->Next();
    EXPECT_EQ(text->Caption(), QStringLiteral("Bogota"));
    ds->EnableControls();
    EXPECT_EQ(text->Caption(), QStringLiteral("Valle"));
    ds->Close();
    EXPECT_EQ(text->Caption(), QString());
}
