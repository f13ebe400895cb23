/*
 * Drives controls through their setters and through simulated user input, then compares their
 * state with the Qt widgets behind them. Most tests build a form on the stack that owns its
 * controls, so a control is deleted by hand only where the deletion itself is being checked. Tests
 * that send keys or mouse clicks show the form first, since the widgets have to receive real
 * events. Handlers are lambdas that count or log their calls in locals of the test.
 */
#include "FormTestFixture.h"

#include "rtl/Exception.h"
#include "vcl/TBitBtn.h"
#include "vcl/TBitmap.h"
#include "vcl/TCellItem.h"
#include "vcl/TComboBox.h"
#include "vcl/TControlItem.h"
#include "vcl/TEdit.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TGridCollection.h"
#include "vcl/TGridPanel.h"
#include "vcl/TLabel.h"
#include "vcl/TMainMenu.h"
#include "vcl/TMenuItem.h"
#include "vcl/TPanel.h"
#include "vcl/TRadioGroup.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Owner and parent are set separately: the form owns the control and frees it, while the parent
// decides where it is shown. The caller must not keep the pointer beyond the form's life.
template <class T> T* make(TForm* form, TWinControl* parent)
{
    auto* c = new T(form);
    c->SetParent(parent);
    return c;
}
} // namespace

using ControlsCombo = WindowTest;

// The change handler runs for a user's pick only: setting the index, the text or the items
// from code raises nothing.
TEST_F(ControlsCombo, OnChangeOnlyOnAUsersPick)
{
    TForm form(nullptr);
    auto* combo = make<TComboBox>(&form, &form);
    combo->SetStyle(TComboBoxStyle::csDropDownList);
    combo->SetItems({QStringLiteral("VELMOR S.A."), QStringLiteral("FILIAL"), QStringLiteral("OTRA")});
    int changes = 0;
    combo->OnChange = [&](TComponent* s) {
        EXPECT_EQ(s, combo);
        ++changes;
    };
    combo->SetItemIndex(1);
    combo->SetText(QStringLiteral("OTRA"));
    combo->AddItem(QStringLiteral("NUEVA"));
    EXPECT_EQ(changes, 0);
    // SetText moved the index from 1 to 2, where OTRA stands; adding NUEVA at the end left the
    // selection alone.
    EXPECT_EQ(combo->ItemIndex(), 2);

    form.Show();
    combo->SetFocus();
    // The key moves the selection from index 2 to 3, the item added last, and counts as a pick by
    // the user.
    QTest::keyClick(combo->Widget(), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Text(), QStringLiteral("NUEVA"));

    EXPECT_THROW(combo->SetItemIndex(4), EListError);
    // -1 is accepted and means no selection, while 4 is refused because the four items have
    // indexes 0 to 3.
    combo->SetItemIndex(-1);
    EXPECT_EQ(combo->ItemIndex(), -1);
}

// With OnSelect set, a pick runs it instead of OnChange, as the platform does.
TEST_F(ControlsCombo, OnSelectReplacesOnChangeForPicks)
{
    TForm form(nullptr);
    auto* combo = make<TComboBox>(&form, &form);
    combo->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    QString log;
    combo->OnChange = [&](TComponent*) { log += QLatin1Char('C'); };
    combo->OnSelect = [&](TComponent*) { log += QLatin1Char('S'); };
    // Qt emits activated for a user's choice and not for changes made by code, so emitting it here
    // stands for a pick without showing the form.
    emit static_cast<QComboBox*>(combo->Widget())->activated(1);
    EXPECT_EQ(log, QStringLiteral("S"));
}

TEST_F(ControlsCombo, EditChangesAndCharCase)
{
    TForm form(nullptr);
    auto* edit = make<TEdit>(&form, &form);
    int changes = 0;
    edit->OnChange = [&](TComponent*) { ++changes; };
    // An edit box reports changes made by code too.
    edit->SetText(QStringLiteral("uno"));
    EXPECT_EQ(changes, 1);
    // The case applies at once to the text already present, and later to what is typed: the x
    // below arrives as X.
    edit->SetCharCase(TEditCharCase::ecUpperCase);
    EXPECT_EQ(edit->Text(), QStringLiteral("UNO"));
    form.Show();
    edit->SetFocus();
    QTest::keyClicks(edit->Widget(), QStringLiteral("x"));
    EXPECT_EQ(edit->Text(), QStringLiteral("UNOX"));
    // The property keeps the symbolic default; only the widget's palette holds the resolved white.
    EXPECT_EQ(edit->Color(), clDefault);
    EXPECT_EQ(edit->Widget()->palette().color(QPalette::Base), QColor(255, 255, 255));
}

