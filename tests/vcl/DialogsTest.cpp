/*
 * Runs modal dialogs without a person at the screen and checks what they show and return. Each
 * test hands a function to answer before the call that opens the dialog, because that call does
 * not return until the dialog is closed; the function receives the window, inspects it and then
 * confirms, rejects or closes it. After that the test compares the result and the properties the
 * dialog left behind. The printer object is shared by the whole process, so its orientation is set
 * back at the end.
 */
#include "FormTestFixture.h"

#include "common/TestSupport.h"
#include "rtl/Exception.h"
#include "vcl/Dialogs.h"
#include "vcl/TColorDialog.h"
#include "vcl/TPrinter.h"
#include "vcl/TPrinterSetupDialog.h"
#include "vcl/TSaveDialog.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

using DialogsMessage = WindowTest;

TEST_F(DialogsMessage, ButtonsResultsAndCaptions)
{
    struct Row {
        const char* name;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        const char* press;   // nullptr: Esc / close
        TModalResult result;
        const char* caption;
        const char* defaultButton;
    };
    // Closing a box without pressing a button gives the mildest answer it offers: No for Yes and
    // No, Cancel for OK and Cancel, and OK where that is the only button. With Abort, Retry and
    // Ignore, Retry is the default button.
    const Row rows[] = {
        {"confirm yes", TMsgDlgType::mtConfirmation, mbYesNo, "&Sí", mrYes, "Confirmación", "&Sí"},
        {"confirm closed", TMsgDlgType::mtConfirmation, mbYesNo, nullptr, mrNo, "Confirmación", "&Sí"},
        {"error ok", TMsgDlgType::mtError, mbOK, nullptr, mrOk, "Error", "Aceptar"},
        {"warning cancel", TMsgDlgType::mtWarning, mbOKCancel, nullptr, mrCancel, "Advertencia", "Aceptar"},
        {"information retry", TMsgDlgType::mtInformation, mbAbortRetryIgnore, "&Reintentar", mrRetry, "Información",
         "&Reintentar"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The row may be captured by reference, since MessageDlg returns within the same pass of
        // the loop.
        answer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(r.caption));
            EXPECT_EQ(box->text(), QStringLiteral("VelmoR\rNo Existe Usuario de Conexión a VelmoR!!"));
            ASSERT_NE(box->defaultButton(), nullptr);
            EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8(r.defaultButton));
            if (r.press)
                buttonWithText(box, QString::fromUtf8(r.press))->click();
            else
                box->close();
        });
        EXPECT_EQ(MessageDlg(QStringLiteral("VelmoR\rNo Existe Usuario de Conexión a VelmoR!!"), r.type, r.buttons), r.result);
    }
    // A box without buttons could not be answered, so an empty set is refused with an error.
    EXPECT_THROW(MessageDlg(QStringLiteral("x"), TMsgDlgType::mtCustom, 0), EInvalidOperation);
}

TEST_F(DialogsMessage, ShowMessageUsesTheTitle)
{
    Application()->SetTitle(QStringLiteral("VNmZalpo"));
    answer([](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("VNmZalpo"));
        EXPECT_EQ(box->text(), QStringLiteral("El usuario No Tiene Permisos Para Acceder Al programa"));
        EXPECT_EQ(box->buttons().size(), 1);
        box->buttons().first()->click();
    });
    ShowMessage(QStringLiteral("El usuario No Tiene Permisos Para Acceder Al programa"));
    // Exactly one window must have opened; without this count, a call that showed nothing would
    // pass too.
    EXPECT_EQ(windowsSeen(), 1);
}

using DialogsCommon = WindowTest;

