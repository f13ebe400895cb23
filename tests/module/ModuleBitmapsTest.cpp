#include "rtl/Exception.h"
#include "vcl/ResourceStore.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

// The bitmaps the base window loads from the module's resources, by the spellings its code
// uses: names are found without regard to case.

namespace {

// Opaque pixels in one 22-pixel cell of a glyph strip.
int inked(const QImage& image, int cell)
{
    int n = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = cell * 22; x < cell * 22 + 22; ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}

bool greyOnly(const QImage& image, int cell)
{
    for (int y = 0; y < 22; ++y)
        for (int x = cell * 22; x < cell * 22 + 22; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 0 && (c.red() != c.green() || c.green() != c.blue()))
                return false;
        }
    return true;
}

} // namespace

// Glyphs are two images side by side (up, disabled) for the buttons' NumGlyphs = 2; the second
// is the first in grey.
TEST(ModuleBitmaps, GlyphsAreFoundByTheirSpellingsAsTwoImageStrips)
{
    for (const char* name : {"NOTAS", "NOTASB", "VPFIELD", "Fecha", "VPQUERY", "VsDivPol", "VsHora", "QBE", "VNivel", "notasb"}) {
        const QImage glyph = LoadBitmap(QString::fromLatin1(name));
        ASSERT_EQ(glyph.size(), QSize(44, 22)) << name;
        EXPECT_GT(inked(glyph, 0), 60) << name;
        EXPECT_EQ(inked(glyph, 0), inked(glyph, 1)) << name;
        EXPECT_FALSE(greyOnly(glyph, 0)) << name;
        EXPECT_TRUE(greyOnly(glyph, 1)) << name;
    }
    // With and without notes the notes button looks different.
    EXPECT_NE(LoadBitmap(QStringLiteral("NOTAS")), LoadBitmap(QStringLiteral("NOTASB")));
}

TEST(ModuleBitmaps, TheBannerFillsTheLogoPanel)
{
    const QImage banner = LoadBitmap(QStringLiteral("velmor"));
    EXPECT_EQ(banner.size(), QSize(181, 59));
    EXPECT_EQ(banner.pixelColor(0, 0).alpha(), 255);
}

// The window loads "AYUDA" as a cursor, which the module does not carry.
TEST(ModuleBitmaps, ANameTheModuleDoesNotHoldIsNotFound)
{
    try {
        LoadBitmap(QStringLiteral("AYUDA"));
        FAIL() << "found";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Resource AYUDA not found"));
    }
}
