/*
 * Exercises the class registry: lookup of classes by name, creation through a metaclass, typed
 * access to properties, binding of published methods to events, and collections that build their
 * items from a metaclass. Small classes hold plain fields, and the registration blocks describe
 * these to the registry outside the tests. A test gets a TMetaClass from FindClass or StaticClass,
 * asks it for a property or method descriptor, and uses that on a live object. Descriptors belong
 * to the class and not to an instance, so the object is passed with each read, write or bind.
 */
#include "VclTestPrint_p.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/TCollection.h"
#include "vcl/TCollectionItem.h"

#include <QChar>
#include <QFlags>
#include <gtest/gtest.h>

namespace {

enum class TRegAlign { alNone, alTop, alClient };
// Pairs each name with the number that travels through setInteger and getInteger. The numbers have
// to equal the TRegAlign enumerators, so writing 2 gives alClient.
const TEnumInfo kRegAlign{"TRegAlign", {{"alNone", 0}, {"alTop", 1}, {"alClient", 2}}};
// The numbers here are bit positions, not masks: fsItalic at 1 stands for 1 << 1 = 2, which is the
// value of rsItalic below.
const TEnumInfo kRegStyle{"TRegStyles", {{"fsBold", 0}, {"fsItalic", 1}}};

// An empty optional means the name is unknown, which keeps it apart from a colour whose number is
// 0. Case is ignored, so CLRED gives 0xFF as well.
std::optional<qint64> regColourToInt(const QString& ident)
{
    if (ident.compare(QLatin1String("clRed"), Qt::CaseInsensitive) == 0)
        return 0xFF;
    return std::nullopt;
}
std::optional<QString> regColourToIdent(qint64 v)
{
    return v == 0xFF ? std::optional<QString>(QStringLiteral("clRed")) : std::nullopt;
}
const TIdentMap kRegColours{&regColourToInt, &regColourToIdent};

using TRegKeyEvent = std::function<void(TComponent*, QChar&)>;

enum TRegStyle { rsBold = 1, rsItalic = 2 };
Q_DECLARE_FLAGS(TRegStyles, TRegStyle)

class TRegFont : public TPersistent {
    VELMOR_CLASS(TRegFont, TPersistent)
    unsigned style = 0;
    // The same kind of set as style, but stored as QFlags, so registration has to handle both a
    // plain unsigned and a flags type.
    TRegStyles flags;
};

class TRegWidget : public TComponent {
    VELMOR_CLASS(TRegWidget, TComponent)
    explicit TRegWidget(TComponent* owner) : TComponent(owner) {}
    int width = 0;
    bool visible = false;
    double zoom = 0;
    QString caption;
    QStringList items;
    QByteArray data;
    TRegAlign align = TRegAlign::alNone;
    qint16 colour = 0;
    TRegWidget* buddy = nullptr;
    TRegFont font;
    TNotifyEvent onClick;
    TRegKeyEvent onKey;
    int Width() const { return width; }
    void SetWidth(int w) { width = w; }
};

class TRegForm : public TComponent {
    VELMOR_CLASS(TRegForm, TComponent)
    explicit TRegForm(TComponent* owner) : TComponent(owner) {}
    QString log;
    void BtnClick(TComponent*) { log += QStringLiteral("base;"); }
    // Writes through the reference, so the code that fires the event sees the new key in its own
    // variable.
    void KeyPress(TComponent*, QChar& key) { key = QLatin1Char('X'); }
};

// BtnClick is not declared virtual here or in the base, so it hides the base method. A click
// reaches the derived version because this class registers its own entry under the same name and
// the lookup starts at the actual class.
class TRegDerivedForm : public TRegForm {
    VELMOR_CLASS(TRegDerivedForm, TRegForm)
    using TRegForm::TRegForm;
    void BtnClick(TComponent* sender)
    {
        log += QStringLiteral("derived;");
        inherited::BtnClick(sender);
    }
};

class TRegAbstract : public TComponent {
    VELMOR_CLASS(TRegAbstract, TComponent)
    explicit TRegAbstract(TComponent* owner) : TComponent(owner) {}
    virtual void Paint() = 0;
};

} // namespace

VELMOR_REGISTER_CLASS(TRegFont, c)
{
    c.Set("Style", [](const TRegFont& f) { return f.style; }, [](TRegFont& f, unsigned s) { f.style = s; }, kRegStyle)
        .Set("Flags", [](const TRegFont& f) { return f.flags; }, [](TRegFont& f, TRegStyles s) { f.flags = s; }, kRegStyle);
}

