#pragma once
// The data grid with row colours: even rows (the first, third ...) in ColorFilaA, odd rows in
// ColorFilaB, the focused cell in ColorFoco. The three properties are the colours it paints,
// always: switching the colouring off sets the rows to the grid's own Color and the focus to
// the selection colour, and that is what they then read.
#include "data/TDBGrid.h"

#include <functional>

class TColumn;
class Variant;

// Title click: the column whose heading was clicked (nullptr for a default column).
using TDBGridClickEvent = std::function<void(TColumn* Column)>;

// Options beyond the data grid's, same set and numbering as the platform's.
constexpr TDBGridOptions dgTitleClick = 1u << 13;
constexpr TDBGridOptions dgTitleHotTrack = 1u << 14;

class TVelmorDBgrid : public TDBGrid {
    VELMOR_CLASS(TVelmorDBgrid, TDBGrid)
    explicit TVelmorDBgrid(TComponent* owner);
    ~TVelmorDBgrid() override;

    static constexpr TColor DefaultColorFilaA = clWhite;
    static constexpr TColor DefaultColorFilaB = TColor(0x00F0F0F0);   // light grey
    static constexpr TColor DefaultColorFoco = clHighlight;

    TColor ColorFilaA() const { return m_filaA; }
    void SetColorFilaA(TColor c);
    TColor ColorFilaB() const { return m_filaB; }
    void SetColorFilaB(TColor c);
    TColor ColorFoco() const { return m_foco; }
    void SetColorFoco(TColor c);
    bool ColoresActivos() const { return m_activos; }

    // kind "F" focus, "A" rows A, "B" rows B, "G" all three. A null colour gives the kind its
    // default; switchOff turns the row colouring off whatever the kind. An unknown kind or a
    // colour that is not an integer raises EConvertError and changes nothing.
    void EstablecerColores(bool switchOff, const QString& kind, const Variant& color);

    // The data grid's options plus dgTitleClick and dgTitleHotTrack.
    TDBGridOptions OptionsEx() const;
    void SetOptionsEx(TDBGridOptions options);

    TDBGridClickEvent OnTitleClick;

    // The colour a cell is painted with (row 0-based in the dataset's current order).
    TColor CellColor(int row, int column) const;

private:
    void changed();
    void titleClicked(int section);

    TColor m_filaA = DefaultColorFilaA;
    TColor m_filaB = DefaultColorFilaB;
    TColor m_foco = DefaultColorFoco;
    bool m_activos = true;
    TDBGridOptions m_extraOptions = 0;
};
