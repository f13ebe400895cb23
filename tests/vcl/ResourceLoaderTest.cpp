/*
 * Checks how the loader turns parsed resource text into live components. A test parses inline text
 * and reads it into a root, or lets CreateFromResource take the text from the forms folder that
 * the fixture registers. The root owns the components made, properties go through the registered
 * setters, and references are resolved before Loaded runs. References to other roots may outlast
 * the load: they wait in a global list until the root arrives, the component dies or
 * CheckPendingReferences reports them. The later tests cover the error texts and the cleanup after
 * a failed creation.
 */
#include "VclTestPrint_p.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"
#include "vcl/ResourceStore.h"
#include "vcl/TCollection.h"
#include "vcl/TCollectionItem.h"

#include <QChar>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Shared by the controls and forms of every test in the fixture, hence the clear in SetUp. The
// static is built on first use.
QStringList& loadedLog()
{
    static QStringList log;
    return log;
}

// The values have a gap: alClient is third in the table but has the value 5, so a loader that used
// the position 2 would be caught.
enum class TTstAlign { alNone = 0, alTop = 1, alClient = 5 };
const TEnumInfo kTstAlign{"TTstAlign", {{"alNone", 0}, {"alTop", 1}, {"alClient", 5}}};
// Bit positions for a set: fsBold with fsUnderline gives (1 << 0) | (1 << 2) = 5.
const TEnumInfo kTstFontStyles{"TTstFontStyles", {{"fsBold", 0}, {"fsItalic", 1}, {"fsUnderline", 2}}};

std::optional<qint64> tstColourToInt(const QString& ident)
{
    if (ident.compare(QLatin1String("clRed"), Qt::CaseInsensitive) == 0)
        return 0x0000FF;
    // The 64-bit type keeps this positive at 4278190095; as a 32-bit int it would be negative.
    if (ident.compare(QLatin1String("clBtnFace"), Qt::CaseInsensitive) == 0)
        return qint64(0xFF00000F);
    // The loader turns an unknown name into an error, as the clMauve case below shows.
    return std::nullopt;
}
std::optional<QString> tstColourToIdent(qint64) { return std::nullopt; }
const TIdentMap kTstColours{&tstColourToInt, &tstColourToIdent};

using TTstKeyEvent = std::function<void(TComponent* Sender, QChar& Key)>;

class TTstFont : public TPersistent {
    VELMOR_CLASS(TTstFont, TPersistent)
    unsigned style = 0;
    int size = 0;
};

class TTstColumn : public TCollectionItem {
    VELMOR_CLASS(TTstColumn, TCollectionItem)
    using TCollectionItem::TCollectionItem;
    int width = 0;
};

// Registers no properties of its own, so Left and Top in a resource end up in DesignLeft and
// DesignTop. It is also the class that the Source property accepts.
class TTstSource : public TComponent {
    VELMOR_CLASS(TTstSource, TComponent)
    using TComponent::TComponent;
};

// A control-like component: takes the enclosing component as its parent, records Loaded.
class TTstControl : public TComponent {
    VELMOR_CLASS(TTstControl, TComponent)
    explicit TTstControl(TComponent* owner) : TComponent(owner), columns(TTstColumn::StaticClass()) {}

    void SetParentComponent(TComponent* p) override { parent = p; }
    TComponent* GetParentComponent() const override { return parent; }
    void Loaded() override
    {
        // These values are taken before the base call, so they describe the state on entry: buddy
        // already resolved and loading still in progress. loadedCalls shows whether Loaded ran
        // more than once.
        ++loadedCalls;
        buddyAtLoaded = buddy;
        loadingAtLoaded = IsLoading();
        loadedLog().append(Name());
        TComponent::Loaded();
    }
    void SetTop(int t)
    {
        // Lets a test see what happens when a setter refuses a value: the loader passes the text
        // on in an EReadError with the property's path in front.
        if (t > 10000)
            throw EInvalidOperation(QStringLiteral("Top too large"));
        top = t;
    }

