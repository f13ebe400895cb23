#pragma once
// The screen: the application-wide cursor, the numbered cursor table, the forms and which
// of them is active.
#include "vcl/ClassRegistry.h"
#include "vcl/Controls.h"
#include "vcl/TComponent.h"

#include <QCursor>
#include <cstdint>
#include <map>
#include <vector>

class TForm;
class TWinControl;
class TControl;

class TScreen : public TComponent {
    VELMOR_CLASS(TScreen, TComponent)
    explicit TScreen(TComponent* owner);
    ~TScreen() override;

    // Anything but crDefault overrides every window's cursor until set back to crDefault.
    TCursor Cursor() const { return m_cursor; }
    void SetCursor(TCursor cursor);
    // Positive numbers are the application's own cursors; a number never set gives the arrow.
    void SetCursors(int index, const QCursor& cursor);
    bool HasCursor(int index) const;
    QCursor Cursors(int index) const;

    // The form with the focus (the last one activated); nullptr when none is.
    TForm* ActiveForm() const;
    TWinControl* ActiveControl() const;
    int FormCount() const { return int(m_forms.size()); }
    TForm* Forms(int index) const;   // EListError outside the range
    // The control whose native window id (the 32-bit Handle) is handle; nullptr when none.
    TControl* FindControl(std::uint32_t handle) const;

    int Width() const;
    int Height() const;
    int PixelsPerInch() const { return 96; }

private:
    friend class TForm;
    void addForm(TForm* form);
    void removeForm(TForm* form);
    void formActivated(TForm* form);

    TCursor m_cursor = crDefault;
    std::map<int, QCursor> m_cursors;
    std::vector<TForm*> m_forms;
    TForm* m_activeForm = nullptr;
};

TScreen* Screen();
// The Qt cursor for a cursor number (the table's, or the platform's predefined shapes).
QCursor CursorToQCursor(TCursor cursor);
