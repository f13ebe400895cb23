/*
 * Checks the behaviour that datasets share: moving, finding fields and records, editing,
 * bookmarks, sorting, filtering, events and the hooks for subclasses. Most tests take a new copy
 * of the five department records and compare the cursor, the record count or the names in order.
 * Column walks the whole dataset, so it moves the cursor to the end, and a test that needs a
 * position sets it again afterwards. The last part feeds a dataset from a subclass instead, where
 * InternalOpen supplies the rows and InternalPost sees a record before it is stored.
 */
#include "DataFixtures.h"

#include "data/TDataSet.h"
#include "data/TField.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

using datafixtures::Column;
using datafixtures::Departments;

// Eof and Bof do not mean standing on the last or first record. They are set by trying to go past
// it or by jumping there, which is what lets the usual loop visit the last record before it stops.
TEST(DataSetNavigation, WalksForwardAndBackWithEdges)
{
    auto ds = Departments();
    EXPECT_EQ(ds->RecordCount(), 5);
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 1);

    int seen = 0;
    // The fifth Next cannot move: it leaves RecNo at 5 and sets Eof, so the loop runs exactly five
    // times.
    while (!ds->Eof()) {
        ++seen;
        ds->Next();
    }
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(ds->RecNo(), 5);   // Next at the last record stays there
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nom_dpto"))->AsString(), QStringLiteral("Sin pais"));

    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 4);
    // From record 4 only three steps back are possible, so the result is -3, the distance really
    // moved, and Bof is set because more was asked.
    EXPECT_EQ(ds->MoveBy(-10), -3);
    EXPECT_TRUE(ds->Bof());
    // Last sets Eof at once, without a further Next.
    ds->Last();
    EXPECT_TRUE(ds->Eof());
    ds->SetRecNo(2);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("cod_dpto"))->AsInteger(), 11);
}

// Closed and empty are different states: moving in a closed dataset is an error, while in an empty
// open one it does nothing.
TEST(DataSetNavigation, EmptyAndClosedDatasets)
{
    TClientDataSet ds(nullptr);
    ds.SetName(QStringLiteral("CdsVacio"));
    ds.FieldDefs().Add(QStringLiteral("a"), ftInteger);
    try {
        ds.Next();
        FAIL() << "navigating a closed dataset";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CdsVacio: Cannot perform this operation on a closed dataset"));
    }
    ds.CreateDataSet();
    EXPECT_TRUE(ds.IsEmpty());
    // With no records both ends are true at once and RecNo is 0, so a loop on Eof never starts and
    // code that reads a field gets null.
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 0);
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("a"))->IsNull());
}

