#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FormatDateTime.h"

#include <gtest/gtest.h>

namespace {

// Fixed settings so the tests do not depend on the machine's locale.
TFormatSettings colombian()
{
    TFormatSettings fs;
    fs.DateSeparator = QLatin1Char('/');
    fs.TimeSeparator = QLatin1Char(':');
    fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.TwoDigitYearCenturyWindow = 50;
    return fs;
}

} // namespace

TEST(DateTimeText, DateTimeToStrLeavesOutMidnight)
{
    const TFormatSettings fs = colombian();
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 2, 29), fs), QStringLiteral("29/02/2024"));
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0), fs),
              QStringLiteral("29/02/2024 13:05:09"));
    EXPECT_EQ(DateTimeToStr(0.0, fs), QStringLiteral("30/12/1899"));
}

TEST(DateTimeText, TryStrToDateTimeReadsDateTimeAndTimeOnly)
{
    const TFormatSettings fs = colombian();
    TDateTime v = -1;
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("29/02/2024 13:05:09"), v, fs));
    EXPECT_DOUBLE_EQ(v, EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0));
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("  31/12/1999  "), v, fs));
    EXPECT_DOUBLE_EQ(v, EncodeDate(1999, 12, 31));
    ASSERT_TRUE(TryStrToDateTime(QStringLiteral("06:00"), v, fs));
    EXPECT_DOUBLE_EQ(v, 0.25);
    for (const char* bad : {"", "29/02/2023", "31/12/1999 25:00", "31/12/1999 x", "12:60", "abc", "1/2/3/4"}) {
        v = 7;
        EXPECT_FALSE(TryStrToDateTime(QString::fromLatin1(bad), v, fs)) << bad;
        EXPECT_EQ(v, 7) << bad;
    }
}
