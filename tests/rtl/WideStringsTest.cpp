/*
 * Checks the memory layout and ownership rules of two string kinds: the counted BSTR, which
 * carries its length in bytes, and the shared UStr, which carries a reference count. Each test
 * allocates strings, inspects them through the raw pointer and the access functions, and frees
 * them itself. Null is tried with both kinds: an allocated empty BSTR is not null, whereas an
 * empty text becomes a null UStr.
 */
#include "rtl/WideStrings.h"

#include "QStringPrinter_p.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(WideStrings, CountedStringLayout)
{
    const char16_t text[] = u"Año\0más";   // an embedded zero is part of a counted string
    // Seven units are A, ñ, o, the zero, m, á and s. The length is passed explicitly because a
    // search for the end would stop at 3.
    BSTR s = SysAllocStringLen(text, 7);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 7u);
    EXPECT_EQ(SysStringByteLen(s), 14u);
    uint32_t prefix = 0;
    std::memcpy(&prefix, reinterpret_cast<const char*>(s) - 4, 4);
    EXPECT_EQ(prefix, 14u);   // the byte count sits just before the characters
    // A terminator follows the counted characters and is not part of the length.
    EXPECT_EQ(s[7], u'\0');
    EXPECT_EQ(std::memcmp(s, text, 14), 0);
    // The characters themselves must lie on an 8-byte boundary, although a 4-byte count sits right
    // before them.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(s) % 8, 0u);
    EXPECT_EQ(BStrToQString(s), QString::fromUtf16(text, 7));
    SysFreeString(s);
}

TEST(WideStrings, CountedStringEdges)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    EXPECT_EQ(BStrToQString(nullptr), QString());

    BSTR empty = SysAllocString(u"");
    ASSERT_NE(empty, nullptr);   // an allocated empty text is not null
    EXPECT_EQ(SysStringLen(empty), 0u);
    EXPECT_EQ(empty[0], u'\0');
    SysFreeString(empty);

    // Without a source the text is filled with zeros; the check below covers the three characters
    // and the terminator.
    BSTR blank = SysAllocStringLen(nullptr, 3);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(SysStringLen(blank), 3u);
    EXPECT_EQ(blank[0] | blank[1] | blank[2] | blank[3], 0);
    SysFreeString(blank);

    EXPECT_EQ(SysAllocStringLen(nullptr, 0x7FFFFFFFu), nullptr);   // a byte count past 32 bits

    // The last character lies outside the basic plane and takes two UTF-16 units, so the round
    // trip must keep the pair together.
    const QString round = QString::fromUtf8("Reporte imputación contable SAP \xF0\x9F\x98\x80");
    BSTR r = QStringToBStr(round);
    EXPECT_EQ(BStrToQString(r), round);
    SysFreeString(r);
}

TEST(WideStrings, SharedStringCountsReferences)
{
    UStr s = QStringToUStr(QStringLiteral("1024"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(UStrLength(s), 4);
    EXPECT_EQ(UStrRefCount(s), 1);
    EXPECT_EQ(s[4], u'\0');
    // Adding a reference returns the same pointer and copies nothing, so each reference needs its
    // own release.
    EXPECT_EQ(UStrAddRef(s), s);
    EXPECT_EQ(UStrRefCount(s), 2);
    UStrRelease(s);
    EXPECT_EQ(UStrRefCount(s), 1);
    EXPECT_EQ(UStrToQString(s), QStringLiteral("1024"));
    // Gives up the last reference, so s must not be used after this.
    UStrRelease(s);

    EXPECT_EQ(QStringToUStr(QString()), nullptr);   // the empty text is null
    EXPECT_EQ(UStrLength(nullptr), 0);
    EXPECT_EQ(UStrAddRef(nullptr), nullptr);
    UStrRelease(nullptr);
    EXPECT_EQ(UStrToQString(nullptr), QString());
}