TEST(DataSetFields, FieldByNameIgnoresCaseAndNamesTheMissingOne)
{
    auto ds = Departments();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_DPTO")), ds->FindField(QStringLiteral("nom_dpto")));
    // FindField reports a missing field with a null pointer, for callers that can do without it;
    // FieldByName throws, and its message repeats the name as it was asked for.
    EXPECT_EQ(ds->FindField(QStringLiteral("nope")), nullptr);
    try {
        ds->FieldByName(QStringLiteral("NOPE"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CdsDpto: Field 'NOPE' not found"));
    }
}

TEST(DataSetLocate, OneAndSeveralFields)
{
    auto ds = Departments();
    // found is the expected RecNo, or 0 for a miss. It is never 1, because each search starts on
    // record 1 and a hit there would look the same as not moving.
    struct Case { const char* fields; Variant keys; TLocateOptions options; int found; };
    // The pair 58 and 5 must fail: both values occur, but in different records, and the keys have
    // to match within one. The null search finds record 4 and not record 5, whose poblacion is a
    // real 0.
    const Case cases[] = {
        {"cod_dpto", Variant(76), 0, 3},
        {"cod_pais;cod_dpto", VarArrayOf({58, 1}), 0, 4},
        {"COD_PAIS;COD_DPTO", VarArrayOf({Variant(qint16(57)), Variant(11.0)}), 0, 2},   // numbers by value
        {"cod_pais;cod_dpto", VarArrayOf({58, 5}), 0, 0},
        {"nom_dpto", Variant("valle"), 0, 0},
        {"nom_dpto", Variant("valle"), loCaseInsensitive, 3},
        {"nom_dpto", Variant("Dist"), loPartialKey, 4},
        {"poblacion", Variant::Null(), 0, 4},                                          // null matches null
    };
    for (const Case& c : cases) {
        ds->First();
        const bool ok = ds->Locate(QString::fromLatin1(c.fields), c.keys, c.options);
        EXPECT_EQ(ok, c.found > 0) << c.fields;
        EXPECT_EQ(ds->RecNo(), c.found > 0 ? c.found : 1) << c.fields;   // a miss does not move
    }
    // Two fields need an array of two keys; a single value is an error and not a search on the
    // first field alone.
    EXPECT_THROW(ds->Locate(QStringLiteral("cod_pais;cod_dpto"), Variant(57)), EDatabaseError);
    ds->First();
    EXPECT_EQ(ds->Lookup(QStringLiteral("cod_dpto"), Variant(11), QStringLiteral("nom_dpto")).ToString(),
              QStringLiteral("Bogota"));
    EXPECT_EQ(ds->RecNo(), 1);   // Lookup does not move
    // A Lookup that finds nothing gives null, the same result as finding a record whose field is
    // null.
    EXPECT_TRUE(ds->Lookup(QStringLiteral("cod_dpto"), Variant(99), QStringLiteral("nom_dpto")).IsNull());
}

// One run of edits on the same dataset, so the counts carry over: five records, six after the
// insert, five and then four after the two deletes. The name field is fetched once and stays
// usable throughout, reading whichever record is current.
TEST(DataSetEditing, AppendInsertEditCancelDelete)
{
    auto ds = Departments();
    TField* name = ds->FieldByName(QStringLiteral("nom_dpto"));

    // Insert places the new record before Bogota, the current one, so it takes RecNo 2 and Bogota
    // moves to 3.
    ds->SetRecNo(2);
    ds->Insert();
    EXPECT_EQ(ds->State(), dsInsert);
    name->SetAsString(QStringLiteral("Nuevo"));
    ds->Post();
    EXPECT_EQ(ds->RecNo(), 2);   // inserted before the record it stood on
    EXPECT_EQ(Column(*ds, QStringLiteral("nom_dpto")),
              (QStringList{"Antioquia", "Nuevo", "Bogota", "Valle", "Distrito Capital", "Sin pais"}));

    ds->First();
    ds->Edit();
    name->SetAsString(QStringLiteral("Cambiado"));
    EXPECT_EQ(name->AsString(), QStringLiteral("Cambiado"));
    ds->Cancel();
    EXPECT_EQ(name->AsString(), QStringLiteral("Antioquia"));

    ds->Edit();
    name->SetAsString(QStringLiteral("Antioquia 2"));
    ds->Next();   // moving posts the pending edit
    EXPECT_EQ(ds->State(), dsBrowse);
    ds->First();
    EXPECT_EQ(name->AsString(), QStringLiteral("Antioquia 2"));

    // Deletes "Antioquia 2"; the record after it, Nuevo, moves up and becomes current.
    ds->Delete();
    EXPECT_EQ(ds->RecordCount(), 5);
    EXPECT_EQ(name->AsString(), QStringLiteral("Nuevo"));
    ds->Last();
    ds->Delete();
    EXPECT_EQ(ds->RecNo(), 4);   // deleting the last record leaves the new last one current

    // Both deletes leave the dataset in browse state, where assigning a field has to be refused
    // instead of silently opening an edit.
    try {
        name->SetAsString(QStringLiteral("x"));
        FAIL() << "writing in browse state";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CdsDpto: Dataset not in edit or insert mode"));
    }
}

// A refused Post must not lose what the user typed: the dataset stays in insert state with its
// values, so filling in the missing field and posting again is enough.
TEST(DataSetEditing, RequiredFieldRefusesPostAndKeepsTheEdit)
{
    auto ds = Departments();
    ds->FieldByName(QStringLiteral("cod_pais"))->SetRequired(true);
    ds->Append();
    ds->FieldByName(QStringLiteral("nom_dpto"))->SetAsString(QStringLiteral("Sin codigo"));
    try {
        ds->Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'cod_pais' must have a value"));
    }
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nom_dpto"))->AsString(), QStringLiteral("Sin codigo"));
    ds->FieldByName(QStringLiteral("cod_pais"))->SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 6);
}

// A bookmark marks a record, not a position: it is taken at RecNo 3 and leads to RecNo 5 once the
// records are sorted by name.
TEST(DataSetBookmarks, SurviveSortAndFilterAndDetectDeletion)
{
    auto ds = Departments();
    ds->SetRecNo(3);   // Valle
    TBookmark mark = ds->GetBookmark();
    ds->SetIndexFieldNames(QStringLiteral("nom_dpto"));
    ds->First();
    ds->GotoBookmark(mark);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("nom_dpto"))->AsString(), QStringLiteral("Valle"));
    EXPECT_EQ(ds->RecNo(), 5);   // last by name

    ds->SetFilter(QStringLiteral("cod_pais = 58"));
    ds->SetFiltered(true);
    // Valle has cod_pais 57, so the filter hides it. The bookmark cannot be used meanwhile, but it
    // is not spent and works again when the filter is off; only deleting the record ends it.
    EXPECT_FALSE(ds->BookmarkValid(mark));
    EXPECT_THROW(ds->GotoBookmark(mark), EDatabaseError);
    ds->SetFiltered(false);
    EXPECT_TRUE(ds->BookmarkValid(mark));
    ds->GotoBookmark(mark);
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(mark));
    // FreeBookmark also resets the caller's variable, which then tests as false.
    ds->FreeBookmark(mark);
    EXPECT_FALSE(mark);
}

