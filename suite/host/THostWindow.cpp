/*
 * Keeps a module's window inside the host's own form, at the size of its work area. Place finds
 * the form by handle, makes it a child of the area and calls layout; later resizes of the area
 * reach layout as well. layout reports a changed size through m_report, then sets the bounds. The
 * module frees its window, so ask ModuleWindow before each use.
 */
#include "suite/host/THostWindow.h"

#include "suite/host/HostErrors.h"
#include "vcl/TForm.h"
#include "vcl/TPanel.h"
#include "vcl/TScreen.h"

#include <QPointer>
#include <QWidget>

// The module frees its window at unload; a guard on its widget tells the host it is gone.
struct THostWindow::Placed {
    TForm* form = nullptr;
    QPointer<QWidget> widget;
};

THostWindow::THostWindow(SizeReport report) : m_report(std::move(report)), m_form(std::make_unique<TForm>(nullptr))
{
    m_form->SetName(QStringLiteral("FrmVelmorHost"));
    m_form->SetCaption(QStringLiteral("VELMOR HCM - Menú"));
    m_form->SetBorderStyle(TFormBorderStyle::bsSizeable);
    m_area = new TPanel(m_form.get());
    m_area->SetName(QStringLiteral("PnlTrabajo"));
    m_area->SetParent(m_form.get());
    m_area->SetCaption(QString());
    m_area->SetAlign(TAlign::alClient);
    m_area->OnResize = [this](TComponent*) { layout(); };
    SetWorkAreaSize(1000, 700);
}

THostWindow::~THostWindow()
{
    Clear();
}

TForm* THostWindow::ModuleWindow() const
{
    // The QPointer turns null when the widget is destroyed, so form is not handed out after that.
    return m_placed && m_placed->widget ? m_placed->form : nullptr;
}

void THostWindow::Show()
{
    m_form->Show();
}

void THostWindow::SetWorkAreaSize(int width, int height)
{
    m_form->SetClientWidth(width);
    m_form->SetClientHeight(height);
    layout();
}

TForm* THostWindow::Place(std::uint32_t handle)
{
    auto* form = dynamic_cast<TForm*>(Screen()->FindControl(handle));
    if (!form)
        throw EHostError(QStringLiteral("no window has the handle %1 that the module returned").arg(handle));
    m_placed = std::make_unique<Placed>(Placed{form, form->Widget()});
    form->SetParent(m_area);
    // -1 matches no real size, so a new window gets a report even when the area has not changed.
    m_lastHeight = m_lastWidth = -1;
    layout();
    form->Show();
    return form;
}

void THostWindow::Clear()
{
    m_placed.reset();
    m_lastHeight = m_lastWidth = -1;
}

void THostWindow::layout()
{
    TForm* form = ModuleWindow();
    if (!form)
        return;
    const int h = m_area->ClientHeight(), w = m_area->ClientWidth();
    if (h != m_lastHeight || w != m_lastWidth) {
        // Stored before the report, so a layout it sets off at the same size does not report
        // again.
        m_lastHeight = h;
        m_lastWidth = w;
        if (m_report)
            m_report(h, w);
    }
    form->SetBounds(0, 0, w, h);
}
