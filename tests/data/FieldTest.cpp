/*
 * Runs dataset fields through creation, conversion, formatting and calculation on client datasets
 * filled by the tests themselves. Field definitions or persistent fields come first, then
 * CreateDataSet opens the dataset, and values travel through the field objects into the current
 * row and back. Persistent fields share the row of the dataset they are attached to, so moving the
 * cursor or cancelling an edit changes what they return. The later tests use a fixture in which
 * one field is calculated by a handler and another is looked up in a second dataset.
 */
#include "DataFixtures.h"

#include "data/TBlobField.h"
#include "data/TBooleanField.h"
#include "data/TCurrencyField.h"
#include "data/TDateField.h"
#include "data/TDateTimeField.h"
#include "data/TFloatField.h"
#include "data/TIntegerField.h"
#include "data/TLargeintField.h"
#include "data/TMemoField.h"
#include "data/TSmallintField.h"
#include "data/TStringField.h"
#include "data/TWideStringField.h"
#include "data/TWordField.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "rtl/Exception.h"
#include "vcl/TComponent.h"

#include <gtest/gtest.h>

namespace {
// A data module with a client dataset and persistent fields, as a resource declares them.
struct Module {
    // Declared before ds because members are initialised in declaration order and the dataset's
    // constructor receives its address. The dataset and the fields from add() are never deleted
    // here; they belong to this owner.
    TComponent owner{nullptr};
    TClientDataSet* ds = new TClientDataSet(&owner);

    // Creates a persistent field and attaches it last, once its name and size are set. A size of 0
    // leaves the default of the field class untouched. The tests call this before opening the
    // dataset, so the fields are there to be bound.
    template <class F>
    F* add(const char* name, int size = 0)
    {
        auto* f = new F(&owner);
        f->SetFieldName(QString::fromLatin1(name));
        if (size > 0)
            f->SetSize(size);
        f->SetDataSet(ds);
        return f;
    }
};
}  // namespace

TEST(Fields, DefaultFieldsFollowTheDefinitions)
{
    TClientDataSet ds(nullptr);
    struct Case { TFieldType type; const char* className; };
    const Case cases[] = {
        {ftString, "TStringField"}, {ftFixedChar, "TStringField"}, {ftWideString, "TWideStringField"},
        {ftSmallint, "TSmallintField"}, {ftInteger, "TIntegerField"}, {ftWord, "TWordField"},
        {ftLargeint, "TLargeintField"}, {ftAutoInc, "TAutoIncField"}, {ftFloat, "TFloatField"},
        {ftCurrency, "TCurrencyField"}, {ftBoolean, "TBooleanField"}, {ftDate, "TDateField"},
        {ftDateTime, "TDateTimeField"}, {ftMemo, "TMemoField"}, {ftBlob, "TBlobField"},
    };
    // Only ftString is given a size, 7, which the Size check further down reads back; the other
    // types pass 0, ftFixedChar and ftWideString included.
    for (size_t i = 0; i < std::size(cases); ++i)
        ds.FieldDefs().Add(QStringLiteral("f%1").arg(i), cases[i].type, cases[i].type == ftString ? 7 : 0);
    ds.CreateDataSet();
    ASSERT_EQ(ds.FieldCount(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ds.Fields()[int(i)]->ClassName(), QLatin1String(cases[i].className));
        // The class name alone would not tell ftString from ftFixedChar, as both produce a
        // TStringField, so the data type is compared too.
        EXPECT_EQ(ds.Fields()[int(i)]->DataType(), cases[i].type);
    }
    EXPECT_EQ(ds.Fields()[0]->Size(), 7);
    // Index 1 is the ftFixedChar case: the definition's type has to reach the field as its
    // FixedChar flag.
    EXPECT_TRUE(static_cast<TStringField*>(ds.Fields()[1])->FixedChar());
    ds.Close();
    EXPECT_EQ(ds.FieldCount(), 0);   // default fields go with the open dataset
}

