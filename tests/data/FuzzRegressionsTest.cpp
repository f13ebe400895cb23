// The data packet inputs the fuzzer once failed on, replayed: each is refused, or writes back
// to a packet that reads again; the seeds round-trip.
#include "../../fuzz/DataPacketInput.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

DataPacketOutcome outcome(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray data = f.readAll();
    return DataPacketInputOutcome(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
}

} // namespace

TEST(DataPacketFuzzRegressions, KeptInputsAreRefusedOrRoundTrip)
{
    const QDir dir(QStringLiteral(VELMOR_TEST_DATA "/../../fuzz/regressions/datapacket"));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << dir.absolutePath().toStdString();
    for (const QString& name : files)
        EXPECT_NE(outcome(dir.filePath(name)), DataPacketOutcome::Broken) << name.toStdString();
    // The field-name cases are refused on reading, not accepted and then unwritable.
    for (const QString& name : files) {
        if (name.startsWith(QLatin1String("field-name"))) {
            EXPECT_EQ(outcome(dir.filePath(name)), DataPacketOutcome::Refused) << name.toStdString();
        }
    }
    const QDir seeds(QStringLiteral(VELMOR_TEST_DATA "/../../fuzz/seeds/datapacket"));
    for (const QString& name : seeds.entryList(QDir::Files))
        EXPECT_EQ(outcome(seeds.filePath(name)), DataPacketOutcome::RoundTrips) << name.toStdString();
}
