/*
 * Checks how a client dataset becomes an XML packet and comes back, through a string and through a
 * file, and what happens to it when the packet is bad or absent. EveryType builds the rows for the
 * string round trip; the other tests start from the shared department rows. A load replaces
 * definitions and rows together or leaves the dataset as it was. The round trip compares field
 * definitions as well as values, so a field that keeps its data but loses its width or its
 * required flag is still caught.
 */
#include "DataFixtures.h"

#include "common/TestSupport.h"
#include "data/TField.h"
#include "rtl/DateTime.h"
#include "rtl/Exception.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Gives two records: one with a value in each field, several of them at the edge of what their
// type or the packet can carry, and one where only the required field is assigned. The cursor is
// left on the second record.
std::unique_ptr<TClientDataSet> EveryType()
{
    auto ds = std::make_unique<TClientDataSet>(nullptr);
    TFieldDefs& d = ds->FieldDefs();
    d.Add(QStringLiteral("S"), ftString, 10);
    // The fourth argument makes FC required, which is why the second record has to assign it
    // before Post.
    d.Add(QStringLiteral("FC"), ftFixedChar, 4, true);
    d.Add(QStringLiteral("W"), ftWideString, 6);
    d.Add(QStringLiteral("SM"), ftSmallint);
    d.Add(QStringLiteral("I"), ftInteger);
    d.Add(QStringLiteral("WD"), ftWord);
    d.Add(QStringLiteral("L"), ftLargeint);
    d.Add(QStringLiteral("F"), ftFloat);
    d.Add(QStringLiteral("C"), ftCurrency);
    d.Add(QStringLiteral("B"), ftBoolean);
    d.Add(QStringLiteral("D"), ftDate);
    d.Add(QStringLiteral("DT"), ftDateTime);
    d.Add(QStringLiteral("M"), ftMemo);
    d.Add(QStringLiteral("BL"), ftBlob);
    ds->CreateDataSet();
    ds->Append();
    // Quotes, '<' and '&' have to be escaped inside an XML attribute. The text is 9 characters, so
    // it fits the width of 10 uncut.
    ds->FieldByName(QStringLiteral("S"))->SetAsString(QStringLiteral("a \"<&>\" b"));
    ds->FieldByName(QStringLiteral("FC"))->SetAsString(QStringLiteral("N"));
    ds->FieldByName(QStringLiteral("W"))->SetAsString(QStringLiteral("ñandú"));
    ds->FieldByName(QStringLiteral("SM"))->SetAsInteger(-7);
    ds->FieldByName(QStringLiteral("I"))->SetAsInteger(2000000000);
    ds->FieldByName(QStringLiteral("WD"))->SetAsInteger(65535);
    // Lies outside the 32-bit range, which ends at -2147483648, so a step that narrows it to int
    // changes the value.
    ds->FieldByName(QStringLiteral("L"))->SetAsLargeInt(-9000000000LL);
    // As a double this sum is 0.30000000000000004 and not 0.3, so it compares equal after loading
    // only if the packet keeps 17 significant digits.
    ds->FieldByName(QStringLiteral("F"))->SetAsFloat(0.1 + 0.2);
    ds->FieldByName(QStringLiteral("C"))->SetAsFloat(1234.5678);
    ds->FieldByName(QStringLiteral("B"))->SetAsBoolean(true);
    // Day zero of the TDateTime scale: the stored number is 0, and it must come back as a date,
    // not as a null.
    ds->FieldByName(QStringLiteral("D"))->SetAsDateTime(EncodeDate(1899, 12, 30));
    ds->FieldByName(QStringLiteral("DT"))->SetAsDateTime(EncodeDate(2026, 12, 27) + EncodeTime(23, 59, 58, 123));
    // An XML parser turns a bare newline or tab in an attribute into a space, so there they
    // survive only as character references.
    ds->FieldByName(QStringLiteral("M"))->SetAsString(QStringLiteral("uno\ndos\ttres"));
    // The length is passed because the data starts with a zero byte, where a plain C string would
    // already end.
    ds->FieldByName(QStringLiteral("BL"))->SetAsBytes(QByteArray("\0\1\2\xff", 4));
    ds->Post();
    ds->Append();   // a row of nulls, save the required one
    ds->FieldByName(QStringLiteral("FC"))->SetAsString(QString());
    ds->FieldByName(QStringLiteral("FC"))->SetAsString(QStringLiteral(""));
    ds->Post();
    return ds;
}
}  // namespace

// Saves to a string, loads that into a second dataset, then compares definitions first and values
// second, since a wrong type would make the value differences hard to read.
TEST(ClientDataSetPacket, RoundTripsEveryTypeAndNull)
{
    auto original = EveryType();
    const QString packet = original->SaveToString();
    EXPECT_TRUE(packet.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>")));
    EXPECT_TRUE(packet.contains(QStringLiteral("<FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"10\"/>")));
    EXPECT_TRUE(packet.contains(QStringLiteral("<ROW RowState=\"4\"")));

    TClientDataSet copy(nullptr);
    copy.LoadFromString(packet);
    // These two checks stop the test on a mismatch, because the loops below index both datasets
    // with the same numbers.
    ASSERT_EQ(copy.FieldCount(), original->FieldCount());
    ASSERT_EQ(copy.RecordCount(), 2);
    for (int i = 0; i < copy.FieldCount(); ++i) {
        const TFieldDef& a = original->FieldDefs()[i];
        const TFieldDef& b = copy.FieldDefs()[i];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.DataType, a.DataType) << a.Name.toStdString();
        EXPECT_EQ(b.Size, a.Size) << a.Name.toStdString();
        EXPECT_EQ(b.Required, a.Required) << a.Name.toStdString();
    }
    // Both cursors must start on the first record, as the loop moves them in step; the original
    // still stands on its last appended one.
    original->First();
    copy.First();
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < copy.FieldCount(); ++i) {
            TField* a = original->Fields()[i];
            TField* b = copy.Fields()[i];
            // The null flag is compared apart from the value, so a null that came back as a zero
            // or a false would show.
            EXPECT_EQ(b->IsNull(), a->IsNull()) << a->FieldName().toStdString() << " row " << row;
            EXPECT_EQ(b->Value(), a->Value()) << a->FieldName().toStdString() << " row " << row;
            EXPECT_EQ(b->AsBytes(), a->AsBytes()) << a->FieldName().toStdString() << " row " << row;
        }
        original->Next();
        copy.Next();
    }
}

