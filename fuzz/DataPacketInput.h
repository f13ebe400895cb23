#pragma once
// One fuzz input for XML data packets: reading refuses it with EDatabaseError, or gives fields
// and rows that write back to a packet that reads again. Used by the fuzz target and by the
// test that replays the kept inputs.
#include "data/DataPacket.h"
#include "rtl/Exception.h"

#include <cstddef>
#include <cstdint>
#include <numeric>

enum class DataPacketOutcome { Refused, RoundTrips, Broken };

inline DataPacketOutcome DataPacketInputOutcome(const uint8_t* data, size_t size)
{
    TFieldDefs defs;
    RecordStore rows;
    try {
        DataPacket::Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), defs, rows);
    } catch (const EDatabaseError&) {
        return DataPacketOutcome::Refused;
    }
    std::vector<int> order(size_t(rows.RowCount()));
    std::iota(order.begin(), order.end(), 0);
    try {
        const QByteArray again = DataPacket::Write(defs, rows, order);
        TFieldDefs defs2;
        RecordStore rows2;
        DataPacket::Read(again, defs2, rows2);
    } catch (const Exception&) {
        return DataPacketOutcome::Broken;   // read, but cannot be written back or read again
    }
    return DataPacketOutcome::RoundTrips;
}
