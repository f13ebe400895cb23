/*
 * Keeps a dataset's rows in memory and moves them in and out as data packets. CreateDataSet and
 * the Load methods build definitions and rows first, then hand them to openWith, which parks them
 * in the pending members and calls Open; InternalOpen takes them from there once. The Save methods
 * go the other way through packet.
 */
#include "data/TClientDataSet.h"

#include "data/DataPacket.h"
#include "data/TField.h"
#include "rtl/Exception.h"
#include "rtl/WholeFile.h"

#include <QFile>

TClientDataSet::TClientDataSet(TComponent* owner) : TDataSet(owner) {}
TClientDataSet::~TClientDataSet() = default;

void TClientDataSet::CreateDataSet()
{
    TFieldDefs defs;
    // FieldDefs win over persistent fields; calculated and other non-data fields get no column in
    // the rows.
    if (FieldDefs().Count() > 0) {
        defs = FieldDefs();
    } else {
        for (TField* f : Fields())
            if (f->FieldKind() == fkData)
                defs.Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
    }
    if (defs.Count() == 0)
        DatabaseError(QStringLiteral("No fields defined. Cannot create dataset"));
    RecordStore rows;
    rows.Reset(defs.Count());
    openWith(std::move(defs), std::move(rows));
}

void TClientDataSet::openWith(TFieldDefs&& defs, RecordStore&& rows)
{
    // Refuse before closing, so that the rows held now stay when the new ones cannot be shown.
    for (TField* f : Fields())
        if (f->FieldKind() == fkData && !f->IsDefaultField() && defs.IndexOf(f->FieldName()) < 0)
            DatabaseError(QStringLiteral("Field '%1' not found").arg(f->FieldName()));
    Close();
    m_pendingDefs = std::move(defs);
    m_pendingRows = std::move(rows);
    // Set after Close and before Open, as InternalOpen accepts the pending rows only in this state
    // and then resets it, so one packet serves one open.
    m_source = Source::Packet;
    try {
        Open();
    } catch (...) {
        m_source = Source::None;
        m_pendingRows = RecordStore();
        throw;
    }
}

void TClientDataSet::InternalOpen(TFieldDefs& defs, RecordStore& rows)
{
    if (m_source == Source::None)
        DatabaseError(QStringLiteral("Missing data provider or data packet"));
    defs = std::move(m_pendingDefs);
    rows = std::move(m_pendingRows);
    m_pendingDefs = TFieldDefs();
    m_pendingRows = RecordStore();
    // Closing drops the rows; a later Open needs a new packet or CreateDataSet.
    m_source = Source::None;
}

void TClientDataSet::EmptyDataSet()
{
    CheckActive();
    // A pending edit is dropped first, since its row is about to vanish; the reset keeps the
    // column count so that new rows still match FieldDefs.
    Cancel();
    Records().Reset(FieldDefs().Count());
    Resync();
    First();
}

void TClientDataSet::LoadFromString(const QString& xml)
{
    TFieldDefs defs;
    RecordStore rows;
    // Parsed into locals, so a packet that makes Read throw does not reach openWith and the open
    // rows stay.
    DataPacket::Read(xml.toUtf8(), defs, rows);
    openWith(std::move(defs), std::move(rows));
}

void TClientDataSet::LoadFromStream(QIODevice& device)
{
    const QByteArray bytes = device.readAll();
    TFieldDefs defs;
    RecordStore rows;
    DataPacket::Read(bytes, defs, rows);
    openWith(std::move(defs), std::move(rows));
}

void TClientDataSet::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    LoadFromStream(file);
}

QByteArray TClientDataSet::packet()
{
    CheckActive();
    // Runs before the rows are read, so that a pending edit is posted and included in the packet.
    CheckBrowseMode();
    return DataPacket::Write(FieldDefs(), Records(), CurrentOrder());
}

QString TClientDataSet::SaveToString()
{
    return QString::fromUtf8(packet());
}

void TClientDataSet::SaveToStream(QIODevice& device)
{
    const QByteArray bytes = packet();
    if (device.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Cannot write the data packet. %1").arg(device.errorString()));
}

void TClientDataSet::SaveToFile(const QString& fileName)
{
    const QByteArray bytes = packet();
    QString why;
    if (!WriteWholeFile(fileName, bytes, &why))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, why));
}