using ControlsMenu = WindowTest;

TEST(ControlsShortCuts, TextAndKeys)
{
    struct Row {
        const char* text;
        TShortCut value;
        QKeySequence keys;
    };
    const Row rows[] = {
        {"Ctrl+Q", TShortCut(scCtrl | 'Q'), QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"Alt+Q", TShortCut(scAlt | 'Q'), QKeySequence(Qt::ALT | Qt::Key_Q)},
        {"Shift+F5", TShortCut(scShift | 0x74), QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"Del", TShortCut(0x2E), QKeySequence(Qt::Key_Delete)},
        {"", scNone, QKeySequence()},
    };
    // Each row is checked from text to value, back to text, and from value to Qt's key sequence.
    // The empty row shows that scNone and an empty text stand for each other.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(TextToShortCut(QString::fromLatin1(r.text)), r.value);
        EXPECT_EQ(ShortCutToText(r.value), QString::fromLatin1(r.text));
        EXPECT_EQ(ShortCutToKeySequence(r.value), r.keys);
    }
    // 16465 is 0x4051: 0x4000 for Ctrl and 0x51 for the letter Q. The text is read without regard
    // to case.
    EXPECT_EQ(TextToShortCut(QStringLiteral("ctrl+q")), TShortCut(16465));   // as resources store it
    EXPECT_THROW(TextToShortCut(QStringLiteral("Ctrl+Banana")), EConvertError);
}

// Items added at run time appear in the menu bar's menus, with their short-cuts; a second
// round of additions adds them again; picks and short-cuts run OnClick.
TEST_F(ControlsMenu, RunTimeItemsAndShortCuts)
{
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    auto* archivo = new TMenuItem(&form);
    archivo->SetCaption(QStringLiteral("&Archivo"));
    auto* exportar = new TMenuItem(&form);
    exportar->SetCaption(QStringLiteral("E&xportar"));
    menu->Items()->Add(archivo);
    menu->Items()->Add(exportar);
    auto* texto = new TMenuItem(&form);
    texto->SetCaption(QStringLiteral("Texto"));
    exportar->Add(texto);
    // The menu is attached before the run-time items exist, so the additions that follow must
    // reach a menu already in use.
    form.SetMenu(menu);

    int qbe = 0;
    // Each call creates new items, so two calls leave two separate pairs with the same captions
    // and short-cuts. The counter is captured by reference and shared by both QBE items.
    auto addRunTime = [&] {
        auto* tareas = new TMenuItem(&form);
        tareas->SetCaption(QStringLiteral("Administrador de Tareas"));
        tareas->SetShortCut(ShortCut('Q', scAlt));
        exportar->Add(tareas);
        auto* q = new TMenuItem(&form);
        q->SetCaption(QStringLiteral("QBE"));
        q->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+Q")));
        q->OnClick = [&](TComponent*) { ++qbe; };
        exportar->Add(q);
    };
    addRunTime();
    addRunTime();

    QMenuBar* bar = menu->MenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[1]->text(), QStringLiteral("E&xportar"));
    QMenu* sub = bar->actions()[1]->menu();
    ASSERT_NE(sub, nullptr);
    QStringList captions;
    for (QAction* a : sub->actions())
        captions << a->text() + QLatin1Char('|') + a->shortcut().toString();
    EXPECT_EQ(captions, (QStringList{"Texto|", "Administrador de Tareas|Alt+Q", "QBE|Ctrl+Q",
                                     "Administrador de Tareas|Alt+Q", "QBE|Ctrl+Q"}));

    // Index 2 is the first QBE item, after Texto and Administrador de Tareas.
    sub->actions()[2]->trigger();
    EXPECT_EQ(qbe, 1);
    form.Show();
    // Qt delivers short-cuts to the active window only, so showing the form is not enough.
    QApplication::setActiveWindow(form.Widget());
    // Both QBE items share the short-cut: the first one answers it, once.
    QTest::keyClick(form.Widget(), Qt::Key_Q, Qt::ControlModifier);
    // One run came from the trigger and one from the key; a count of 3 would mean that both items
    // had answered.
    EXPECT_EQ(qbe, 2);

    // A freed item leaves its menu.
    delete texto;
    EXPECT_EQ(sub->actions().size(), 4);
}

using ControlsLayout = WindowTest;

