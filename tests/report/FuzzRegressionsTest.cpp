// The expression inputs the fuzzer once failed on, replayed: each gives a value or an
// expression error, and the overflow ones name their operator.
#include "../../fuzz/ExpressionInput.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(ExpressionFuzzRegressions, KeptInputsEvaluateOrRaise)
{
    const QDir dir(QStringLiteral(VELMOR_TEST_DATA "/../../fuzz/regressions/expression"));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << dir.absolutePath().toStdString();
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray data = f.readAll();
        const bool value = ExpressionInputEvaluates(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
        // Only the remainder of the one quotient that does not fit has a value (zero).
        EXPECT_EQ(value, name.contains(QLatin1String("mod"))) << name.toStdString();
    }
}