    TComponent* parent = nullptr;
    int loadedCalls = 0;
    TTstControl* buddyAtLoaded = nullptr;
    bool loadingAtLoaded = false;
    int left = 0, top = 0;
    qint64 color = 0;
    bool visible = true;
    double zoom = 0;
    QString caption;
    QStringList items;
    QByteArray data;
    TTstAlign align = TTstAlign::alNone;
    TTstFont font;
    TCollection columns;
    TTstControl* buddy = nullptr;
    TTstSource* source = nullptr;
    TNotifyEvent onClick;
    TTstKeyEvent onKeyPress;
};

class TTstForm : public TComponent {
    VELMOR_CLASS(TTstForm, TComponent)
    using TComponent::TComponent;
    void Loaded() override
    {
        loadedLog().append(Name());
        TComponent::Loaded();
    }
    void BtnClick(TComponent* sender) { log += QStringLiteral("base:") + sender->Name() + QLatin1Char(';'); }
    void FormShow(TComponent*) { log += QStringLiteral("show;"); }
    void KeyPress(TComponent*, QChar& key) { key = key.toUpper(); }

    QString caption;
    int left = 0;
    TNotifyEvent onShow;
    QString log;
};

class TTstDerivedForm : public TTstForm {
    VELMOR_CLASS(TTstDerivedForm, TTstForm)
    using TTstForm::TTstForm;
    // Not virtual: the handler name in the resource is looked up on the root's actual class, and
    // that alone decides which BtnClick a control gets.
    void BtnClick(TComponent* sender)
    {
        log += QStringLiteral("derived;");
        inherited::BtnClick(sender);
    }
    void ExtraClick(TComponent*) { log += QStringLiteral("extra;"); }
};

// Neither it nor its ancestors have a resource.
class TTstNoResource : public TComponent {
    VELMOR_CLASS(TTstNoResource, TComponent)
    using TComponent::TComponent;
};

} // namespace

VELMOR_REGISTER_CLASS(TTstFont, c)
{
    c.Set("Style", [](const TTstFont& f) { return f.style; }, [](TTstFont& f, unsigned v) { f.style = v; }, kTstFontStyles)
        .Property("Size", nullptr, [](TTstFont& f, int v) { f.size = v; });
}

VELMOR_REGISTER_CLASS(TTstColumn, c)
{
    c.Property("Width", nullptr, [](TTstColumn& col, int v) { col.width = v; });
}

VELMOR_REGISTER_CLASS(TTstSource, c) {}

VELMOR_REGISTER_CLASS(TTstControl, c)
{
    using T = TTstControl;
    // All entries but Font and Columns are setters alone, since the loader writes and the tests
    // read the fields directly. Top goes through a member function, so the range check in SetTop
    // applies to loaded values too. Font and Columns give out the live object for the loader to
    // fill, and the const_cast is needed because the getter receives a const control.
    c.Property("Left", nullptr, [](T& o, int v) { o.left = v; })
        .Property("Top", nullptr, &T::SetTop)
        .Integer("Color", nullptr, [](T& o, qint64 v) { o.color = v; }, kTstColours)
        .Property("Visible", nullptr, [](T& o, bool v) { o.visible = v; })
        .Property("Zoom", nullptr, [](T& o, double v) { o.zoom = v; })
        .Property("Caption", nullptr, [](T& o, const QString& v) { o.caption = v; })
        .Property("Items", nullptr, [](T& o, const QStringList& v) { o.items = v; })
        .Property("Data", nullptr, [](T& o, const QByteArray& v) { o.data = v; })
        .Enum("Align", nullptr, [](T& o, TTstAlign v) { o.align = v; }, kTstAlign)
        .Object("Font", [](const T& o) { return const_cast<TTstFont*>(&o.font); })
        .Object("Columns", [](const T& o) { return const_cast<TCollection*>(&o.columns); })
        .Property("Buddy", nullptr, [](T& o, TTstControl* v) { o.buddy = v; })
        .Property("Source", nullptr, [](T& o, TTstSource* v) { o.source = v; })
        .Property("OnClick", nullptr, [](T& o, TNotifyEvent e) { o.onClick = std::move(e); })
        .Property("OnKeyPress", nullptr, [](T& o, TTstKeyEvent e) { o.onKeyPress = std::move(e); });
}

