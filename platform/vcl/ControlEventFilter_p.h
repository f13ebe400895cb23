#pragma once
// Turns a control's widget events into the platform's events (mouse enter and leave, clicks,
// focus, size, close and activation of forms).
#include <QObject>

class TControl;

class ControlEventFilter : public QObject {
public:
    ControlEventFilter(TControl* control, QObject* parent) : QObject(parent), m_control(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Set by a control whose widget reports clicks through a signal (buttons, menus).
    bool clickBySignal = false;

private:
    TControl* m_control;
    bool m_pressed = false;
};