// The names are sort keys in order of weight: cod_pais gives 0, 57, 58, and nom_dpto decides among
// the three records with 57.
TEST(DataSetSort, IndexFieldNamesOrdersAndClears)
{
    auto ds = Departments();
    ds->SetIndexFieldNames(QStringLiteral("cod_pais;nom_dpto"));
    EXPECT_EQ(Column(*ds, QStringLiteral("nom_dpto")),
              (QStringList{"Sin pais", "Antioquia", "Bogota", "Valle", "Distrito Capital"}));
    // The null of Distrito Capital sorts even before the 0 of Sin pais.
    ds->SetIndexFieldNames(QStringLiteral("poblacion"));   // null first
    EXPECT_EQ(Column(*ds, QStringLiteral("nom_dpto")).first(), QStringLiteral("Distrito Capital"));
    // Clearing the index brings back the order in which the records were added.
    ds->SetIndexFieldNames(QString());
    EXPECT_EQ(Column(*ds, QStringLiteral("nom_dpto")).first(), QStringLiteral("Antioquia"));
    EXPECT_THROW(ds->SetIndexFieldNames(QStringLiteral("nope")), EDatabaseError);
}

TEST(DataSetFilter, Expressions)
{
    auto ds = Departments();
    struct Case { const char* filter; QStringList names; };
    // For "cod_pais = 57 and cod_dpto >= 11" the codes 5, 11 and 76 share the country, and 5 drops
    // out. Sin pais passes "poblacion < 5" because its 0 is a value, not a null. A trailing
    // asterisk matches by prefix, and a quoted '58' still compares with a number.
    const Case cases[] = {
        {"cod_pais > 0", {"Antioquia", "Bogota", "Valle", "Distrito Capital"}},
        {"cod_pais = 57 and cod_dpto >= 11", {"Bogota", "Valle"}},
        {"cod_pais = 58 or (cod_pais = 57 and nom_dpto <> 'Bogota')", {"Antioquia", "Valle", "Distrito Capital"}},
        {"not (cod_pais = 57)", {"Distrito Capital", "Sin pais"}},
        {"poblacion is null", {"Distrito Capital"}},
        {"poblacion IS NOT NULL AND poblacion < 5", {"Valle", "Sin pais"}},
        {"poblacion > 1", {"Antioquia", "Bogota", "Valle"}},   // a null passes no comparison
        {"nom_dpto = 'Dist*'", {"Distrito Capital"}},
        {"[nom_dpto] = 'Valle'", {"Valle"}},
        {"cod_pais = '58'", {"Distrito Capital"}},
        {"cod_pais < 0", {}},
        {"", {"Antioquia", "Bogota", "Valle", "Distrito Capital", "Sin pais"}},
    };
    for (const Case& c : cases) {
        // Filtering is switched off before the text changes, so that every case goes through the
        // full switch-on and not through a change under an active filter.
        ds->SetFiltered(false);
        ds->SetFilter(QString::fromLatin1(c.filter));
        ds->SetFiltered(true);
        EXPECT_EQ(Column(*ds, QStringLiteral("nom_dpto")), c.names) << c.filter;
        EXPECT_EQ(ds->RecordCount(), c.names.size()) << c.filter;
    }
    ds->SetFiltered(false);
    ds->SetFilter(QStringLiteral("nom_dpto = 'valle'"));
    // The text 'valle' matches Valle only with this option; without it text comparison heeds case.
    ds->SetFilterOptions(foCaseInsensitive);
    ds->SetFiltered(true);
    EXPECT_EQ(ds->RecordCount(), 1);
}

