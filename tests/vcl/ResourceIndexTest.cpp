/*
 * Runs small resource texts through the parser and the loader, then compares the root's component
 * list or the error text with what is expected. An ancestor text builds five components, and
 * derived texts are applied to the same root after it, with indexes that fit or do not fit. One
 * root class makes a component in its constructor, to separate components made by code from those
 * a resource made.
 */
#include "VclTestPrint_p.h"

#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

// `inherited Name: TClass [n]`: the index is the component's place in the creation order of
// the components the resources made; the loader checks it and refuses a reorder.

namespace {

// Keeps the enclosing component it is given, so a test can check nesting separately from ownership
// and creation order.
class TVixPart : public TComponent {
    VELMOR_CLASS(TVixPart, TComponent)
    using TComponent::TComponent;
    void SetParentComponent(TComponent* p) override { parent = p; }
    TComponent* GetParentComponent() const override { return parent; }
    TComponent* parent = nullptr;
    QString caption;
};

class TVixRoot : public TComponent {
    VELMOR_CLASS(TVixRoot, TComponent)
    using TComponent::TComponent;
};

// Makes one component in code before any resource is read.
class TVixCodeRoot : public TVixRoot {
    VELMOR_CLASS(TVixCodeRoot, TVixRoot)
    explicit TVixCodeRoot(TComponent* owner) : TVixRoot(owner)
    {
        auto* made = new TVixPart(this);
        // Without a name the `inherited Hecho` block could not find this component.
        made->SetName(QStringLiteral("Hecho"));
    }
};

} // namespace

VELMOR_REGISTER_CLASS(TVixPart, c)
{
    c.Property("Caption", nullptr, [](TVixPart& p, const QString& v) { p.caption = v; });
}
VELMOR_REGISTER_CLASS(TVixRoot, c) {}
VELMOR_REGISTER_CLASS(TVixCodeRoot, c) {}

namespace {

// Creation order: PnlMenu 0, cmbEmpresa 1, NotasVelmor 2, PnlStatus 3, PnlHint 4.
const char* const kAncestor =
    "object R: TVixRoot\n"
    "  object PnlMenu: TVixPart\n"
    "    object cmbEmpresa: TVixPart\n"
    "    end\n"
    "    object NotasVelmor: TVixPart\n"
    "    end\n"
    "  end\n"
    "  object PnlStatus: TVixPart\n"
    "    object PnlHint: TVixPart\n"
    "    end\n"
    "  end\n"
    "end\n";

TResourceObject parse(const char* text)
{
    return ParseResource(QString::fromUtf8(text), QStringLiteral("test"));
}

// Lists the names in the order of the root's component list. Nested components appear too, since
// they are held flat under the root.
QStringList componentNames(const TComponent& root)
{
    QStringList names;
    for (int i = 0; i < root.ComponentCount(); ++i)
        names << root.Components(i)->Name();
    return names;
}

} // namespace

TEST(ResourceIndexTest, MatchingIndexesLoadAndChangeNoOrder)
{
    const TResourceObject ancestor = parse(kAncestor);
    // The blocks stand in another order than the ancestor's. An index is the place at creation,
    // not in this text, so 3 may come before 0. The ancestor made components 0 to 4; hence the new
    // ones get 5 and 6.
    const TResourceObject derived = parse(
        "inherited R: TVixRoot\n"
        "  inherited PnlStatus: TVixPart [3]\n"
        "    inherited PnlHint: TVixPart [4]\n"
        "      Caption = 'Hint'\n"
        "    end\n"
        "  end\n"
        "  inherited PnlMenu: TVixPart [0]\n"
        "    inherited NotasVelmor: TVixPart [2]\n"
        "    end\n"
        "    object BtnNuevo: TVixPart [5]\n"
        "    end\n"
        "  end\n"
        "  object DtsNuevo: TVixPart [6]\n"
        "  end\n"
        "end\n");
    TVixRoot root(nullptr);
    // The ancestor has to come first, since it makes the components that the inherited blocks look
    // up.
    ReadComponentResources(&root, {&ancestor, &derived});
    EXPECT_EQ(componentNames(root),
              (QStringList{"PnlMenu", "cmbEmpresa", "NotasVelmor", "PnlStatus", "PnlHint", "BtnNuevo", "DtsNuevo"}));
    auto* hint = dynamic_cast<TVixPart*>(root.FindComponent(QStringLiteral("PnlHint")));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->caption, QStringLiteral("Hint"));
    auto* nuevo = dynamic_cast<TVixPart*>(root.FindComponent(QStringLiteral("BtnNuevo")));
    ASSERT_TRUE(nuevo);
    EXPECT_EQ(nuevo->parent, root.FindComponent(QStringLiteral("PnlMenu")));
}

TEST(ResourceIndexTest, AMismatchOrAnIndexWithoutAPlaceIsALoadError)
{
    struct Row { const char* derived; const char* message; };
    const Row rows[] = {
        {"inherited R: TVixRoot\n  inherited PnlStatus: TVixPart [0]\n  end\nend\n",
         "R.PnlStatus (2:3): Index 0 does not match the creation order: PnlStatus is component 3"},
        {"inherited R: TVixRoot\n  inherited PnlStatus: TVixPart\n    inherited PnlHint: TVixPart [3]\n    end\n  end\nend\n",
         "R.PnlStatus.PnlHint (3:5): Index 3 does not match the creation order: PnlHint is component 4"},
        {"inherited R: TVixRoot\n  object BtnNuevo: TVixPart [2]\n  end\nend\n",
         "R.BtnNuevo (2:3): Index 2 does not match the creation order: BtnNuevo is component 5"},
        {"inherited R: TVixRoot [0]\nend\n",
         "R (1:1): The root of a resource has no index"},
    };
    const TResourceObject ancestor = parse(kAncestor);
    for (const Row& r : rows) {
        const TResourceObject derived = parse(r.derived);
        // A new root for each row, so that components from an earlier row cannot shift the count.
        TVixRoot root(nullptr);
        try {
            ReadComponentResources(&root, {&ancestor, &derived});
            ADD_FAILURE() << "loaded " << r.derived;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.message));
        }
    }

    // A component made in code has no place in a resource's creation order.
    TVixCodeRoot coded(nullptr);
    try {
        // Hecho is the first component here, but index 0 is refused all the same, because the
        // constructor made it.
        ReadComponentResource(&coded, parse("inherited R: TVixCodeRoot\n  inherited Hecho: TVixPart [0]\n  end\nend\n"));
        ADD_FAILURE() << "loaded";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("R.Hecho (2:3): Hecho was not created by a resource, so it has no index"));
    }
    // Without an index it is found by name as before.
    TVixCodeRoot plain(nullptr);
    ReadComponentResource(&plain, parse("inherited R: TVixCodeRoot\n  inherited Hecho: TVixPart\n    Caption = 'x'\n  end\nend\n"));
    EXPECT_EQ(dynamic_cast<TVixPart*>(plain.FindComponent(QStringLiteral("Hecho")))->caption, QStringLiteral("x"));
}
