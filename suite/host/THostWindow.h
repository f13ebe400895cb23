#pragma once
// The host menu's window: a title, and a work area that the module's window fills. The host
// finds the module's window by the handle a load returns, makes it a child of the work area,
// and tells the module every size the area takes (CambiarTamano with its height and width).
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TForm;
class TPanel;

class THostWindow {
public:
    // Called with the work area's height and width whenever they change while a module window
    // is placed.
    using SizeReport = std::function<void(std::int32_t alto, std::int32_t ancho)>;

    explicit THostWindow(SizeReport report);
    ~THostWindow();

    TForm* Form() const { return m_form.get(); }
    TPanel* WorkArea() const { return m_area; }
    // The module's window placed in the work area; nullptr when none is.
    TForm* ModuleWindow() const;

    void Show();
    // The work area's client size; the host window grows or shrinks around it.
    void SetWorkAreaSize(int width, int height);

    // Finds the window of handle (EHostError when no window has it), puts it in the work area,
    // reports the area's size and makes the window fill it.
    TForm* Place(std::uint32_t handle);
    // Forgets the placed window (it is the module's to free).
    void Clear();

private:
    void layout();

    SizeReport m_report;
    std::unique_ptr<TForm> m_form;
    TPanel* m_area = nullptr;
    struct Placed;
    std::unique_ptr<Placed> m_placed;
    int m_lastHeight = -1, m_lastWidth = -1;
};
