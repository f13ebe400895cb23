/*
 * Checks the conversions between colour values, their text and Qt's colours. A value may be a
 * plain 0x00BBGGRR colour or a system colour that the palette has to resolve first. Text may be a
 * name, a $ with hexadecimal digits or a decimal number.
 */
#include "rtl/Exception.h"
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

TEST(Colors, TextRoundTrip)
{
    struct Row {
        TColor color;
        const char* text;
    };
    const Row rows[] = {
        {clWhite, "clWhite"},        {clBlue, "clBlue"},          {clBtnFace, "clBtnFace"},
        {clInfoBk, "clInfoBk"},      {clGreen, "clGreen"},        {TColor(0x0006FFFF), "$0006FFFF"},
        {TColor(0x00123456), "$00123456"}, {clNone, "clNone"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // A colour without a name is written as $ and eight hexadecimal digits, leading zeros
        // included.
        EXPECT_EQ(ColorToString(r.color), QString::fromLatin1(r.text));
        EXPECT_EQ(StringToColor(QString::fromLatin1(r.text)), r.color);
    }
}

TEST(Colors, TextForms)
{
    EXPECT_EQ(StringToColor(QStringLiteral("CLINFOBK")), clInfoBk);
    EXPECT_EQ(StringToColor(QStringLiteral("$000000FF")), clRed);
    EXPECT_EQ(StringToColor(QStringLiteral("255")), clRed);
    EXPECT_EQ(StringToColor(QStringLiteral("-16777201")), clBtnFace);   // 0xFF00000F as a signed integer
    // A valid start is not enough: 12a fails although it begins with digits.
    for (const char* bad : {"clNotAColour", "$xyz", "", "12a", "$-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringToColor(QString::fromLatin1(bad)), EConvertError);
    }
}

TEST(Colors, SystemPaletteAndByteOrder)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
    EXPECT_EQ(ColorToRGB(clInfoBk), RGB(255, 255, 225));
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(TColor(0x0006FFFF)), TColor(0x0006FFFF));
    // The high byte 0xFF marks a system colour, as in 0xFF00000F for clBtnFace; the palette has no
    // entry 0xFF.
    EXPECT_THROW(ColorToRGB(TColor(0xFF0000FFu)), EConvertError);
    // 0x00BBGGRR: the low byte is red.
    EXPECT_EQ(ColorToQColor(TColor(0x000000FF)), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(TColor(0x00FF0000)), QColor(0, 0, 255));
    EXPECT_EQ(ColorToQColor(TColor(0x0006FFFF)), QColor(255, 255, 6));
    EXPECT_EQ(QColorToColor(QColor(0, 128, 0)), clGreen);
    EXPECT_FALSE(ColorToQColor(clNone).isValid());
}
