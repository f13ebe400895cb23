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

// Two builds of one library's resources under one folder, both compiled into this program: the
// test takes one away and brings the other, as a host does that unloads a module and loads
// another build of it.
TEST(ResourceStoreTest, ALibraryReplacedUnderItsFolderIsSeenAtOnce)
{
    Q_CLEANUP_RESOURCE(ResourceStoreNewer);
    EXPECT_EQ(LoadBitmap(QStringLiteral("OlderOnly")).size(), QSize(3, 2));
    EXPECT_EQ(LoadBitmap(QStringLiteral("Kept")).size(), QSize(3, 2));
    EXPECT_THROW(LoadBitmap(QStringLiteral("NewerOnly")), EResNotFound);

    Q_CLEANUP_RESOURCE(ResourceStoreOlder);
    Q_INIT_RESOURCE(ResourceStoreNewer);
    EXPECT_EQ(LoadBitmap(QStringLiteral("NewerOnly")).size(), QSize(5, 5));
    EXPECT_THROW(LoadBitmap(QStringLiteral("OlderOnly")), EResNotFound);
    EXPECT_EQ(LoadBitmap(QStringLiteral("Kept")).size(), QSize(3, 2));
    Q_INIT_RESOURCE(ResourceStoreOlder);
}

#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TBitmap.h"
#include "vcl/TImage.h"
#include "vcl/TPicture.h"
#include "vcl/ResourceParser.h"

namespace {
class TTstPictures : public TForm {
    VELMOR_CLASS(TTstPictures, TForm)
    using TForm::TForm;
};
} // namespace

VELMOR_REGISTER_CLASS(TTstPictures, c) {}

// A glyph or picture kept as a bitmap resource of its own is named from the form resource.
TEST(ResourceStoreTest, GlyphsAndPicturesNameABitmapResource)
{
    const char* text = R"(object Tst: TTstPictures
  object Btn: TBitBtn
    Glyph.ResourceName = 'logo'
  end
  object Img: TImage
    Picture.ResourceName = 'LOGO'
  end
end
)";
    TTstPictures root(nullptr);
    ReadComponentResource(&root, ParseResourceUtf8(QByteArray(text), QStringLiteral("pictures")));
    auto* btn = static_cast<TBitBtn*>(root.FindComponent(QStringLiteral("Btn")));
    auto* img = static_cast<TImage*>(root.FindComponent(QStringLiteral("Img")));
    EXPECT_EQ(btn->Glyph()->Image().size(), QSize(3, 2));
    EXPECT_EQ(btn->Glyph()->ResourceName(), QStringLiteral("logo"));
    EXPECT_EQ(img->Picture()->Image().pixelColor(0, 0), QColor(255, 0, 0));

    const char* missing = R"(object Tst: TTstPictures
  object Btn: TBitBtn
    Glyph.ResourceName = 'NOTASB'
  end
end
)";
    TTstPictures other(nullptr);
    EXPECT_THROW(ReadComponentResource(&other, ParseResourceUtf8(QByteArray(missing), QStringLiteral("missing"))), Exception);
}