VELMOR_REGISTER_CLASS(TTstForm, c)
{
    c.Property("Caption", nullptr, [](TTstForm& f, const QString& v) { f.caption = v; })
        .Property("Left", nullptr, [](TTstForm& f, int v) { f.left = v; })
        .Property("OnShow", nullptr, [](TTstForm& f, TNotifyEvent e) { f.onShow = std::move(e); })
        .Method("BtnClick", &TTstForm::BtnClick)
        .Method("FormShow", &TTstForm::FormShow)
        .Method("KeyPress", &TTstForm::KeyPress);
}

VELMOR_REGISTER_CLASS(TTstDerivedForm, c)
{
    c.Method("BtnClick", &TTstDerivedForm::BtnClick).Method("ExtraClick", &TTstDerivedForm::ExtraClick);
}

VELMOR_REGISTER_CLASS(TTstNoResource, c) {}

namespace {

TResourceObject parse(const char* text)
{
    return ParseResource(QString::fromUtf8(text), QStringLiteral("test"));
}

// Finds a component by name on the root, which owns the nested ones too. A missing name or a wrong
// class is reported here and gives null; EXPECT does not stop the test, so a caller that must not
// go on needs its own ASSERT.
template <class T> T* child(TComponent* root, const char* name)
{
    auto* c = dynamic_cast<T*>(root->FindComponent(QString::fromLatin1(name)));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

class ResourceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is registered for each test and taken out again in TearDown, so
        // CreateFromResource can find these forms while the test runs. The log is cleared because
        // it outlives the single test.
        AddResourceFolder(forms);
        loadedLog().clear();
    }
    void TearDown() override { RemoveResourceFolder(forms); }
    const QString forms = QStringLiteral(VELMOR_TEST_DATA "/resources/forms");
};

} // namespace

