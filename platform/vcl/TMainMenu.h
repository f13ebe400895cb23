#pragma once
// A form's menu bar. Set it as a form's Menu to show it; items added at run time appear at once.
#include "vcl/TMenu.h"

#include <QMenuBar>
#include <QPointer>

class TForm;

class TMainMenu : public TMenu {
    VELMOR_CLASS(TMainMenu, TMenu)
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    QMenuBar* MenuBar() const { return m_bar; }

protected:
    void MenuChanged() override;

private:
    friend class TForm;
    void attach(TForm* form, QMenuBar* bar);
    void formGone(TForm* form);

    TForm* m_form = nullptr;
    QPointer<QMenuBar> m_bar;
};
