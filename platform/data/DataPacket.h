#pragma once
// The client dataset's XML data packet:
//   <?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="COD_EMPR" fieldtype="i2"/> <FIELD attrname="NOM" fieldtype="string" WIDTH="40"/>
//   ...</FIELDS><PARAMS/></METADATA><ROWDATA><ROW RowState="4" COD_EMPR="1" NOM="x"/></ROWDATA>
//   </DATAPACKET>
// A null value is an absent attribute; dates are yyyymmdd, date-times yyyymmddThh:nn:sszzz,
// blobs base64.
#include "data/RecordStore.h"
#include "data/TFieldDefs.h"

#include <QByteArray>
#include <vector>

namespace DataPacket {
// Writes the rows listed in rowOrder, in that order.
QByteArray Write(const TFieldDefs& defs, const RecordStore& rows, const std::vector<int>& rowOrder);
// Raises EDatabaseError naming what is wrong (and the line) for a malformed packet; defs and
// rows are written only on success.
void Read(const QByteArray& xml, TFieldDefs& defs, RecordStore& rows);
}
