/*
 * Keeps the list of forms, the last activated form, the application-wide cursor and the registered
 * custom cursors. One instance is created on the first call of Screen() and owned by the
 * application object. Cursor numbers above zero are looked up in the registered map and the rest
 * are translated to Qt's shapes. Active form and handle lookups start from Qt's widgets and map
 * them back to controls.
 */
#include "vcl/TScreen.h"

#include "rtl/Exception.h"
#include "vcl/TApplication.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

VELMOR_REGISTER_CLASS(TScreen, c)
{
}

namespace {
TScreen* g_screen = nullptr;
}

TScreen* Screen()
{
    // Owned by the application object, so it goes with it.
    if (!g_screen)
        g_screen = new TScreen(Application());
    return g_screen;
}

TScreen::TScreen(TComponent* owner) : TComponent(owner)
{
}

TScreen::~TScreen()
{
    // Without this, a later Screen() would return the destroyed object instead of creating a new
    // one.
    if (g_screen == this)
        g_screen = nullptr;
    // Empties Qt's whole override stack, including entries pushed by other code. Qt's cursor calls
    // need a living application object, hence the qApp test.
    if (m_cursor != crDefault && qApp)
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

QCursor CursorToQCursor(TCursor cursor)
{
    // Positive numbers are custom cursors; one that was not registered shows as an arrow, as does
    // an unknown predefined number.
    if (cursor > 0) {
        TScreen* s = Screen();
        return s->HasCursor(cursor) ? s->Cursors(cursor) : QCursor(Qt::ArrowCursor);
    }
    switch (cursor) {
    case crNone: return QCursor(Qt::BlankCursor);
    case crCross: return QCursor(Qt::CrossCursor);
    case crIBeam: return QCursor(Qt::IBeamCursor);
    case crSizeNESW: return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS: return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE: return QCursor(Qt::SizeHorCursor);
    case crUpArrow: return QCursor(Qt::UpArrowCursor);
    case crHourGlass:
    case crSQLWait: return QCursor(Qt::WaitCursor);
    case crDrag:
    case crMultiDrag: return QCursor(Qt::DragCopyCursor);
    case crNoDrop:
    case crNo: return QCursor(Qt::ForbiddenCursor);
    case crHSplit: return QCursor(Qt::SplitHCursor);
    case crVSplit: return QCursor(Qt::SplitVCursor);
    case crAppStart: return QCursor(Qt::BusyCursor);
    case crHelp: return QCursor(Qt::WhatsThisCursor);
    case crHandPoint: return QCursor(Qt::PointingHandCursor);
    case crSizeAll: return QCursor(Qt::SizeAllCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

void TScreen::SetCursor(TCursor cursor)
{
    // Setting the same cursor again must not push a second override, since a later change takes
    // off just one.
    if (cursor == m_cursor)
        return;
    // One override at a time: the previous one goes before the next is set.
    if (m_cursor != crDefault)
        QApplication::restoreOverrideCursor();
    m_cursor = cursor;
    if (cursor != crDefault)
        QApplication::setOverrideCursor(CursorToQCursor(cursor));
}

void TScreen::SetCursors(int index, const QCursor& cursor)
{
    // Zero and below belong to the predefined cursors. Replacing a registered cursor that is on
    // display does not refresh it, because Qt was given the earlier one.
    if (index <= 0)
        throw EInvalidOperation(QStringLiteral("Cursor %1 is predefined").arg(index));
    m_cursors[index] = cursor;
}

bool TScreen::HasCursor(int index) const
{
    return m_cursors.count(index) != 0;
}

QCursor TScreen::Cursors(int index) const
{
    // Positive indexes end here and CursorToQCursor calls back only for those, so the two
    // functions do not recurse endlessly.
    if (index > 0) {
        auto it = m_cursors.find(index);
        return it != m_cursors.end() ? it->second : QCursor(Qt::ArrowCursor);
    }
    return CursorToQCursor(index);
}

TForm* TScreen::ActiveForm() const
{
    // The active window may be absent or may not belong to a form, such as a plain Qt dialog. The
    // form last activated is the answer then, or null if there is none.
    if (QWidget* w = QApplication::activeWindow())
        if (auto* f = dynamic_cast<TForm*>(TControl::FromWidget(w)))
            return f;
    return m_activeForm;
}

TWinControl* TScreen::ActiveControl() const
{
    TForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

TForm* TScreen::Forms(int index) const
{
    if (index < 0 || index >= FormCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_forms[size_t(index)];
}

TControl* TScreen::FindControl(std::uint32_t handle) const
{
    if (handle == 0)
        return nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        // internalWinId() only reads the id, whereas winId() would create a native window for each
        // widget visited. Widgets without one cannot match.
        if (!w->internalWinId())
            continue;
        // Handles are 32 bits wide, so only the low half of a longer id is compared: 0x100000042
        // matches 0x42.
        if (std::uint32_t(w->internalWinId() & 0xFFFFFFFFu) == handle) {
            TControl* c = TControl::FromWidget(w);
            // The widget must be the control's own one; a match on some other widget that maps to
            // the control is passed over and the search goes on.
            if (c && c->Widget() == w)
                return c;
        }
    }
    return nullptr;
}

int TScreen::Width() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    // Without a primary screen the size is 0.
    return s ? s->geometry().width() : 0;
}

int TScreen::Height() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

void TScreen::addForm(TForm* form)
{
    m_forms.push_back(form);
}

void TScreen::removeForm(TForm* form)
{
    // A form that is not in the list leaves it unchanged.
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), form), m_forms.end());
    // Keeps ActiveForm() from falling back on a form that has been removed.
    if (m_activeForm == form)
        m_activeForm = nullptr;
}

void TScreen::formActivated(TForm* form)
{
    // Remembered for the times when Qt's active window gives no form; see ActiveForm().
    m_activeForm = form;
}