TEST(Fields, TypedAccessConvertsAndChecksRanges)
{
    Module m;
    auto* sm = m.add<TSmallintField>("SM");
    auto* wd = m.add<TWordField>("WD");
    auto* in = m.add<TIntegerField>("IN");
    auto* lg = m.add<TLargeintField>("LG");
    auto* fl = m.add<TFloatField>("FL");
    auto* bo = m.add<TBooleanField>("BO");
    auto* dt = m.add<TDateTimeField>("DT");
    auto* da = m.add<TDateField>("DA");
    auto* st = m.add<TStringField>("ST", 5);
    m.ds->CreateDataSet();
    m.ds->Append();

    // Blanks around the digits are accepted, and the stored variant has the field's own type,
    // varSmallint, not a string.
    sm->SetAsString(QStringLiteral(" 12 "));
    EXPECT_EQ(sm->AsInteger(), 12);
    EXPECT_EQ(sm->Value().VarType(), varSmallint);
    try {
        // 40000 fits an int but exceeds 32767, so the setter must refuse it instead of wrapping.
        // The message carries the value, the field name and both limits.
        sm->SetAsInteger(40000);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("40000 is not a valid value for field 'SM'. The allowed range is -32768 to 32767"));
    }
    EXPECT_EQ(sm->AsInteger(), 12);   // the refused value left the field alone
    EXPECT_THROW(wd->SetAsInteger(-1), EDatabaseError);
    // Text that is no number raises EConvertError, while a number outside the range raises
    // EDatabaseError; callers that catch only one of them miss the other.
    EXPECT_THROW(in->SetAsString(QStringLiteral("abc")), EConvertError);
    // A float is rounded on its way into an integer field: 2.6 becomes 3, where truncation would
    // give 2.
    in->SetAsFloat(2.6);
    EXPECT_EQ(in->AsInteger(), 3);
    // Nine thousand million is beyond the 32-bit maximum of 2147483647, so this passes only if
    // both the text conversion and the storage are 64 bits wide.
    lg->SetAsString(QStringLiteral("9000000000"));
    EXPECT_EQ(lg->AsLargeInt(), 9000000000LL);
    fl->SetAsString(QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(fl->AsFloat(), 2.5);
    bo->SetAsString(QStringLiteral("True"));
    EXPECT_TRUE(bo->AsBoolean());
    EXPECT_EQ(bo->AsString(), QStringLiteral("True"));
    // A TDateTime counts days, with the time as the fraction: 14:30 adds 870/1440, about 0.604.
    // The date field must lose exactly that fraction, while the date-time field keeps it.
    const TDateTime when = EncodeDate(2026, 12, 27) + EncodeTime(14, 30, 0, 0);
    dt->SetAsDateTime(when);
    da->SetAsDateTime(when);
    EXPECT_DOUBLE_EQ(dt->AsDateTime(), when);
    EXPECT_DOUBLE_EQ(da->AsDateTime(), EncodeDate(2026, 12, 27));   // a date drops the time
    st->SetAsString(QStringLiteral("abcdefgh"));
    EXPECT_EQ(st->AsString(), QStringLiteral("abcde"));              // cut to Size

    // Empty text clears a number field; null reads as zero.
    in->SetAsString(QString());
    EXPECT_TRUE(in->IsNull());
    EXPECT_EQ(in->AsInteger(), 0);
    EXPECT_TRUE(in->Value().IsNull());
    m.ds->Post();
    EXPECT_EQ(sm->AsInteger(), 12);
}

TEST(Fields, FixedCharPadsToSize)
{
    Module m;
    auto* fixed = m.add<TStringField>("COD_CUEN", 16);
    // Both fields have size 16 and get the same input, so any difference in the output comes from
    // this flag. "5105" gains 12 blanks in the fixed field and none in the plain one; 20 digits
    // are cut to 16 in both.
    fixed->SetFixedChar(true);
    auto* plain = m.add<TStringField>("NOM", 16);
    m.ds->CreateDataSet();
    struct Case { QString in; QString fixedOut; QString plainOut; };
    const Case cases[] = {
        {QStringLiteral("5105"), QStringLiteral("5105            "), QStringLiteral("5105")},
        {QString(), QString(), QString()},   // null stays empty, not blanks
        {QStringLiteral("12345678901234567890"), QStringLiteral("1234567890123456"), QStringLiteral("1234567890123456")},
    };
    for (const Case& c : cases) {
        m.ds->Append();
        // For the null case neither field is assigned, so the row is posted with the nulls that
        // Append gave it.
        if (!c.in.isNull()) {
            fixed->SetAsString(c.in);
            plain->SetAsString(c.in);
        }
        m.ds->Post();
        EXPECT_EQ(fixed->AsString(), c.fixedOut);
        EXPECT_EQ(fixed->Value().IsNull(), c.in.isNull());
        EXPECT_EQ(plain->AsString(), c.plainOut);
    }
    m.ds->First();
    EXPECT_TRUE(m.ds->Locate(QStringLiteral("COD_CUEN"), Variant("5105")));   // padding does not stop a match
}

