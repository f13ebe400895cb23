#pragma once
// A process-wide callback told when a modal window opens: a form shown modally (its Widget()),
// a message box (a QMessageBox) or a common dialog (QColorDialog, QFileDialog, QPrintDialog,
// QPageSetupDialog). It runs after the window is shown and before the modal loop starts, so a
// test or a scripted run can read the window and answer it (press a button, pick a file, set a
// modal result) without timers; a window it leaves open waits for the user.
#include <functional>

class QWidget;

using TModalHook = std::function<void(QWidget* window)>;

// Returns the hook installed before; an empty hook removes it.
TModalHook SetModalHook(TModalHook hook);
// Calls the installed hook, if any, inside the application's exception guard.
void RunModalHook(QWidget* window);