VELMOR_REGISTER_CLASS(TRegWidget, c)
{
    using W = TRegWidget;
    // A null getter registers a setter alone. The value type follows from the setter's parameter:
    // double gives Float, and qint16 limits Colour to 32767. Font has a getter and no setter,
    // because callers change the nested object in place; the const_cast is needed as the getter
    // receives a const widget.
    c.Property("Width", &W::Width, &W::SetWidth)
        .Property("Visible", [](const W& w) { return w.visible; }, [](W& w, bool v) { w.visible = v; })
        .Property("Zoom", nullptr, [](W& w, double v) { w.zoom = v; })
        .Property("Caption", nullptr, [](W& w, const QString& v) { w.caption = v; })
        .Property("Items", nullptr, [](W& w, const QStringList& v) { w.items = v; })
        .Property("Data", nullptr, [](W& w, const QByteArray& v) { w.data = v; })
        .Property("Buddy", nullptr, [](W& w, TRegWidget* v) { w.buddy = v; })
        .Property("OnClick", nullptr, [](W& w, TNotifyEvent e) { w.onClick = std::move(e); })
        .Property("OnKey", nullptr, [](W& w, TRegKeyEvent e) { w.onKey = std::move(e); })
        .Enum("Align", [](const W& w) { return w.align; }, [](W& w, TRegAlign a) { w.align = a; }, kRegAlign)
        .Integer("Colour", nullptr, [](W& w, qint16 v) { w.colour = v; }, kRegColours)
        .Object("Font", [](const W& w) { return const_cast<TRegFont*>(&w.font); });
}

VELMOR_REGISTER_CLASS(TRegForm, c)
{
    c.Method("BtnClick", &TRegForm::BtnClick).Method("KeyPress", &TRegForm::KeyPress);
}

VELMOR_REGISTER_CLASS(TRegDerivedForm, c)
{
    c.Method("BtnClick", &TRegDerivedForm::BtnClick);
}

VELMOR_REGISTER_CLASS(TRegAbstract, c) {}

TEST(RegistryTest, ClassesAreFoundByNameWithoutRegardToCase)
{
    EXPECT_EQ(FindClass(QStringLiteral("tregwidget")), TRegWidget::StaticClass());
    EXPECT_EQ(GetClass(QStringLiteral("TComponent")), TComponent::StaticClass());
    EXPECT_EQ(GetClass(QStringLiteral("TNoSuchClass")), nullptr);
    try {
        FindClass(QStringLiteral("TNoSuchClass"));
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Class TNoSuchClass not found"));
    }
}

TEST(RegistryTest, InstancesKnowTheirActualClassAndAncestry)
{
    TRegDerivedForm form(nullptr);
    const TComponent& asBase = form;
    EXPECT_EQ(asBase.ClassType(), TRegDerivedForm::StaticClass());
    EXPECT_EQ(asBase.ClassName(), QStringLiteral("TRegDerivedForm"));
    EXPECT_EQ(TRegDerivedForm::StaticClass()->ClassParent(), TRegForm::StaticClass());
    EXPECT_TRUE(form.InheritsFrom(TComponent::StaticClass()));
    EXPECT_FALSE(form.InheritsFrom(TRegWidget::StaticClass()));
}

TEST(RegistryTest, FactoriesCreateOwnedComponentsOnlyForConcreteComponentClasses)
{
    TComponent owner(nullptr);
    TComponent* w = FindClass(QStringLiteral("TRegWidget"))->CreateComponent(&owner);
    EXPECT_EQ(w->Owner(), &owner);
    EXPECT_EQ(w->ClassName(), QStringLiteral("TRegWidget"));
    EXPECT_FALSE(TRegAbstract::StaticClass()->CanCreate());
    EXPECT_FALSE(TRegFont::StaticClass()->CanCreate());
    EXPECT_THROW(TRegAbstract::StaticClass()->CreateComponent(&owner), EComponentError);
}

