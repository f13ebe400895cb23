// The chooser's window and its handling of the movement datasets, against the in-process server.
#include "ReportFixture.h"

#include "vcl/TImage.h"
#include "vcl/TPicture.h"
#include "vcl/TBitmap.h"

#include <QKeyEvent>
#include <QTest>

using nmreport::ReportFixture;

namespace {
// Adds nothing to the fixture: the tests run on its 160 demo lines without extra rows, under a
// suite name of their own.
class ReportChooser : public ReportFixture {};
} // namespace

// Only properties are read and the window is never shown. The Default and Cancel flags checked
// here are what the Enter and Esc tests below depend on.
TEST_F(ReportChooser, WindowAsDeclared)
{
    EXPECT_EQ(menu->Caption(), QStringLiteral("Imputación Contable"));
    EXPECT_EQ(menu->BorderIcons(), TBorderIcons(0));
    EXPECT_EQ(menu->ClientWidth(), 249);
    EXPECT_EQ(menu->ClientHeight(), 306);
    auto& group = *static_cast<TRadioGroup*>(menu->FindComponent(QStringLiteral("RdoGrpOpciones")));
    EXPECT_EQ(group.Caption(), QStringLiteral("  Opciones de Reportes  "));
    EXPECT_EQ(group.Items(), (QStringList{"Relación Por Cuenta", "Por Centro de Costo", "Total Por Cuenta", "Por Concepto",
                                          "Por Entidad", "Por Tercero"}));
    EXPECT_EQ(group.ItemIndex(), 0);
    auto& aceptar = *static_cast<TBitBtn*>(menu->FindComponent(QStringLiteral("BitBtnAceptar")));
    auto& cancelar = *static_cast<TBitBtn*>(menu->FindComponent(QStringLiteral("BitBtn2")));
    EXPECT_EQ(aceptar.Caption(), QStringLiteral("&Aceptar"));
    EXPECT_TRUE(aceptar.Default());
    EXPECT_EQ(aceptar.ModalResult(), mrOk);
    EXPECT_EQ(aceptar.Glyph()->Image().size(), QSize(50, 25));   // the glyph and its grey twin
    EXPECT_EQ(aceptar.NumGlyphs(), 2);
    EXPECT_EQ(cancelar.Caption(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(cancelar.Cancel());
    EXPECT_EQ(cancelar.ModalResult(), mrCancel);
    EXPECT_EQ(cancelar.Glyph()->Image().size(), QSize(50, 25));
    auto& banner = *static_cast<TImage*>(menu->FindComponent(QStringLiteral("ImgVelmoR")));
    EXPECT_EQ(banner.Picture()->Image().size(), QSize(183, 60));
    EXPECT_TRUE(banner.Stretch());
    EXPECT_EQ(banner.Hint(), QStringLiteral("Acerca de VelmoR"));
}

// Esc leaves the filtered text in the closed dataset, whereas a run through Aceptar puts the
// design text back, as the next test shows.
TEST_F(ReportChooser, EscCancelsClosingTheMovementsAndKeepingTheirText)
{
    select(QStringLiteral("WHERE COD_EMPR = 1 AND TIP_CONT = 'N'"));
    const QString selection = movto().CommandText();
    int shown = 0;
    // The key goes to the window itself, so it takes the route through the Cancel button. The
    // counter shows that the window was really opened.
    SetModalHook([&](QWidget* w) {
        ++shown;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    menu->ShowModal();
    SetModalHook({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(movto().Active());
    EXPECT_EQ(movto().CommandText(), selection);
}

TEST_F(ReportChooser, EnterRunsAceptarAndTheChoiceStaysForTheNextOpening)
{
    select();
    auto& group = *static_cast<TRadioGroup*>(menu->FindComponent(QStringLiteral("RdoGrpOpciones")));
    // Index 2 is "Total Por Cuenta", chosen because it differs from the initial 0; a reset after
    // the run would show.
    group.SetItemIndex(2);
    int previews = 0;
    SetModalHook([&](QWidget* w) {
        // The hook is called for the chooser and again for the preview that Aceptar opens. The
        // early return keeps the chooser out of the count, and closing the preview lets ShowModal
        // come back.
        if (TControl::FromWidget(w) == menu) {
            QTest::keyClick(w, Qt::Key_Return);
            return;
        }
        ++previews;
        static_cast<TForm*>(TControl::FromWidget(w))->Close();
    });
    menu->ShowModal();
    SetModalHook({});
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_FALSE(movto().Active());
    EXPECT_EQ(movto().CommandText(), gStSqlMovto);
}
