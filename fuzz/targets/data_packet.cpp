// XML data packets: what the reader accepts, the writer writes and the reader reads again.
#include "FuzzInput.h"
#include "data/DataPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzinput::RefusalsOk([&] {
        TFieldDefs defs;
        RecordStore rows;
        DataPacket::Read(fuzzinput::Bytes(data, size), defs, rows);
        std::vector<int> order;
        for (int i = 0; i < rows.RowCount(); ++i)
            order.push_back(i);
        const QByteArray again = DataPacket::Write(defs, rows, order);
        TFieldDefs defs2;
        RecordStore rows2;
        DataPacket::Read(again, defs2, rows2);
        fuzzinput::Require(rows2.RowCount() == rows.RowCount());
    });
    return 0;
}