TEST(Fields, DisplayTextLabelsAndGetText)
{
    Module m;
    auto* tip = m.add<TStringField>("TIP_CONT", 1);
    auto* val = m.add<TCurrencyField>("VAL_TRAN");
    auto* blob = m.add<TBlobField>("BMP");
    auto* memo = m.add<TMemoField>("OBS");
    auto* when = m.add<TDateTimeField>("FEC");
    tip->SetDisplayLabel(QStringLiteral("Tipo Contabilización"));
    when->SetDisplayFormat(QStringLiteral("yyyy-mm-dd"));
    m.ds->CreateDataSet();
    m.ds->Append();
    tip->SetAsString(QStringLiteral("N"));
    val->SetAsFloat(1234.5);
    blob->SetAsBytes(QByteArray("\x89PNG", 4));
    memo->SetAsString(QStringLiteral("línea 1\nlínea 2"));
    when->SetAsDateTime(EncodeDate(2026, 3, 1));
    m.ds->Post();

    EXPECT_EQ(tip->DisplayLabel(), QStringLiteral("Tipo Contabilización"));
    EXPECT_EQ(val->DisplayLabel(), QStringLiteral("VAL_TRAN"));
    EXPECT_EQ(val->DisplayText(), QStringLiteral("$1,234.50"));
    {
        // FormatSettings() returns a reference to shared settings, so the whole record is copied
        // here and put back at the end of the block. Otherwise the later currency checks would run
        // with the US$ sign.
        const TFormatSettings saved = FormatSettings();
        FormatSettings().NegCurrFormat = 0;
        FormatSettings().CurrencyString = QStringLiteral("US$");
        // The negative amount lives only in this edit. Cancel restores 1234.5, which the checks
        // after the block depend on.
        m.ds->Edit();
        val->SetAsFloat(-0.5);
        EXPECT_EQ(val->DisplayText(), QStringLiteral("(US$0.50)"));
        m.ds->Cancel();
        FormatSettings() = saved;
    }
    // Text is what an editor shows: with no format set it is the bare number, without the currency
    // sign or thousands separator of DisplayText.
    EXPECT_EQ(val->Text(), QStringLiteral("1234.5"));
    EXPECT_EQ(blob->DisplayText(), QStringLiteral("(BLOB)"));
    EXPECT_EQ(blob->AsBytes(), QByteArray("\x89PNG", 4));
    EXPECT_EQ(memo->DisplayText(), QStringLiteral("(MEMO)"));
    EXPECT_EQ(memo->AsString(), QStringLiteral("línea 1\nlínea 2"));
    EXPECT_EQ(when->DisplayText(), QStringLiteral("2026-03-01"));
    val->SetDisplayFormat(QStringLiteral("#,##0.00;(#,##0.00)"));
    EXPECT_EQ(val->DisplayText(), QStringLiteral("1,234.50"));
    EXPECT_EQ(val->Text(), QStringLiteral("1,234.50"));   // without an EditFormat, editing shows the same
    // Once set, the edit format takes over Text from the display format: 1234.5 is shown as
    // 1234.500 instead of 1,234.50.
    val->SetEditFormat(QStringLiteral("0.000"));
    EXPECT_EQ(val->Text(), QStringLiteral("1234.500"));

    // One handler serves both display and editing, told apart by displayText. Replacing the text
    // in both cases would put the long word in the editor in place of the stored code.
    tip->OnGetText = [](TField*, QString& text, bool displayText) {
        if (displayText && text == QLatin1String("N"))
            text = QStringLiteral("Nómina");
    };
    EXPECT_EQ(tip->DisplayText(), QStringLiteral("Nómina"));
    EXPECT_EQ(tip->Text(), QStringLiteral("N"));
    EXPECT_EQ(tip->AsString(), QStringLiteral("N"));
}

