#pragma once
// The window a long preparation shows: the report's caption, the number of pages prepared so
// far and a Cancelar button. It appears only when the work outlasts half a second, as the
// export's progress window does, and keeps the user interface answering between pages.
#include <QString>
#include <memory>

class QProgressDialog;

class TfrxProgressWindow {
public:
    explicit TfrxProgressWindow(const QString& caption);
    ~TfrxProgressWindow();
    TfrxProgressWindow(const TfrxProgressWindow&) = delete;
    TfrxProgressWindow& operator=(const TfrxProgressWindow&) = delete;

    // Shows the page count; false once the user pressed Cancelar.
    bool Step(int pages);
    QString LabelText() const;
    // What the Cancelar button does.
    void Cancel();
    QProgressDialog* Dialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