// Columns of absolute and percentage sizes; children fill their cells.
TEST_F(ControlsLayout, GridPanelCells)
{
    TForm form(nullptr);
    auto* grid = make<TGridPanel>(&form, &form);
    // Without the outer bevel the cells share the full 690 pixels.
    grid->SetBevelOuter(TBevelCut::bvNone);
    grid->SetBounds(0, 0, 690, 63);
    // The collections are cleared first so that only the columns and the row added below take part
    // in the layout.
    grid->ColumnCollection()->Clear();
    grid->RowCollection()->Clear();
    // The size style is left at its default, under which the value is a percentage.
    static_cast<TCellItem*>(grid->ColumnCollection()->Add())->SetValue(100);
    auto* fixed = static_cast<TCellItem*>(grid->ColumnCollection()->Add());
    fixed->SetSizeStyle(TSizeStyle::ssAbsolute);
    fixed->SetValue(185);
    static_cast<TCellItem*>(grid->RowCollection()->Add())->SetValue(100);
    // Neither panel names a cell, so they fill the free cells in the order they get their parent:
    // menuPanel takes the first column and logo the second.
    auto* menuPanel = make<TPanel>(&form, grid);
    menuPanel->SetAlign(TAlign::alClient);
    auto* logo = make<TPanel>(&form, grid);
    logo->SetAlign(TAlign::alClient);

    // The absolute column takes its 185 pixels first and the percentage column gets the whole
    // rest: 690 - 185 = 505. At a width of 800 the rest becomes 615.
    EXPECT_EQ(grid->ColumnWidths(), (std::vector<int>{505, 185}));
    EXPECT_EQ(menuPanel->Widget()->geometry(), QRect(0, 0, 505, 63));
    EXPECT_EQ(logo->Widget()->geometry(), QRect(505, 0, 185, 63));

    grid->SetWidth(800);
    EXPECT_EQ(menuPanel->Width(), 615);
    EXPECT_EQ(logo->Left(), 615);

    // An item naming a control puts it in that cell; freeing the control clears the item.
    auto* item = static_cast<TControlItem*>(grid->ControlCollection()->Add());
    item->SetControl(logo);
    item->SetColumn(0);
    item->SetRow(0);
    EXPECT_EQ(logo->Left(), 0);
    // The explicit cell wins over the order of the children: logo now holds column 0, so menuPanel
    // moves on to the free column at 615.
    EXPECT_EQ(menuPanel->Left(), 615);
    delete logo;
    EXPECT_EQ(item->Control(), nullptr);
}

// A panel's bevels and border take room from what aligned children share.
TEST_F(ControlsLayout, PanelBevelsAndBorder)
{
    TForm form(nullptr);
    auto* panel = make<TPanel>(&form, &form);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetBevelInner(TBevelCut::bvLowered);
    panel->SetBorderWidth(4);
    auto* inner = make<TPanel>(&form, panel);
    inner->SetAlign(TAlign::alClient);
    // Each side loses 1 pixel to the inner bevel and 4 to the border, so the child starts at 5 and
    // measures 200 - 10 by 100 - 10.
    EXPECT_EQ(inner->Widget()->geometry(), QRect(5, 5, 190, 90));
    // bvSpace draws no edge but still takes a pixel on each side, which moves the child from 5 to
    // 6.
    panel->SetBevelOuter(TBevelCut::bvSpace);
    EXPECT_EQ(inner->Widget()->geometry(), QRect(6, 6, 188, 88));
}

TEST(ControlsText, LabelAccessKeysAndFontSizes)
{
    TLabel label(nullptr);
    struct Row {
        const char* caption;
        const char* shown;
    };
    // A single & marks the access key and is not shown, a doubled one shows as one &, and one at
    // the very end is dropped.
    for (const Row& r : {Row{"&Archivo", "Archivo"}, Row{"a&&b", "a&b"}, Row{"Ay&uda", "Ayuda"}, Row{"fin&", "fin"}}) {
        label.SetCaption(QString::fromUtf8(r.caption));
        EXPECT_EQ(label.DisplayText(), QString::fromUtf8(r.shown));
    }
    // The caption is still fin& from the last row; with access keys off, the & is ordinary text.
    label.SetShowAccelChar(false);
    EXPECT_EQ(label.DisplayText(), QStringLiteral("fin&"));

    TFont font;
    struct Size {
        int points, height, pixels;
    };
    // The height is the negative of points * 96 / 72, rounded: 8 points give 10.67 and so -11, 10
    // give 13.33 and so -13. Reading the size back must undo the rounding: 13 * 72 / 96 is 9.75,
    // which gives 10 again.
    for (const Size& s : {Size{8, -11, 11}, Size{10, -13, 13}, Size{12, -16, 16}, Size{9, -12, 12}}) {
        SCOPED_TRACE(s.points);
        font.SetSize(s.points);
        EXPECT_EQ(font.Height(), s.height);
        EXPECT_EQ(font.Size(), s.points);
        EXPECT_EQ(font.ToQFont().pixelSize(), s.pixels);
    }
    font.SetStyle(fsBold | fsItalic);
    EXPECT_TRUE(font.ToQFont().bold());
    EXPECT_TRUE(font.ToQFont().italic());
}