// Setting the text while the filter is off is accepted even if it is malformed; the error comes
// when the filter is switched on. Filtered must then remain false and the five records visible.
TEST(DataSetFilter, MalformedFilterIsRefusedAndNothingChanges)
{
    auto ds = Departments();
    const char* bad[] = {"cod_pais >", "cod_pais = 1 and", "(cod_pais = 1", "nope = 1", "cod_pais = 'abc",
                         "cod_pais 5", "cod_pais = 1)"};
    for (const char* text : bad) {
        ds->SetFiltered(false);
        ds->SetFilter(QString::fromLatin1(text));
        EXPECT_THROW(ds->SetFiltered(true), EDatabaseError) << text;
        EXPECT_FALSE(ds->Filtered()) << text;
        EXPECT_EQ(ds->RecordCount(), 5) << text;
    }
    // Positions count from 1. The text has 13 characters, so the missing bracket is expected at
    // 14, just after the end.
    ds->SetFilter(QStringLiteral("(cod_pais = 1"));
    try {
        ds->SetFiltered(true);
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CdsDpto: Invalid filter expression \"(cod_pais = 1\": ')' expected at position 14"));
    }
}

TEST(DataSetFilter, OptionsRefilterAnOpenDatasetOrChangeNothing)
{
    auto ds = Departments();
    ds->SetFilter(QStringLiteral("nom_dpto = 'VALLE'"));
    ds->SetFiltered(true);
    EXPECT_EQ(ds->RecordCount(), 0);
    // Changing an option while the filter is active runs it again at once, so VALLE now finds
    // Valle.
    ds->SetFilterOptions(foCaseInsensitive);
    EXPECT_EQ(ds->RecordCount(), 1);

    // A pending edit that cannot be posted stops the change before anything moves.
    ds->FieldByName(QStringLiteral("nom_dpto"))->SetRequired(true);
    // Changing the options has to post the pending edit first. With the required name cleared that
    // fails, and the option must keep its old value, or the option and the visible records would
    // no longer agree.
    ds->Edit();
    ds->FieldByName(QStringLiteral("nom_dpto"))->Clear();
    EXPECT_THROW(ds->SetFilterOptions(0), EDatabaseError);
    EXPECT_EQ(ds->FilterOptions(), foCaseInsensitive);
    ds->Cancel();
    EXPECT_EQ(ds->RecordCount(), 1);
}

// Changing 57 to 1 takes the record out of the view on Post, leaving two of three. It is hidden,
// not deleted, as the full count of 5 shows once the filter is off.
TEST(DataSetFilter, PostedRecordLeavesTheFilteredViewWhenItNoLongerMatches)
{
    auto ds = Departments();
    ds->SetFilter(QStringLiteral("cod_pais = 57"));
    ds->SetFiltered(true);
    ds->Edit();
    ds->FieldByName(QStringLiteral("cod_pais"))->SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 2);
    ds->SetFiltered(false);
    EXPECT_EQ(ds->RecordCount(), 5);
}