TEST(Fields, MissingPersistentFieldFailsTheOpen)
{
    Module m;
    // The dataset's name is set because it prefixes the error message expected below.
    m.ds->SetName(QStringLiteral("QryNmMovto"));
    m.add<TSmallintField>("COD_EMPR");
    m.add<TStringField>("NIT_TERC", 17);
    TClientDataSet source(nullptr);
    source.FieldDefs().Add(QStringLiteral("COD_EMPR"), ftSmallint);
    // The packet has COD_EMPR but carries OTRA in place of NIT_TERC, so one persistent field binds
    // and the other cannot. The extra column is not what the error reports.
    source.FieldDefs().Add(QStringLiteral("OTRA"), ftString, 5);
    source.CreateDataSet();
    const QString packet = source.SaveToString();
    try {
        m.ds->LoadFromString(packet);
        FAIL() << "opened without NIT_TERC";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("QryNmMovto: Field 'NIT_TERC' not found"));
    }
    EXPECT_FALSE(m.ds->Active());
    EXPECT_EQ(m.ds->FieldCount(), 2);   // the persistent fields stay, unbound

    // An open dataset refused a packet without the field keeps its rows.
    m.ds->CreateDataSet();
    m.ds->Append();
    m.ds->Fields()[0]->SetAsInteger(7);
    m.ds->Post();
    EXPECT_THROW(m.ds->LoadFromString(packet), EDatabaseError);
    EXPECT_TRUE(m.ds->Active());
    EXPECT_EQ(m.ds->Fields()[0]->AsInteger(), 7);
}

namespace {
// The movement lines with a calculated and a lookup field, and the lookup's source.
struct CalcFixture : ::testing::Test {
    TComponent owner{nullptr};
    TClientDataSet* entities = new TClientDataSet(&owner);
    TClientDataSet* lines = new TClientDataSet(&owner);
    TSmallintField* conc = nullptr;
    TStringField* cuenta = nullptr;
    TStringField* nombre = nullptr;    // calculated, size 10
    TStringField* entidad = nullptr;   // lookup, size 8
    int calcRuns = 0;

    // Fills the lookup source first, then creates the fields, links them and adds the handler
    // before lines is opened. Each test starts on the first line with the run counter at zero.
    void SetUp() override
    {
        entities->FieldDefs().Add(QStringLiteral("cod_enti"), ftSmallint);
        entities->FieldDefs().Add(QStringLiteral("nom_enti"), ftString, 100);
        entities->CreateDataSet();
        const std::pair<int, const char*> rows[] = {{1, "Salud Total EPS de Colombia"}, {2, "Pensiones"}};
        for (auto [code, name] : rows) {
            entities->Append();
            entities->Fields()[0]->SetAsInteger(code);
            entities->Fields()[1]->SetAsString(QString::fromLatin1(name));
            entities->Post();
        }

        conc = field<TSmallintField>("COD_CONC", fkData, 0);
        cuenta = field<TStringField>("COD_CUEN", fkData, 16);
        nombre = field<TStringField>("DtfNmbCuenta", fkCalculated, 10);
        entidad = field<TStringField>("DtfNmbEntidad", fkLookup, 8);
        // The lookup takes COD_CONC from the current line, finds the entity with the same cod_enti
        // and returns its nom_enti. Code 1 finds "Salud Total EPS de Colombia", which size 8 cuts
        // to "Salud To".
        entidad->SetKeyFields(QStringLiteral("COD_CONC"));
        entidad->SetLookupDataSet(entities);
        entidad->SetLookupKeyFields(QStringLiteral("cod_enti"));
        entidad->SetLookupResultField(QStringLiteral("nom_enti"));
        // Builds the calculated text from the data field of the same row: account 5105 gives
        // "Cuenta 5105 larga", cut to "Cuenta 510" by size 10. Writing to nombre is allowed here
        // because the dataset is in dsCalcFields while the handler runs.
        lines->OnCalcFields = [this](TDataSet* ds) {
            ++calcRuns;
            EXPECT_EQ(ds->State(), dsCalcFields);
            nombre->SetAsString(QStringLiteral("Cuenta ") + cuenta->AsString() + QStringLiteral(" larga"));
        };
        lines->CreateDataSet();
        // Code 9 has no entity on purpose, to give the lookup a row without a match.
        const std::pair<int, const char*> data[] = {{1, "5105"}, {2, "2370"}, {9, "1110"}};
        for (auto [code, account] : data) {
            lines->Append();
            conc->SetAsInteger(code);
            cuenta->SetAsString(QString::fromLatin1(account));
            lines->Post();
        }
        lines->First();
        // Cleared last, so that runs caused by filling the rows do not count in the tests.
        calcRuns = 0;
    }

