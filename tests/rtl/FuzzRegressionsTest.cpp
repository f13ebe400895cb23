// The string-list inputs the fuzzer once failed on, replayed: each ends and round-trips.
#include "../../fuzz/StringListInput.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(StringListFuzzRegressions, KeptInputsEndAndRoundTrip)
{
    const QDir dir(QStringLiteral(VELMOR_TEST_DATA "/../../fuzz/regressions/stringlist"));
    const QStringList files = dir.entryList(QDir::Files);
    // An empty list would let the loop pass without replaying anything, so a folder that is absent
    // or empty fails here.
    ASSERT_FALSE(files.isEmpty()) << dir.absolutePath().toStdString();
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray data = f.readAll();
        // EXPECT rather than ASSERT, so one failing input does not keep the remaining files from
        // being replayed.
        EXPECT_TRUE(StringListInputHolds(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())))
            << name.toStdString();
    }
}
