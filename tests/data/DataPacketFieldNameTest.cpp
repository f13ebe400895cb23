// A data packet whose field names rows could not carry as attributes is refused on reading,
// with the field's place, so that nothing is loaded that could not be saved again.
#include "DataFixtures.h"

#include "data/DataPacket.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

QByteArray packet(const QString& secondName)
{
    return (QStringLiteral("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                           "<FIELD attrname=\"N\" fieldtype=\"i4\"/><FIELD attrname=\"%1\" fieldtype=\"i4\"/>"
                           "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW N=\"1\"/></ROWDATA></DATAPACKET>")
                .arg(secondName.toHtmlEscaped()))
        .toUtf8();
}

} // namespace

// Rows carry values as attributes, so a field name must be a valid XML name: it may not start with
// a digit, '-' or '.', nor contain a space, ']' or '='.
TEST(DataPacketFieldName, NamesTheWriterRefusesAreRefusedOnReading)
{
    for (const char* name : {"1", "]", "8I", "a b", "-x", ".y", "n=1"}) {
        TFieldDefs defs;
        RecordStore rows;
        try {
            DataPacket::Read(packet(QString::fromLatin1(name)), defs, rows);
            ADD_FAILURE() << name << " was accepted";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid data packet: field 2 has the name '%1', which cannot be written "
                                                  "to a data packet (line 1)")
                                       .arg(QLatin1String(name)));
        }
        // The first field, N, was fine, yet it must not be left behind either.
        EXPECT_EQ(defs.Count(), 0) << name;
    }
}

// Reads, writes and reads again, so the name is checked in both directions. A dot or hyphen is
// accepted after the first character, and letters beyond ASCII are too.
TEST(DataPacketFieldName, EveryAcceptedNameWritesBack)
{
    for (const char* name : {"COD_EMPR", "_x", "nom.dpto", "a-b", "Ñandú1"}) {
        TFieldDefs defs;
        RecordStore rows;
        DataPacket::Read(packet(QString::fromUtf8(name)), defs, rows);
        ASSERT_EQ(defs.Count(), 2);
        const QByteArray again = DataPacket::Write(defs, rows, {0});
        TFieldDefs back;
        RecordStore backRows;
        DataPacket::Read(again, back, backRows);
        EXPECT_EQ(back[1].Name, QString::fromUtf8(name));
    }
}
