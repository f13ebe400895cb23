#include "FormTestFixture.h"
#include "VclTestPrint_p.h"

#include "rtl/Exception.h"
#include "vcl/ResourceParser.h"
#include "vcl/ResourceStore.h"
#include "vcl/TDataModule.h"
#include "vcl/TForm.h"

#include <memory>

// Scaled and OldCreateOrder, as the designer writes them into form and data-module resources.

namespace {

// Its handlers read a member the derived constructor sets: they must see the whole object.
class TVcoOrderForm : public TForm {
    VELMOR_CLASS(TVcoOrderForm, TForm)
    explicit TVcoOrderForm(TComponent* owner) : TForm(owner), marker(QStringLiteral("whole")) {}
    void FormCreate(TComponent*) { log << QStringLiteral("create:") + marker; }
    void FormDestroy(TComponent*) { log << QStringLiteral("destroy:") + marker; }
    QString marker;
    QStringList log;
};

class TVcoOrderModule : public TDataModule {
    VELMOR_CLASS(TVcoOrderModule, TDataModule)
    explicit TVcoOrderModule(TComponent* owner) : TDataModule(owner), marker(QStringLiteral("whole")) {}
    void DataModuleCreate(TComponent*) { seen = marker; }
    QString marker;
    QString seen;
};

} // namespace

VELMOR_REGISTER_CLASS(TVcoOrderForm, c)
{
    c.Method("FormCreate", &TVcoOrderForm::FormCreate).Method("FormDestroy", &TVcoOrderForm::FormDestroy);
}

VELMOR_REGISTER_CLASS(TVcoOrderModule, c)
{
    c.Method("DataModuleCreate", &TVcoOrderModule::DataModuleCreate);
}

namespace {

class CreationSettings : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        AddResourceFolder(folder);
    }
    void TearDown() override
    {
        RemoveResourceFolder(folder);
        WindowTest::TearDown();
    }
    const QString folder = QStringLiteral(VELMOR_TEST_DATA "/resources/createorder");
};

TResourceObject parse(const QString& text)
{
    return ParseResource(text, QStringLiteral("test"));
}

} // namespace

// Both values of Scaled load: the form and the screen are at 96 pixels per inch, so the form
// keeps the size it was laid out at either way.
TEST_F(CreationSettings, ScaledLoadsEitherWayAndKeepsTheLayout)
{
    for (const char* value : {"True", "False"}) {
        TForm form(nullptr);
        ReadComponentResource(&form, parse(QStringLiteral("object F: TForm\n  Scaled = %1\n  BorderStyle = bsNone\n"
                                                          "  ClientWidth = 690\n  ClientHeight = 450\n  PixelsPerInch = 96\nend\n")
                                               .arg(QLatin1String(value))));
        EXPECT_EQ(form.Scaled(), QLatin1String(value) == QLatin1String("True")) << value;
        EXPECT_EQ(form.ClientWidth(), 690) << value;
        EXPECT_EQ(form.ClientHeight(), 450) << value;
    }
    EXPECT_TRUE(TForm(nullptr).Scaled());
}

// False is the order the layer keeps: OnCreate after the derived constructor, OnDestroy before
// the derived destructor, so both handlers see the member the derived class set.
TEST_F(CreationSettings, OldCreateOrderFalseRunsTheHandlersOnTheWholeObject)
{
    auto* form = TForm::Create<TVcoOrderForm>(nullptr);
    EXPECT_FALSE(form->OldCreateOrder());
    EXPECT_FALSE(form->Scaled());
    EXPECT_EQ(form->log, QStringList{QStringLiteral("create:whole")});
    QStringList log;
    form->OnDestroy = [&](TComponent*) { log = form->log; log << QStringLiteral("destroy:") + form->marker; };
    form->Free();
    EXPECT_EQ(log, (QStringList{QStringLiteral("create:whole"), QStringLiteral("destroy:whole")}));

    std::unique_ptr<TVcoOrderModule> module(TDataModule::Create<TVcoOrderModule>(nullptr));
    EXPECT_FALSE(module->OldCreateOrder());
    EXPECT_EQ(module->seen, QStringLiteral("whole"));
}

// True would run the handlers inside the base constructor and destructor; it is refused with
// the property's place, for forms and data modules alike.
TEST_F(CreationSettings, OldCreateOrderTrueIsALoadError)
{
    const QString message = QStringLiteral("OldCreateOrder True is not supported (OnCreate and OnDestroy run on the whole object)");
    struct Row { const char* className; const char* where; };
    const Row rows[] = {{"TForm", "F.OldCreateOrder (2:20)"}, {"TDataModule", "F.OldCreateOrder (2:20)"}};
    for (const Row& r : rows) {
        const TResourceObject tree = parse(QStringLiteral("object F: %1\n  OldCreateOrder = True\nend\n").arg(QLatin1String(r.className)));
        std::unique_ptr<TComponent> root;
        if (QLatin1String(r.className) == QLatin1String("TForm"))
            root = std::make_unique<TForm>(nullptr);
        else
            root = std::make_unique<TDataModule>(nullptr);
        try {
            ReadComponentResource(root.get(), tree);
            ADD_FAILURE() << "loaded " << r.className;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(r.where) + QStringLiteral(": ") + message);
        }
    }
}
