#pragma once
// A control's font. Sizes are in points at 96 pixels per inch; Height is the platform's pixel
// form of the same value (negative: character height; positive: cell height).
#include "vcl/Graphics.h"
#include "vcl/TPersistent.h"

#include <QFont>
#include <QString>
#include <functional>

enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
using TFontStyles = unsigned;   // a set of TFontStyle

class TFont : public TPersistent {
    VELMOR_CLASS(TFont, TPersistent)
    TFont();

    const QString& Name() const { return m_name; }
    void SetName(const QString& name);
    int Size() const;
    void SetSize(int points);
    int Height() const { return m_height; }
    void SetHeight(int pixels);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // Copies every value and tells OnChange once.
    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

    // The Qt font with the pixel size the platform would draw.
    QFont ToQFont() const;

    // Told after every change; the control that holds the font sets it.
    std::function<void()> OnChange;

private:
    void changed();

    QString m_name = QStringLiteral("Tahoma");
    int m_height = -11;   // 8 points
    TFontStyles m_style = 0;
    TColor m_color = clWindowText;
};
