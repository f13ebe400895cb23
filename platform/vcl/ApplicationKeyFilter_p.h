#pragma once
// The application-wide filter: keys typed anywhere go through the platform's key preview,
// Tab order and Enter/Esc handling; focus changes become OnEnter/OnExit and the form's
// active control; a locale change reloads the format settings unless switched off.
#include <QObject>
#include <Qt>

class QWidget;

class ApplicationKeyFilter : public QObject {
public:
    explicit ApplicationKeyFilter(QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusChanged(QWidget* old, QWidget* now);

    // Modifiers of the key event being handled: the platform's key state during a handler.
    static Qt::KeyboardModifiers currentModifiers;
    static bool haveCurrentModifiers;

private:
    bool m_resending = false;
};