// Sorting by name moves Valle from third place to last before the save. The dataset that reads the
// file sets no index, so the sorted names can only come from the order of the rows in the file.
TEST(ClientDataSetPacket, FileRoundTripKeepsTheCurrentOrder)
{
    auto ds = datafixtures::Departments();
    ds->SetIndexFieldNames(QStringLiteral("nom_dpto"));
    const QString path = testsupport::freshDir(QStringLiteral("cds-file")) + QStringLiteral("/dpto.xml");
    ds->SaveToFile(path);
    TClientDataSet back(nullptr);
    back.LoadFromFile(path);
    EXPECT_EQ(datafixtures::Column(back, QStringLiteral("nom_dpto")),
              (QStringList{"Antioquia", "Bogota", "Distrito Capital", "Sin pais", "Valle"}));
    // A file that cannot be opened raises the input/output error rather than a database error, and
    // the five loaded records stay.
    EXPECT_THROW(back.LoadFromFile(path + QStringLiteral(".missing")), EInOutError);
    EXPECT_EQ(back.RecordCount(), 5);
}

// Loads one bad packet after another into the same open dataset. As nothing is rebuilt between
// cases, a load that damaged the dataset would also show in the cases after it.
TEST(ClientDataSetPacket, MalformedPacketChangesNothing)
{
    const QString head = QStringLiteral("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    const QString fields = QStringLiteral("<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"S\" fieldtype=\"string\" WIDTH=\"5\"/>");
    // Ends the metadata, so a case that uses meta adds only its rows; cases that need other fields
    // start from head instead.
    const QString meta = head + fields + QStringLiteral("</FIELDS><PARAMS/></METADATA>");
    struct Case { const char* name; QString xml; const char* why; };
    // Rows are counted from 1 in the messages: in "unknown column" the first row is good and the
    // second names Z, so the text says row 2, and the good row must not remain either. The bad
    // date has month 13.
    const Case cases[] = {
        {"not xml", QStringLiteral("hola"), ""},
        {"truncated", meta + QStringLiteral("<ROWDATA><ROW N=\"1\"/>"), ""},
        {"wrong root", QStringLiteral("<PACKET/>"), "element DATAPACKET expected, found PACKET"},
        {"unknown type", head + QStringLiteral("<FIELD attrname=\"N\" fieldtype=\"i9\"/></FIELDS></METADATA><ROWDATA/></DATAPACKET>"), "field 'N' has an unknown type 'i9'"},
        {"bad number", meta + QStringLiteral("<ROWDATA><ROW N=\"x1\"/></ROWDATA></DATAPACKET>"), "row 1: 'x1' is not a valid value for field 'N'"},
        {"unknown column", meta + QStringLiteral("<ROWDATA><ROW N=\"1\"/><ROW Z=\"1\"/></ROWDATA></DATAPACKET>"), "row 2 names an unknown field 'Z'"},
        {"no rowdata", meta + QStringLiteral("</DATAPACKET>"), "element ROWDATA missing"},
        {"bad date", head + QStringLiteral("<FIELD attrname=\"D\" fieldtype=\"date\"/></FIELDS></METADATA><ROWDATA><ROW D=\"20261345\"/></ROWDATA></DATAPACKET>"), "not a valid value for field 'D'"},
        {"bad base64", head + QStringLiteral("<FIELD attrname=\"B\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/></FIELDS></METADATA><ROWDATA><ROW B=\"@@@\"/></ROWDATA></DATAPACKET>"), "not a valid value for field 'B'"},
    };
    auto ds = datafixtures::Departments();
    // Stands on the third record, not the first, so that a load which reset the cursor would be
    // noticed.
    ds->SetRecNo(3);
    for (const Case& c : cases) {
        try {
            ds->LoadFromString(c.xml);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Invalid data packet: "))) << c.name;
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.why))) << c.name << ": " << e.Message().toStdString();
        }
        EXPECT_TRUE(ds->Active()) << c.name;
        EXPECT_EQ(ds->RecordCount(), 5) << c.name;
        EXPECT_EQ(ds->RecNo(), 3) << c.name;
    }
}

// EmptyDataSet removes the records but leaves the dataset open with its fields, so a record can be
// appended at once. Close is different: a later Open needs a provider or a packet, and the
// definitions alone do not do.
TEST(ClientDataSet, EmptyDataSetAndOpenWithoutData)
{
    auto ds = datafixtures::Departments();
    ds->EmptyDataSet();
    EXPECT_TRUE(ds->Active());
    EXPECT_TRUE(ds->IsEmpty());
    ds->Append();
    ds->FieldByName(QStringLiteral("cod_pais"))->SetAsInteger(1);
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 1);
    ds->Close();
    try {
        ds->Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CdsDpto: Missing data provider or data packet"));
    }
}