TEST_F(ResourceLoaderTest, SetsEveryKindOfPropertyThroughItsSetter)
{
    TTstForm form(nullptr);
    // The text mixes the forms a value can take: a joined string with #39 as a quote, a list in
    // brackets, hex bytes, a set, dotted sub-properties and a collection. Sub-properties write
    // into the existing font, and each `item` block adds a column even when it is empty.
    ReadComponentResource(&form, parse(R"(
object Frm: TTstForm
  Caption = 'Reporte '#39'SAP'#39 + ' 2'
  object Pnl: TTstControl
    Left = -8
    Top = 12
    Color = clBtnFace
    Visible = False
    Zoom = 1.25
    Items.Strings = (
      'uno'
      'dos')
    Data = { 0AFF }
    Align = alClient
    Font.Style = [fsBold, fsUnderline]
    Font.Size = 8
    Columns = <
      item
        Width = 64
      end
      item
      end>
    OnKeyPress = KeyPress
    object Btn: TTstControl
      Left = $FFFFFFF8
      Color = $00FF00
      Items = ( 'a' )
    end
  end
  object Qry: TTstSource
    Left = 16
    Top = 8
  end
end
)"));
    EXPECT_EQ(form.Name(), QStringLiteral("Frm"));
    EXPECT_EQ(form.caption, QStringLiteral("Reporte 'SAP' 2"));
    auto* pnl = child<TTstControl>(&form, "Pnl");
    auto* btn = child<TTstControl>(&form, "btn");
    ASSERT_TRUE(pnl && btn);
    EXPECT_EQ(pnl->left, -8);
    EXPECT_EQ(pnl->top, 12);
    EXPECT_EQ(pnl->color, qint64(0xFF00000F));
    EXPECT_FALSE(pnl->visible);
    EXPECT_DOUBLE_EQ(pnl->zoom, 1.25);
    EXPECT_EQ(pnl->items, QStringList({QStringLiteral("uno"), QStringLiteral("dos")}));
    EXPECT_EQ(pnl->data, QByteArray("\x0A\xFF", 2));
    EXPECT_EQ(pnl->align, TTstAlign::alClient);
    EXPECT_EQ(pnl->font.style, 0b101u);
    EXPECT_EQ(pnl->font.size, 8);
    ASSERT_EQ(pnl->columns.Count(), 2);
    EXPECT_EQ(pnl->columns.ItemsAs<TTstColumn>(0)->width, 64);
    QChar key = QLatin1Char('q');
    ASSERT_TRUE(pnl->onKeyPress);
    pnl->onKeyPress(pnl, key);
    EXPECT_EQ(key, QLatin1Char('Q'));
    // $FFFFFFF8 is 4294967288, and 4294967288 - 4294967296 = -8.
    EXPECT_EQ(btn->left, -8);   // a 32-bit hex literal is a bit pattern
    EXPECT_EQ(btn->color, 0x00FF00);
    auto* qry = child<TTstSource>(&form, "Qry");
    ASSERT_TRUE(qry);
    EXPECT_EQ(qry->DesignLeft(), 16);
    EXPECT_EQ(qry->DesignTop(), 8);
    // The list may be given as Items or as Items.Strings; both fill the same property.
    EXPECT_EQ(btn->items, QStringList{QStringLiteral("a")});
    // Owner is the root; parent is the enclosing block.
    EXPECT_EQ(btn->Owner(), &form);
    EXPECT_EQ(btn->parent, pnl);
    EXPECT_EQ(pnl->parent, &form);
}

TEST_F(ResourceLoaderTest, ReferencesAreFixedUpBeforeLoadedWhichRunsOnceOnEach)
{
    TTstForm form(nullptr);
    // A names B before B exists, Inner names the control around it, and B uses a path that starts
    // with the root's own name. The first can be resolved only once the block of B has been read.
    ReadComponentResource(&form, parse(R"(
object Frm: TTstForm
  object A: TTstControl
    Buddy = B
    object Inner: TTstControl
      Buddy = A
    end
  end
  object B: TTstControl
    Buddy = Frm.A
  end
  object C: TTstControl
    Buddy = nil
  end
end
)"));
    auto* a = child<TTstControl>(&form, "A");
    auto* b = child<TTstControl>(&form, "B");
    auto* inner = child<TTstControl>(&form, "Inner");
    auto* c = child<TTstControl>(&form, "C");
    EXPECT_EQ(a->buddy, b);   // forward reference
    EXPECT_EQ(b->buddy, a);
    EXPECT_EQ(c->buddy, nullptr);
    // IsLoading is false now but was true inside Loaded, so the loading state must not end before
    // that call.
    for (TTstControl* x : {a, b, inner, c}) {
        EXPECT_EQ(x->loadedCalls, 1) << x->Name().toStdString();
        EXPECT_FALSE(x->IsLoading());
        EXPECT_TRUE(x->loadingAtLoaded);
    }
    // Read inside Loaded, this shows that references are set before the first of these calls: A is
    // first in the log, and its buddy B comes later in the text.
    EXPECT_EQ(a->buddyAtLoaded, b);
    // Loaded runs in the order of creation, with Inner straight after A, and the root comes last.
    EXPECT_EQ(loadedLog(), QStringList({"A", "Inner", "B", "C", "Frm"}));
    EXPECT_FALSE(form.IsLoading());
}

TEST_F(ResourceLoaderTest, InheritedResourceAppliesAncestorThenDescendantOntoOneInstance)
{
    TComponent owner(nullptr);
    TTstDerivedForm* form = CreateFromResource<TTstDerivedForm>(&owner);
    EXPECT_EQ(form->Owner(), &owner);
    EXPECT_EQ(form->Name(), QStringLiteral("TstDerived"));
    EXPECT_EQ(form->caption, QStringLiteral("Derived form"));
    EXPECT_EQ(form->left, 10);   // kept from the ancestor
    auto* pnl = child<TTstControl>(form, "PnlStatus");
    auto* hint = child<TTstControl>(form, "PnlHint");
    auto* ok = child<TTstControl>(form, "BtnOk");
    auto* more = child<TTstControl>(form, "BtnMore");
    ASSERT_TRUE(pnl && hint && ok && more);
    // An inherited block changes the component the ancestor made. If it made a second one, the
    // count would be above 4.
    EXPECT_EQ(form->ComponentCount(), 4);
    EXPECT_EQ(pnl->align, TTstAlign::alTop);
    EXPECT_EQ(hint->caption, QStringLiteral("Hint"));
    EXPECT_EQ(hint->font.style, 0b11u);
    EXPECT_EQ(hint->font.size, 8);
    EXPECT_EQ(more->parent, pnl);
    // The descendant's reference replaces the ancestor's, also at Loaded time.
    EXPECT_EQ(ok->buddy, more);
    EXPECT_EQ(ok->buddyAtLoaded, more);
    ASSERT_EQ(ok->columns.Count(), 2);
    EXPECT_EQ(ok->columns.ItemsAs<TTstColumn>(1)->width, 20);
    for (TTstControl* x : {pnl, hint, ok, more})
        EXPECT_EQ(x->loadedCalls, 1) << x->Name().toStdString();
    EXPECT_EQ(loadedLog().count(QStringLiteral("TstDerived")), 1);
}

TEST_F(ResourceLoaderTest, HandlersBindOnTheRootsActualClass)
{
    TComponent owner(nullptr);
    TTstForm* base = CreateFromResource<TTstForm>(&owner);
    TTstDerivedForm* derived = CreateFromResource<TTstDerivedForm>(&owner);
    child<TTstControl>(base, "BtnOk")->onClick(child<TTstControl>(base, "BtnOk"));
    base->onShow(base);
    EXPECT_EQ(base->log, QStringLiteral("base:BtnOk;show;"));
    // The base resource's `OnClick = BtnClick` reaches the derived method, which calls the base one.
    child<TTstControl>(derived, "BtnOk")->onClick(child<TTstControl>(derived, "BtnOk"));
    // A null sender works here because ExtraClick ignores it; BtnClick would read its name.
    child<TTstControl>(derived, "BtnMore")->onClick(nullptr);
    EXPECT_EQ(derived->log, QStringLiteral("derived;base:BtnOk;extra;"));
}

TEST_F(ResourceLoaderTest, SecondInstanceOfARootIsRenamedAndRootsAreFoundGlobally)
{
    TComponent owner(nullptr);
    TTstForm* first = CreateFromResource<TTstForm>(&owner);
    TTstForm* second = CreateFromResource<TTstForm>(&owner);
    EXPECT_EQ(first->Name(), QStringLiteral("TstForm"));
    // The name from the resource is taken by first, so the new root gets a suffix and the two can
    // still be told apart by name.
    EXPECT_EQ(second->Name(), QStringLiteral("TstForm_1"));
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("tstform")), first);
    // Deleting a root takes it out of the global lookup, and the survivor keeps its suffixed name
    // instead of taking over the free one.
    delete first;
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("TstForm")), nullptr);
    EXPECT_EQ(FindGlobalComponent(QStringLiteral("TstForm_1")), second);
}