// The save dialog turns the platform's filter into Qt's, adds the default extension to a
// name without one and leaves everything as it was when cancelled.
TEST_F(DialogsCommon, SaveDialog)
{
    const QString dir = testsupport::freshDir(QStringLiteral("save-dialog"));
    TSaveDialog save(nullptr);
    save.SetTitle(QStringLiteral("VelmoR - Exportar "));
    save.SetFilter(QStringLiteral("Texto (*.txt)|*.txt|Paquete XML|*.xml;*.cds"));
    save.SetDefaultExt(QStringLiteral(".txt"));
    save.SetInitialDir(dir);
    // The platform's filter is a list of description and pattern pairs split by bars. The first
    // description already contains its pattern and stays as it is; the second gets its patterns in
    // brackets, with the semicolon turned into a space.
    EXPECT_EQ(save.NameFilters(), (QStringList{"Texto (*.txt)", "Paquete XML (*.xml *.cds)"}));
    // The leading dot is dropped, so a name gets .txt and not a double dot.
    EXPECT_EQ(save.DefaultExt(), QStringLiteral("txt"));

    answer([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("VelmoR - Exportar "));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        // Rejecting makes Execute return false, and the file name stays empty.
        d->reject();
    });
    EXPECT_FALSE(save.Execute());
    EXPECT_TRUE(save.FileName().isEmpty());

    answer([&](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        d->selectFile(dir + QStringLiteral("/movimientos"));
        // accept is protected in QFileDialog but public in QDialog. It is virtual, so the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog*>(d)->accept();   // as the Save button does
    });
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), dir + QStringLiteral("/movimientos.txt"));
    // The index counts from 1, so this is the first filter, Texto.
    EXPECT_EQ(save.FilterIndex(), 1);

    EXPECT_THROW(save.SetFilter(QStringLiteral("Texto|*.txt|Todo")), EInvalidOperation);
}

TEST_F(DialogsCommon, ColorDialog)
{
    TColorDialog dialog(nullptr);
    dialog.SetColor(clWhite);
    answer([](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(d, nullptr);
        // The dialog must open on the colour set before, not on Qt's default.
        EXPECT_EQ(d->currentColor(), QColor(255, 255, 255));
        d->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    // The rejected dialog must leave the property untouched; only an accepted one writes the new
    // colour back.
    EXPECT_EQ(dialog.Color(), clWhite);
    answer([](QWidget* w) {
        auto* d = static_cast<QColorDialog*>(w);
        d->setCurrentColor(QColor(0, 0, 255));
        d->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clBlue);
}

// The printer set-up dialog works on the process's printer: a confirmed orientation stays,
// a cancelled one changes nothing.
TEST_F(DialogsCommon, PrinterSetupAndOrientation)
{
    // Sets a known start, since the printer is shared and its orientation outlives a single test.
    Printer()->SetOrientation(TPrinterOrientation::poPortrait);
    EXPECT_LT(Printer()->PageWidth(), Printer()->PageHeight());
    TPrinterSetupDialog setup(nullptr);
    // With a native printer Qt's own dialog opens, which lacks the object name and the radio
    // buttons used below. The skip ends the test here, with the printer still in portrait.
    if (Printer()->QtPrinter()->outputFormat() == QPrinter::NativeFormat)
        GTEST_SKIP() << "a system printer is installed; Qt's own set-up dialog runs";
    // Builds the answer function for both cases. confirm is captured by value because the returned
    // function runs after this call has ended.
    auto pickLandscape = [](bool confirm) {
        return [confirm](QWidget* w) {
            auto* d = qobject_cast<QDialog*>(w);
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName(), QStringLiteral("PrinterSetupDialog"));
            for (QRadioButton* b : d->findChildren<QRadioButton*>())
                if (b->text() == QStringLiteral("Horizontal"))
                    b->click();
            if (confirm)
                d->accept();
            else
                d->reject();
        };
    };
    // The cancelled run comes first, while portrait is still set, so a choice that leaked through
    // would show.
    answer(pickLandscape(false));
    EXPECT_FALSE(setup.Execute());
    EXPECT_EQ(Printer()->Orientation(), TPrinterOrientation::poPortrait);
    answer(pickLandscape(true));
    EXPECT_TRUE(setup.Execute());
    EXPECT_EQ(Printer()->Orientation(), TPrinterOrientation::poLandscape);
    // The page size has to follow the orientation: in landscape the width exceeds the height, the
    // reverse of the check at the start.
    EXPECT_GT(Printer()->PageWidth(), Printer()->PageHeight());
    Printer()->SetOrientation(TPrinterOrientation::poPortrait);
    // Indexes run from 0 to the count less one, so the count itself is the first invalid one, even
    // with no printers.
    EXPECT_THROW(Printer()->SetPrinterIndex(int(Printer()->Printers().size())), EPrinter);
}
