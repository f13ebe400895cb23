#pragma once
// A page of a template: paper and margins (millimetres) and the bands on it.
#include "report/TfrxComponent.h"
#include "vcl/TPrinter.h"   // TPrinterOrientation, one type for printers and pages


class TfrxReportPage : public TfrxComponent {
    VELMOR_CLASS(TfrxReportPage, TfrxComponent)
    explicit TfrxReportPage(TComponent* owner);
    ~TfrxReportPage() override;

    TfrxReport* Report() const override { return m_report; }
    void SetReport(TfrxReport* report);
    void SetParentComponent(TComponent* parent) override;
    TComponent* GetParentComponent() const override;

    // Paper of the portrait form; Orientation turns it.
    double PaperWidth() const { return m_paperWidth; }
    void SetPaperWidth(double mm) { m_paperWidth = mm; }
    double PaperHeight() const { return m_paperHeight; }
    void SetPaperHeight(double mm) { m_paperHeight = mm; }
    // The platform's paper numbers: 1 Letter, 9 A4, 5 Legal; 256 custom (the sizes above).
    int PaperSize() const { return m_paperSize; }
    void SetPaperSize(int size);
    TPrinterOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TPrinterOrientation o) { m_orientation = o; }
    double LeftMargin() const { return m_left; }
    void SetLeftMargin(double mm) { m_left = mm; }
    double RightMargin() const { return m_right; }
    void SetRightMargin(double mm) { m_right = mm; }
    double TopMargin() const { return m_top; }
    void SetTopMargin(double mm) { m_top = mm; }
    double BottomMargin() const { return m_bottom; }
    void SetBottomMargin(double mm) { m_bottom = mm; }

    // The paper in engine units as it prints (orientation applied).
    double PageWidthUnits() const;
    double PageHeightUnits() const;

private:
    TfrxReport* m_report = nullptr;
    double m_paperWidth = 215.9, m_paperHeight = 279.4;
    int m_paperSize = 1;
    TPrinterOrientation m_orientation = TPrinterOrientation::poPortrait;
    double m_left = 10, m_right = 10, m_top = 10, m_bottom = 10;
};

constexpr double kUnitsPerMm = 96.0 / 25.4;