    template <class F>
    F* field(const char* name, TFieldKind kind, int size)
    {
        auto* f = new F(&owner);
        f->SetFieldName(QString::fromLatin1(name));
        f->SetFieldKind(kind);
        if (size > 0)
            f->SetSize(size);
        f->SetDataSet(lines);
        return f;
    }
};
}  // namespace

TEST_F(CalcFixture, CalculatedAndLookupValuesAreCutToTheirSize)
{
    struct Row { const char* calc; const char* lookup; bool lookupNull; };
    const Row expected[] = {
        {"Cuenta 510", "Salud To", false},
        {"Cuenta 237", "Pensione", false},
        {"Cuenta 111", "", true},   // no entity 9
    };
    for (const Row& r : expected) {
        EXPECT_EQ(nombre->AsString(), QLatin1String(r.calc));
        EXPECT_EQ(entidad->AsString(), QLatin1String(r.lookup));
        EXPECT_EQ(entidad->IsNull(), r.lookupNull);
        // The third call finds no further row and must not cause another calculation.
        lines->Next();
    }
    EXPECT_EQ(calcRuns, 3);   // once per record, however often its fields are read

    // Coming back computes afresh: the handler may read state outside the row.
    lines->OnCalcFields = [this](TDataSet*) { nombre->SetAsString(QStringLiteral("otra")); };
    lines->First();
    EXPECT_EQ(nombre->AsString(), QStringLiteral("otra"));
}

TEST_F(CalcFixture, CalculatedFieldsAreReadOnlyOutsideTheHandlerAndFollowEdits)
{
    lines->Edit();
    // Being in edit state is not enough: a calculated field accepts values only during
    // dsCalcFields.
    EXPECT_THROW(nombre->SetAsString(QStringLiteral("x")), EDatabaseError);
    cuenta->SetAsString(QStringLiteral("9999"));
    EXPECT_EQ(nombre->AsString(), QStringLiteral("Cuenta 999"));   // recomputed from the pending edit
    // Changing the key from 1 to 2 must move the lookup to the other entity before the row is
    // posted.
    conc->SetAsInteger(2);
    EXPECT_EQ(entidad->AsString(), QStringLiteral("Pensione"));
    lines->Post();
    EXPECT_EQ(nombre->AsString(), QStringLiteral("Cuenta 999"));
}

TEST_F(CalcFixture, ClosedLookupDatasetGivesNullAndHandlerErrorsPropagate)
{
    entities->Close();
    EXPECT_TRUE(entidad->IsNull());
    lines->OnCalcFields = [](TDataSet*) { throw EDatabaseError(QStringLiteral("servidor caído")); };
    // Moving does not run the handler, so Next succeeds; the exception comes out of the read of
    // nombre below, which triggers the calculation.
    lines->Next();
    EXPECT_THROW(nombre->AsString(), EDatabaseError);
    EXPECT_EQ(lines->State(), dsBrowse);   // the failed calculation leaves the state as it was
    // The cursor did move to the second line, and its data fields stay readable after the failure.
    EXPECT_EQ(conc->AsInteger(), 2);
}
