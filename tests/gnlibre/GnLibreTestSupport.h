#pragma once
// Shared helpers of the gnlibre tests.
#include "common/TestSupport.h"
#include "rtl/DateTime.h"
#include "rtl/FormatDateTime.h"
#include "rtl/Types.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace gnlibretest {

inline TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }

inline TDateTime DT(int y, int m, int d, int h, int n, int s = 0, int ms = 0)
{
    return EncodeDate(y, m, d) + EncodeTime(h, n, s, ms);
}

inline TDateTime T(int h, int n, int s = 0, int ms = 0) { return EncodeTime(h, n, s, ms); }

// A fresh folder of the running test's own, so that tests may run in parallel.
inline QString testDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return testsupport::freshDir(QStringLiteral("gnlibre-%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                                      QString::fromLatin1(info->name())));
}

inline QString text(TDateTime v) { return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss.zzz"), v); }

} // namespace gnlibretest
