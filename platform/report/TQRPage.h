/*
 * Describes the sheet a layout prints on. Size, orientation and margins are plain stored values;
 * the pixel sizes are computed from size and orientation on each call, so they follow a change at
 * once.
 */
#pragma once
// A layout's paper: size, orientation and margins in millimetres.
#include "report/TfrxReportPage.h"
#include "vcl/TPersistent.h"

// The order is tied to the numbers in the name table used for registration.
enum class TQRPaperSize { Default, Letter, Legal, A4 };

class TQRPage : public TPersistent {
    VELMOR_CLASS(TQRPage, TPersistent)
    TQRPage() = default;

    TQRPaperSize PaperSize() const { return m_paperSize; }
    void SetPaperSize(TQRPaperSize s) { m_paperSize = s; }
    TPrinterOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TPrinterOrientation o) { m_orientation = o; }
    double LeftMargin() const { return m_left; }
    void SetLeftMargin(double v) { m_left = v; }
    double RightMargin() const { return m_right; }
    void SetRightMargin(double v) { m_right = v; }
    double TopMargin() const { return m_top; }
    void SetTopMargin(double v) { m_top = v; }
    double BottomMargin() const { return m_bottom; }
    void SetBottomMargin(double v) { m_bottom = v; }
    // Columns, ColumnSpace and Continuous have constant getters and no field behind them; their
    // setters only check the value.
    int Columns() const { return 1; }
    void SetColumns(int columns);
    double ColumnSpace() const { return 0; }
    void SetColumnSpace(double space);
    bool Continuous() const { return false; }
    void SetContinuous(bool v);

    // The paper in layout pixels as it prints (orientation applied).
    double WidthPixels() const;
    double HeightPixels() const;

private:
    TQRPaperSize m_paperSize = TQRPaperSize::Letter;
    TPrinterOrientation m_orientation = TPrinterOrientation::poPortrait;
    // Kept in millimetres and stored unchecked, while WidthPixels and HeightPixels are in layout
    // pixels: convert before combining them.
    double m_left = 10, m_right = 10, m_top = 10, m_bottom = 10;
};