TEST(RegistryTest, TypedPropertiesAreLookedUpFromTheActualClassUpward)
{
    const TMetaClass* m = TRegWidget::StaticClass();
    struct Row { const char* name; TPropKind kind; };
    // Tag is not registered by TRegWidget, so its row passes only if the search goes on to the
    // ancestor. The lower-case width covers lookup without regard to case.
    const Row rows[] = {
        {"width", TPropKind::Integer},     {"Visible", TPropKind::Boolean},   {"Zoom", TPropKind::Float},
        {"Caption", TPropKind::String},    {"Items", TPropKind::StringList},  {"Data", TPropKind::Binary},
        {"Buddy", TPropKind::Reference},   {"OnClick", TPropKind::Event},     {"Align", TPropKind::Enumeration},
        {"Colour", TPropKind::Integer},    {"Font", TPropKind::Object},       {"Tag", TPropKind::Integer},
    };
    for (const Row& r : rows) {
        const TPropInfo* p = m->FindProperty(QString::fromLatin1(r.name));
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(p->kind, r.kind) << r.name;
    }
    EXPECT_EQ(m->FindProperty(QStringLiteral("Tag"))->declaringClass, TComponent::StaticClass());
    EXPECT_EQ(m->FindProperty(QStringLiteral("Colour"))->maxValue, 32767);
    EXPECT_EQ(m->FindProperty(QStringLiteral("Colour"))->identMap->identToInt(QStringLiteral("CLRED")), 0xFF);
    EXPECT_EQ(m->FindProperty(QStringLiteral("Nope")), nullptr);
    EXPECT_EQ(TRegFont::StaticClass()->FindProperty(QStringLiteral("Style"))->kind, TPropKind::Set);

    TRegWidget w(nullptr);
    m->FindProperty(QStringLiteral("Width"))->setInteger(&w, 42);
    EXPECT_EQ(m->FindProperty(QStringLiteral("Width"))->getInteger(&w), 42);
    m->FindProperty(QStringLiteral("Align"))->setInteger(&w, 2);
    EXPECT_EQ(w.align, TRegAlign::alClient);
    TPersistent* font = m->FindProperty(QStringLiteral("Font"))->getObject(&w);
    EXPECT_EQ(font->ClassType(), TRegFont::StaticClass());
    const TPropInfo* flags = TRegFont::StaticClass()->FindProperty(QStringLiteral("Flags"));
    // font points at w.font itself, so the write shows in the widget. Bits 0 and 1 are fsBold and
    // fsItalic, together 1 | 2 = 3.
    flags->setInteger(font, 0b11);
    EXPECT_EQ(w.font.flags, TRegStyles(rsBold | rsItalic));
    EXPECT_EQ(flags->getInteger(font), 0b11);
    TComponent other(nullptr);
    // A wrong class is reported by a false result, not by an exception. other is a TComponent but
    // no TRegWidget; w itself fits, and a component may refer to itself.
    EXPECT_FALSE(m->FindProperty(QStringLiteral("Buddy"))->setReference(&w, &other));
    EXPECT_TRUE(m->FindProperty(QStringLiteral("Buddy"))->setReference(&w, &w));
    EXPECT_EQ(w.buddy, &w);
}

TEST(RegistryTest, PublishedMethodsResolveOnTheActualClassAndCarryTheirSignature)
{
    TRegDerivedForm form(nullptr);
    const TMethodInfo* click = form.ClassType()->FindMethod(QStringLiteral("btnclick"));
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->declaringClass, TRegDerivedForm::StaticClass());
    const TPropInfo* onClick = TRegWidget::StaticClass()->FindProperty(QStringLiteral("OnClick"));
    const TPropInfo* onKey = TRegWidget::StaticClass()->FindProperty(QStringLiteral("OnKey"));
    // Signature and eventType can be compared before binding: BtnClick takes just the sender,
    // while OnKey also passes a QChar by reference.
    EXPECT_EQ(click->signature, onClick->eventType);
    EXPECT_NE(click->signature, onKey->eventType);

    TRegWidget w(nullptr);
    // bind ties the method to form, and the widget stores the result. The sender in the next call
    // is the widget, yet the log grows in form.
    onClick->setEvent(&w, click->bind(&form));
    w.onClick(&w);
    EXPECT_EQ(form.log, QStringLiteral("derived;base;"));

    const TMethodInfo* key = form.ClassType()->FindMethod(QStringLiteral("KeyPress"));
    EXPECT_EQ(key->declaringClass, TRegForm::StaticClass());
    onKey->setEvent(&w, key->bind(&form));
    QChar k = QLatin1Char('a');
    w.onKey(&w, k);
    EXPECT_EQ(k, QLatin1Char('X'));
}

namespace {
class TRegColumn : public TCollectionItem {
    VELMOR_CLASS(TRegColumn, TCollectionItem)
    using TCollectionItem::TCollectionItem;
};
} // namespace
VELMOR_REGISTER_CLASS(TRegColumn, c) {}

TEST(RegistryTest, CollectionsCreateItemsOfTheirItemClassAndFreeThem)
{
    TCollection columns(TRegColumn::StaticClass());
    columns.Add();
    TCollectionItem* second = columns.Add();
    EXPECT_EQ(columns.Count(), 2);
    EXPECT_EQ(second->ClassName(), QStringLiteral("TRegColumn"));
    EXPECT_EQ(second->Index(), 1);
    // Removing item 0 moves the later one down, so second goes from index 1 to 0 while its pointer
    // stays valid.
    columns.Delete(0);
    EXPECT_EQ(second->Index(), 0);
    EXPECT_THROW(columns.Items(1), EListError);
    EXPECT_THROW(TCollection(TRegWidget::StaticClass()), EComponentError);
}
