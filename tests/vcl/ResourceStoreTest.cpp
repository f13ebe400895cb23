#include "VclTestPrint_p.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceStore.h"

#include <gtest/gtest.h>

#include <memory>

// The resources of ResourceStoreTest.qrc are compiled into this test program under
// :/velmor/test_vcl, as a library's are.

namespace {
class TTstCompiled : public TComponent {
    VELMOR_CLASS(TTstCompiled, TComponent)
    using TComponent::TComponent;
};
} // namespace

VELMOR_REGISTER_CLASS(TTstCompiled, c) {}

TEST(ResourceStoreTest, CompiledResourcesAreFoundByNameWithoutRegardToCase)
{
    const QImage logo = LoadBitmap(QStringLiteral("LOGO"));
    EXPECT_EQ(logo.size(), QSize(3, 2));
    EXPECT_EQ(logo.pixelColor(0, 0), QColor(255, 0, 0));
    const auto form = FindFormResource(QStringLiteral("tTstCompiled"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->path, QStringLiteral(":/velmor/test_vcl/TTstCompiled.dfm"));
    EXPECT_FALSE(FindResourceData(QStringLiteral("Logo"), {QStringLiteral("dfm")}));

    std::unique_ptr<TTstCompiled> c(CreateFromResource<TTstCompiled>(nullptr));
    EXPECT_EQ(c->Tag(), 7);
}

TEST(ResourceStoreTest, MissingAndBrokenBitmapsRaise)
{
    struct Row { const char* name; const char* message; };
    const Row rows[] = {
        {"NOTASB", "Resource NOTASB not found"},
        {"Broken", "Resource Broken is not a valid bitmap"},
    };
    for (const Row& r : rows) {
        try {
            LoadBitmap(QString::fromLatin1(r.name));
            ADD_FAILURE() << r.name;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(r.message));
        }
    }
    EXPECT_THROW(LoadBitmap(QStringLiteral("NOTASB")), EResNotFound);
}

// A name two places hold is refused rather than picked at random; its folder decides it.
TEST(ResourceStoreTest, AmbiguousNamesNeedTheirFolder)
{
    const QString extra = QStringLiteral(VELMOR_TEST_DATA "/resources/store-extra");
    AddResourceFolder(extra);
    EXPECT_THROW(LoadBitmap(QStringLiteral("logo")), EInvalidOperation);
    EXPECT_EQ(LoadBitmap(QStringLiteral("pkg/logo")).size(), QSize(5, 5));
    EXPECT_EQ(LoadBitmap(QStringLiteral("test_vcl/Logo")).size(), QSize(3, 2));
    RemoveResourceFolder(extra);
    EXPECT_EQ(LoadBitmap(QStringLiteral("logo")).size(), QSize(3, 2));
}
