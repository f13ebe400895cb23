#pragma once
// The prepared-page model both report engines produce: per page a compact display list of
// positioned text runs, lines, fills and images. Coordinates are the engines' units, 96 per
// inch, from the paper's top-left corner. Images are held once by the report (see
// TPreparedReport) and items refer to them by key; fonts by index into the report's table.
#include <QDataStream>
#include <QRgb>
#include <QString>
#include <vector>

struct PreparedFont {
    QString family;
    int pixelSize = 13;          // font height in pixels at 96 per inch
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const PreparedFont&, const PreparedFont&) = default;
};

enum class PreparedItemKind : quint8 { Text, Line, Fill, Image };

struct PreparedItem {
    PreparedItemKind kind = PreparedItemKind::Text;
    // Text: the run's line box; Line: from (x, y) to (x + w, y + h); Fill, Image: the area.
    float x = 0, y = 0, w = 0, h = 0;
    float baseline = 0;          // Text: distance from y to the baseline
    float penWidth = 0;          // Line
    QRgb color = 0xFF000000;     // Text, Line, Fill
    quint16 font = 0;            // Text
    QString text;                // Text: the run; Image: the image key
};

// What a printed band was to its report, whichever engine printed it.
enum class PreparedBandKind : quint8 { Other, Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter,
                                       PageFooter, Summary };

// Where a band landed on a page; the preview's outline and the tests read it.
struct PreparedBand {
    QString name;
    float top = 0;
    float height = 0;
    PreparedBandKind kind = PreparedBandKind::Other;
};

struct PreparedPage {
    float width = 816;           // Letter portrait
    float height = 1056;
    std::vector<PreparedItem> items;
    std::vector<PreparedBand> bands;

    // The text runs in reading order, grouped by line (runs that share a baseline).
    std::vector<std::vector<const PreparedItem*>> TextRows() const;
    // The page's text runs joined: runs on one line by blanks, lines by line feeds.
    QString PlainText() const;
};

QDataStream& operator<<(QDataStream& out, const PreparedFont& font);
QDataStream& operator>>(QDataStream& in, PreparedFont& font);
QDataStream& operator<<(QDataStream& out, const PreparedPage& page);
QDataStream& operator>>(QDataStream& in, PreparedPage& page);