// Fixes the order of events and that AfterScroll runs after the move, when RecNo already gives the
// new record.
TEST(DataSetEvents, OpenCloseScrollAndControls)
{
    TClientDataSet ds(nullptr);
    ds.FieldDefs().Add(QStringLiteral("n"), ftInteger);
    QStringList log;
    ds.BeforeOpen = [&](TDataSet*) { log << QStringLiteral("BeforeOpen"); };
    ds.AfterOpen = [&](TDataSet*) { log << QStringLiteral("AfterOpen"); };
    ds.AfterScroll = [&](TDataSet* d) { log << QStringLiteral("AfterScroll %1").arg(d->RecNo()); };
    ds.BeforeClose = [&](TDataSet*) { log << QStringLiteral("BeforeClose"); };
    ds.AfterClose = [&](TDataSet*) { log << QStringLiteral("AfterClose"); };
    ds.CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
        ds.Append();
        ds.Fields()[0]->SetAsInteger(i);
        ds.Post();
    }
    // Drops what opening and the three appends logged. The cursor now stands on record 3, so First
    // is a real move and is logged.
    log.clear();
    ds.First();
    ds.Next();
    ds.Next();
    ds.Next();   // at the end: no move, no scroll
    ds.Close();
    EXPECT_EQ(log, (QStringList{"AfterScroll 1", "AfterScroll 2", "AfterScroll 3", "BeforeClose", "AfterClose"}));
}

namespace {
// A dataset fed through the open hook, as the SQL and remote layers feed theirs.
class HookDataSet : public TDataSet {
public:
    using TDataSet::TDataSet;
    // The number of columns in the rows, kept apart from the two definitions so that a test can
    // make them disagree.
    int width = 2;
    bool refusePost = false;

protected:
    // Called on opening to fill both the definitions and the rows. Definitions are cleared first,
    // because the same object is opened again later and would otherwise collect them twice.
    void InternalOpen(TFieldDefs& defs, RecordStore& rows) override
    {
        defs.Clear();
        defs.Add(QStringLiteral("ID"), ftInteger);
        defs.Add(QStringLiteral("NOM"), ftString, 10);
        rows.Reset(width);
        for (int i = 1; i <= 3; ++i) {
            std::vector<Variant> row{Variant(i), Variant(QStringLiteral("n%1").arg(i))};
            // Brings the row to the width announced to Reset: with 2 it changes nothing, with 3 it
            // adds a null at the end.
            row.resize(size_t(width), Variant::Null());
            rows.AppendRow(std::move(row));
        }
    }
    // Runs before the record is stored, so it can still change the values, and an exception from
    // here stops the post. A negative row means a new record.
    void InternalPost(std::vector<Variant>& values, int row) override
    {
        if (refusePost)
            throw EDatabaseError(QStringLiteral("refused"));
        if (row < 0)
            values[0] = Variant(100);   // the subclass numbers new records
    }
};
}  // namespace

TEST(DataSetHook, SuppliesDefinitionsAndRowsAndSeesPosts)
{
    HookDataSet ds(nullptr);
    ds.SetName(QStringLiteral("QryHook"));
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("nom"))->AsString(), QStringLiteral("n1"));
    ds.Append();
    ds.FieldByName(QStringLiteral("NOM"))->SetAsString(QStringLiteral("nuevo"));
    ds.Post();
    // The test never assigned ID; the 100 comes from the hook, so the values it changed are the
    // ones stored.
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 100);

    ds.refusePost = true;
    ds.Edit();
    ds.FieldByName(QStringLiteral("NOM"))->SetAsString(QStringLiteral("cambio"));
    EXPECT_THROW(ds.Post(), EDatabaseError);
    EXPECT_EQ(ds.State(), dsEdit);   // the edit is kept for another try or a cancel
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("NOM"))->AsString(), QStringLiteral("nuevo"));

    ds.Close();
    // Rows of three columns against two definitions cannot be matched up, so Open has to fail and
    // leave the dataset closed without fields, not half open.
    ds.width = 3;
    try {
        ds.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("QryHook: The rows carry 3 columns for 2 field definitions"));
    }
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 0);
}