// Child controls take their parent's font until they get one of their own.
TEST(ControlsText, ParentFontFollowsUntilSet)
{
    TForm form(nullptr);
    form.Font()->SetName(QStringLiteral("Arial"));
    auto* panel = make<TPanel>(&form, &form);
    auto* label = make<TLabel>(&form, panel);
    form.Font()->SetSize(10);
    EXPECT_EQ(label->Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(label->Font()->Size(), 10);
    // Changing any part of the label's own font cuts the link to the parent. It keeps the Arial
    // and size 10 it had taken over, so the form's later change to 12 reaches only the panel.
    label->Font()->SetStyle(fsItalic);
    EXPECT_FALSE(label->ParentFont());
    form.Font()->SetSize(12);
    EXPECT_EQ(label->Font()->Size(), 10);
    EXPECT_EQ(panel->Font()->Size(), 12);
}

using ControlsButtons = WindowTest;

TEST_F(ControlsButtons, BitBtnKinds)
{
    TForm form(nullptr);
    auto* cancel = make<TBitBtn>(&form, &form);
    // The kind alone fills in the cancel flag, the modal result and the caption.
    cancel->SetKind(TBitBtnKind::bkCancel);
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_EQ(cancel->ModalResult(), mrCancel);
    EXPECT_EQ(cancel->Caption(), QStringLiteral("Cancelar"));

    // A help button with no help context anywhere runs its click handler.
    auto* help = make<TBitBtn>(&form, &form);
    help->SetCaption(QStringLiteral("Ay&uda"));
    help->SetKind(TBitBtnKind::bkHelp);
    int clicks = 0, helps = 0;
    help->OnClick = [&](TComponent*) { ++clicks; };
    // Application is shared beyond this test and the handler refers to a local counter, so it has
    // to be reset before the test returns.
    Application()->OnHelp = [&](int, int ctx) {
        helps += ctx == 77;
        return true;
    };
    help->Click();
    // The button has no context of its own and finds the form's. The second click therefore goes
    // to OnHelp and leaves the click count at 1.
    form.SetHelpContext(77);
    help->Click();
    Application()->OnHelp = nullptr;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(helps, 1);

    EXPECT_THROW(cancel->SetNumGlyphs(0), EInvalidOperation);
}

// The glyph image holds NumGlyphs pictures side by side; the button shows the first, with the
// bottom-left pixel's colour transparent.
TEST_F(ControlsButtons, GlyphsSideBySide)
{
    TBitBtn button(nullptr);
    // Two 16 by 16 pictures on magenta, each with a band in rows 4 to 11, red on the left and blue
    // on the right. The format has no alpha, so transparency can only come from the colour key.
    QImage strip(32, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    for (int y = 4; y < 12; ++y)
        for (int x = 0; x < 32; ++x)
            strip.setPixel(x, y, x < 16 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    button.SetNumGlyphs(2);
    button.Glyph()->SetImage(strip);
    auto* qb = static_cast<QPushButton*>(button.Widget());
    EXPECT_EQ(qb->iconSize(), QSize(16, 16));
    const QImage shown = qb->icon().pixmap(16, 16).toImage();
    EXPECT_EQ(QColor(shown.pixel(8, 8)), QColor(200, 0, 0));
    // Row 1 lies above the band, where the magenta equals the bottom-left pixel and so must be
    // transparent. The pixel at row 8 is red, which shows that the first picture was used.
    EXPECT_EQ(qAlpha(shown.pixel(8, 1)), 0);
}

TEST_F(ControlsButtons, RadioGroupPicks)
{
    TForm form(nullptr);
    auto* group = make<TRadioGroup>(&form, &form);
    group->SetBounds(0, 0, 200, 100);
    group->SetItems({QStringLiteral("Texto"), QStringLiteral("XML")});
    int clicks = 0;
    group->OnClick = [&](TComponent*) { ++clicks; };
    group->SetItemIndex(0);
    // Choosing from code checks the radio button but does not run OnClick; the mouse click further
    // down does.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(group->Button(0)->isChecked());
    form.Show();
    QTest::mouseClick(group->Button(1), Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(group->SetItemIndex(2), EListError);
}