TEST_F(ResourceLoaderTest, ReferencesReachComponentsOfOtherLoadedRoots)
{
    auto dtm = std::make_unique<TTstForm>(nullptr);
    ReadComponentResource(dtm.get(), parse("object DtmTst: TTstForm\n  object QrySrc: TTstSource\n  end\nend\n"));
    TTstForm form(nullptr);
    ReadComponentResource(&form, parse("object Frm: TTstForm\n  object Pnl: TTstControl\n    Source = DtmTst.QrySrc\n  end\nend\n"));
    EXPECT_EQ(child<TTstControl>(&form, "Pnl")->source, dtm->FindComponent(QStringLiteral("QrySrc")));
    dtm.reset();
    // Without its root the reference waits (next tests) instead of failing the load.
    TTstForm again(nullptr);
    ReadComponentResource(&again, parse("object Frm2: TTstForm\n  object Pnl: TTstControl\n    Source = DtmTst.QrySrc\n  end\nend\n"));
    EXPECT_EQ(child<TTstControl>(&again, "Pnl")->source, nullptr);
    // A load with an unresolved reference to another root succeeds and leaves null; the failure
    // comes here, when the component is checked.
    EXPECT_THROW(CheckPendingReferences(child<TTstControl>(&again, "Pnl")), EReadError);
}

namespace {

const char* const kWaitingForm = "object FrmWait: TTstForm\n  object Pnl: TTstControl\n    Source = DtmLater.QrySrc\n  end\nend\n";

// Gives the error text, or a fixed text when nothing is thrown, so that both outcomes fit one
// comparison. Another exception type passes through and fails the test.
QString readError(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

} // namespace

TEST_F(ResourceLoaderTest, AReferenceToARootNotLoadedYetWaitsAndBindsWhenTheRootRegisters)
{
    // The count is global, so the tests compare against the number found at the start, not against
    // 0.
    const int before = PendingReferenceCount();
    TTstForm form(nullptr);
    ReadComponentResource(&form, parse(kWaitingForm));
    auto* pnl = child<TTstControl>(&form, "Pnl");
    EXPECT_EQ(pnl->source, nullptr);
    EXPECT_EQ(PendingReferenceCount(), before + 1);
    // Used before its root came, the component fails with the reference's place.
    EXPECT_EQ(readError([&] { CheckPendingReferences(pnl); }),
              QStringLiteral("FrmWait.Pnl.Source (3:14): Component DtmLater.QrySrc not found"));

    TTstForm dtm(nullptr);
    // Nothing is done to form here: reading the second root alone fills pnl->source and lowers the
    // count by one.
    ReadComponentResource(&dtm, parse("object DtmLater: TTstForm\n  object QrySrc: TTstSource\n  end\nend\n"));
    EXPECT_EQ(pnl->source, dtm.FindComponent(QStringLiteral("QrySrc")));
    EXPECT_EQ(PendingReferenceCount(), before);
    EXPECT_EQ(readError([&] { CheckPendingReferences(pnl); }), QStringLiteral("no error"));
    EXPECT_EQ(readError([] { CheckPendingReferences(); }), QStringLiteral("no error"));
}

TEST_F(ResourceLoaderTest, TheExplicitCheckReportsAReferenceStillWaitingWithItsPlace)
{
    struct Row { const char* name; const char* root; const char* message; };
    // A null root means none is loaded. The first two rows give the same text, since a missing
    // root and a missing component in it both leave the path unresolved. A component of another
    // class is found, so that message names the class the property needs.
    const Row rows[] = {
        {"no root", nullptr, "FrmWait.Pnl.Source (3:14): Component DtmLater.QrySrc not found"},
        {"root without the component", "object DtmLater: TTstForm\nend\n",
         "FrmWait.Pnl.Source (3:14): Component DtmLater.QrySrc not found"},
        {"component of another class", "object DtmLater: TTstForm\n  object QrySrc: TTstControl\n  end\nend\n",
         "FrmWait.Pnl.Source (3:14): DtmLater.QrySrc is not a TTstSource"},
    };
    for (const Row& r : rows) {
        const int before = PendingReferenceCount();
        TTstForm form(nullptr);
        ReadComponentResource(&form, parse(kWaitingForm));
        TTstForm dtm(nullptr);
        if (r.root)
            ReadComponentResource(&dtm, parse(r.root));
        EXPECT_EQ(readError([] { CheckPendingReferences(); }), QString::fromUtf8(r.message)) << r.name;
        // It still waits (a later root may still come) until its component goes.
        EXPECT_EQ(PendingReferenceCount(), before + 1) << r.name;
        EXPECT_EQ(child<TTstControl>(&form, "Pnl")->source, nullptr) << r.name;
    }
}

TEST_F(ResourceLoaderTest, AWaitingReferenceGoesWithItsComponent)
{
    const int before = PendingReferenceCount();
    {
        TTstForm form(nullptr);
        ReadComponentResource(&form, parse(kWaitingForm));
        EXPECT_EQ(PendingReferenceCount(), before + 1);
    }
    // The form died while its reference was waiting, and the entry went with it. Otherwise the
    // load below would write through a pointer to a destroyed control.
    EXPECT_EQ(PendingReferenceCount(), before);
    TTstForm dtm(nullptr);
    ReadComponentResource(&dtm, parse("object DtmLater: TTstForm\n  object QrySrc: TTstSource\n  end\nend\n"));
    EXPECT_EQ(readError([] { CheckPendingReferences(); }), QStringLiteral("no error"));
}

TEST_F(ResourceLoaderTest, ASecondLoadBindsToItsOwnRootsWhileTheFirstSetStillExists)
{
    TComponent owner(nullptr);
    // data names window, which is read after it, and layout names data, which is read before it.
    // One load thus covers a reference to a later root and one to an earlier root.
    const char* data = "object DtmSet: TTstForm\n  object Pnl: TTstControl\n    Source = FrmSet.QrySrc\n  end\nend\n";
    const char* window = "object FrmSet: TTstForm\n  object QrySrc: TTstSource\n  end\nend\n";
    const char* layout = "object RptSet: TTstForm\n  object Pnl: TTstControl\n    Buddy = DtmSet.Pnl\n  end\nend\n";
    auto load = [&] {
        std::vector<TTstForm*> set;
        for (const char* text : {data, window, layout}) {
            set.push_back(new TTstForm(&owner));
            ReadComponentResource(set.back(), parse(text));
        }
        // Run once the three roots of a set exist: a reference that still cannot be resolved
        // throws here.
        CheckPendingReferences();
        return set;
    };
    const std::vector<TTstForm*> first = load();
    const std::vector<TTstForm*> second = load();
    // The second set's roots are renamed, yet its references still say FrmSet. They have to match
    // the name written in the resource, or both sets would end up at the first window.
    EXPECT_EQ(second[1]->Name(), QStringLiteral("FrmSet_1"));
    for (const auto* set : {&first, &second}) {
        // The data module (made before its window) names its own load's window, and the layout
        // its own load's data module.
        EXPECT_EQ(child<TTstControl>((*set)[0], "Pnl")->source, (*set)[1]->FindComponent(QStringLiteral("QrySrc")));
        EXPECT_EQ(child<TTstControl>((*set)[2], "Pnl")->buddy, child<TTstControl>((*set)[0], "Pnl"));
    }

    // A reference whose root this load does not make takes, at the check, the newest one left.
    TTstForm late(&owner);
    ReadComponentResource(&late, parse("object DtmOther: TTstForm\n  object Pnl: TTstControl\n    Source = FrmSet.QrySrc\n  end\nend\n"));
    // Roots declared as FrmSet exist already, but the load leaves the reference waiting, as its
    // own window might still come. The check below settles it, on the second set's window.
    EXPECT_EQ(child<TTstControl>(&late, "Pnl")->source, nullptr);
    EXPECT_EQ(readError([] { CheckPendingReferences(); }), QStringLiteral("no error"));
    EXPECT_EQ(child<TTstControl>(&late, "Pnl")->source, second[1]->FindComponent(QStringLiteral("QrySrc")));
}

TEST_F(ResourceLoaderTest, BindingErrorsNameThePathLineAndColumn)
{
    struct Row { const char* resource; const char* message; };
    // The path names root, component and property, with an index for collection items such as
    // Columns[0]. The position points at the property name when the property is at fault and at
    // the value when the value is: Font.Styl is at 4:7, while alBottom is at 3:13, after Align and
    // the equals sign. In a set or list it is the element, so fsStrike gives 3:27.
    const Row rows[] = {
        {"object F: TTstForm\n  object P: TNoSuchPanel\n  end\nend",
         "F.P (2:3): Class TNoSuchPanel not found"},
        {"object F: TTstForm\n  object P: TTstControl\n    object H: TTstControl\n      Font.Styl = [fsBold]\n    end\n  end\nend",
         "F.P.H.Font.Styl (4:7): Property Styl does not exist in TTstFont"},
        {"object F: TTstForm\n  object P: TTstControl\n    Colour = clRed\n  end\nend",
         "F.P.Colour (3:5): Property Colour does not exist in TTstControl"},
        {"object F: TTstForm\n  object P: TTstControl\n    Caption.Size = 1\n  end\nend",
         "F.P.Caption (3:5): Property Caption has no sub-properties"},
        {"object F: TTstForm\n  object P: TTstControl\n    OnClick = BtnClik\n  end\nend",
         "F.P.OnClick (3:15): Method BtnClik not found in TTstForm"},
        {"object F: TTstForm\n  object P: TTstControl\n    OnClick = KeyPress\n  end\nend",
         "F.P.OnClick (3:15): Method KeyPress does not fit OnClick"},
        {"object F: TTstForm\n  object P: TTstControl\n    Align = alBottom\n  end\nend",
         "F.P.Align (3:13): Invalid value alBottom for TTstAlign"},
        {"object F: TTstForm\n  object P: TTstControl\n    Font.Style = [fsBold, fsStrike]\n  end\nend",
         "F.P.Font.Style (3:27): Invalid value fsStrike for TTstFontStyles"},
        {"object F: TTstForm\n  object P: TTstControl\n    Left = 3000000000\n  end\nend",
         "F.P.Left (3:12): Value 3000000000 out of range"},
        {"object F: TTstForm\n  object P: TTstControl\n    Left = '12'\n  end\nend",
         "F.P.Left (3:12): Invalid property value"},
        {"object F: TTstForm\n  object P: TTstControl\n    Color = clMauve\n  end\nend",
         "F.P.Color (3:13): Invalid property value"},
        {"object F: TTstForm\n  object P: TTstControl\n    Visible = Yes\n  end\nend",
         "F.P.Visible (3:15): Invalid property value"},
        {"object F: TTstForm\n  object P: TTstControl\n    Top = 20000\n  end\nend",
         "F.P.Top (3:11): Top too large"},
        {"object F: TTstForm\n  object P: TTstControl\n    Buddy = Nobody\n  end\nend",
         "F.P.Buddy (3:13): Component Nobody not found"},
        {"object F: TTstForm\n  object S: TTstSource\n  end\n  object P: TTstControl\n    Buddy = S\n  end\nend",
         "F.P.Buddy (5:13): S is not a TTstControl"},
        {"object F: TTstForm\n  inherited P: TTstControl\n  end\nend",
         "F.P (2:3): Ancestor for P not found"},
        {"object F: TTstForm\n  object P: TTstControl\n  end\n  object p: TTstControl\n  end\nend",
         "F.p (4:3): A component named p already exists"},
        {"object F: TTstForm\n  object P: TComponent\n    Columns = <\n      item\n        Wide = 1\n      end>\n  end\nend",
         "F.P.Columns (3:5): Property Columns does not exist in TComponent"},
        {"object F: TTstForm\n  object P: TTstControl\n    Columns = <\n      item\n        Wide = 1\n      end>\n  end\nend",
         "F.P.Columns[0].Wide (5:9): Property Wide does not exist in TTstColumn"},
        {"object F: TTstForm\n  object P: TTstControl\n    Items = ( 'a' 1 )\n  end\nend",
         "F.P.Items (3:19): Invalid property value"},
        {"object F: TTstForm\n  inline Fr: TTstForm\n  end\nend",
         "F.Fr (2:3): inline frames are not supported"},
    };
    for (const Row& r : rows) {
        // A new form for each row, so that components from one failed load cannot clash with the
        // next row's P.
        TTstForm form(nullptr);
        try {
            ReadComponentResource(&form, parse(r.resource));
            // ADD_FAILURE records the problem and goes on, so one bad row does not hide the
            // others.
            ADD_FAILURE() << "no error for " << r.resource;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.message));
        }
    }
}

TEST_F(ResourceLoaderTest, FailedCreationLeavesNothingBehind)
{
    TComponent owner(nullptr);
    try {
        CreateFromResource<TTstNoResource>(&owner);
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Resource TTstNoResource not found"));
    }
    // An instance left over from the failed call would still be listed under owner, so 0 shows
    // that none remains.
    EXPECT_EQ(owner.ComponentCount(), 0);

    // A resource of the wrong class: found, refused, and the instance freed.
    const QString bad = QStringLiteral(VELMOR_TEST_DATA "/resources/badforms");
    // With this folder added, the same class has a resource, so the call gets as far as comparing
    // the class that the resource declares.
    AddResourceFolder(bad);
    try {
        CreateFromResource<TTstNoResource>(&owner);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Oops (1:1): Resource of TTstNoResource declares class TTstForm"));
    }
    RemoveResourceFolder(bad);
    EXPECT_EQ(owner.ComponentCount(), 0);
}
