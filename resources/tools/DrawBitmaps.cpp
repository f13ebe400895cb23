// Draws the module's bitmaps with QPainter and writes them as PNG files:
//     velmor-draw-bitmaps <folder>            writes every bitmap into <folder>
//     velmor-draw-bitmaps --picture <file>    prints a resource's `Picture.Data = { … }` for it
// Glyphs are strips of two 22 × 22 images, up and disabled, for buttons of 28 × 28 with
// NumGlyphs = 2. The banner fills the 185 × 63 logo panel of the report windows inside its
// 2-pixel bevel. Drawing is deterministic (no text in the glyphs), so a rerun gives the same files.
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Side of one glyph image in pixels; the drawing functions place their shapes by fixed coordinates
// for this size, so changing it alone does not scale them.
constexpr int kCell = 22;

// Replaces the pen and leaves the brush alone, so callers may set the two in either order. Both
// stay in force for later shapes until changed.
void outline(QPainter& p, const QColor& c, qreal width = 1.0)
{
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
}

// A yellow note with a folded corner and three written lines.
void drawNote(QPainter& p, bool withNotes)
{
    // Half coordinates put a one-pixel line on whole pixels: an edge at x = 3.5 covers the column
    // from 3 to 4 and stays sharp under antialiasing.
    QPainterPath sheet;
    sheet.moveTo(3.5, 2.5);
    sheet.lineTo(15.5, 2.5);
    sheet.lineTo(19.5, 6.5);
    sheet.lineTo(19.5, 19.5);
    sheet.lineTo(3.5, 19.5);
    sheet.closeSubpath();
    p.setBrush(withNotes ? QColor(255, 224, 80) : QColor(255, 244, 170));
    outline(p, QColor(150, 120, 20));
    p.drawPath(sheet);
    // The fold is left open: filling closes it by itself, while the pen draws just the two inner
    // edges.
    QPainterPath fold;
    fold.moveTo(15.5, 2.5);
    fold.lineTo(15.5, 6.5);
    fold.lineTo(19.5, 6.5);
    p.setBrush(QColor(230, 200, 90));
    p.drawPath(fold);
    outline(p, withNotes ? QColor(40, 40, 120) : QColor(190, 170, 110));
    // The lines lie at 9.5, 12.5 and 15.5; the last stops at x = 12 instead of 17, like the end of
    // a paragraph.
    for (int y : {9, 12, 15})
        p.drawLine(QPointF(6, y + 0.5), QPointF(y == 15 ? 12 : 17, y + 0.5));
    if (withNotes) {
        // A red mark: the window has notes.
        p.setBrush(QColor(210, 30, 30));
        outline(p, QColor(120, 0, 0));
        p.drawEllipse(QPointF(16, 16), 4, 4);
        outline(p, Qt::white, 1.4);
        // Stroke and point form an exclamation mark. The round cap turns the point into a dot as
        // wide as the pen, 1.4.
        p.drawLine(QPointF(16, 13.8), QPointF(16, 16.4));
        p.drawPoint(QPointF(16, 18.3));
    }
}

// A text field with the ellipsis button that opens the server's look-up.
void drawField(QPainter& p)
{
    p.setBrush(Qt::white);
    outline(p, QColor(70, 90, 130));
    p.drawRect(QRectF(1.5, 6.5, 13, 9));
    outline(p, QColor(20, 20, 20));
    p.drawLine(QPointF(4, 11), QPointF(10, 11));
    p.setBrush(QColor(212, 208, 200));
    outline(p, QColor(90, 90, 90));
    // The button starts at x = 14.5, where the field ends, so the two share one border.
    p.drawRect(QRectF(14.5, 6.5, 6, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Spaced 1.7 apart around 17.5, the middle of the button.
    for (qreal x : {15.8, 17.5, 19.2})
        p.drawEllipse(QPointF(x, 12.5), 0.7, 0.7);
}

// A calendar leaf: red header with its rings, a grid of days, one marked.
void drawDate(QPainter& p)
{
    p.setBrush(Qt::white);
    outline(p, QColor(90, 90, 90));
    p.drawRect(QRectF(2.5, 4.5, 17, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    // The frame's one-pixel pen reaches inward to 3 and 19, so the header spans exactly that width
    // and leaves the border visible.
    p.drawRect(QRectF(3, 5, 16, 4));
    outline(p, QColor(60, 60, 60), 1.2);
    // The rings come after the header so that they lie on top of it.
    p.drawLine(QPointF(7, 2.5), QPointF(7, 6.5));
    p.drawLine(QPointF(15, 2.5), QPointF(15, 6.5));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const bool today = row == 1 && col == 2;
            p.setBrush(today ? QColor(200, 40, 40) : QColor(120, 120, 140));
            // Cells step by 3.7 across and 2.9 down. The marked one, row 1 and column 2, starts at
            // 11.9, 13.4; the last column ends at 17.8, inside the frame.
            p.drawRect(QRectF(4.5 + col * 3.7, 10.5 + row * 2.9, 2.2, 1.8));
        }
}

// A magnifying glass over a small table: the server query.
void drawQuery(QPainter& p)
{
    p.setBrush(Qt::white);
    outline(p, QColor(90, 90, 110));
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 100, 170));
    p.drawRect(QRectF(2, 2, 12, 3));
    outline(p, QColor(170, 170, 190));
    for (qreal y : {7.5, 10.5})
        p.drawLine(QPointF(2, y), QPointF(14, y));
    p.drawLine(QPointF(7.5, 5), QPointF(7.5, 13));
    // The lens is partly transparent (alpha 200), so the table drawn before it shows through.
    p.setBrush(QColor(200, 230, 255, 200));
    outline(p, QColor(40, 40, 40), 1.6);
    p.drawEllipse(QPointF(13.5, 13.5), 4.2, 4.2);
    outline(p, QColor(110, 70, 30), 2.6);
    // The handle starts just outside the lens: a radius of 4.2 along the diagonal reaches about
    // 16.5 from the centre at 13.5.
    p.drawLine(QPointF(16.6, 16.6), QPointF(20.2, 20.2));
}

// A globe with a map pin: country, department and town.
void drawDivision(QPainter& p)
{
    // The gradient's centre lies up and left of the globe's centre at 10, 12, which gives a
    // highlight on that side. Beyond its radius the last colour goes on.
    QRadialGradient sea(QPointF(8, 8), 10);
    sea.setColorAt(0, QColor(140, 200, 255));
    sea.setColorAt(1, QColor(30, 90, 180));
    p.setBrush(sea);
    outline(p, QColor(20, 50, 110));
    p.drawEllipse(QPointF(10, 12), 8, 8);
    QPainterPath land;
    land.moveTo(6, 7);
    land.cubicTo(9, 6, 10, 9, 8, 11);
    land.cubicTo(7, 13, 9, 15, 8, 18);
    land.cubicTo(5, 16, 4, 12, 4.5, 9.5);
    land.closeSubpath();
    // A second land mass in the same path. Its last curve returns to 12, 9, so it needs no closing
    // call.
    land.moveTo(12, 9);
    land.cubicTo(15, 8, 17, 11, 16, 14);
    land.cubicTo(14, 14, 13, 12, 12, 9);
    p.setBrush(QColor(80, 170, 70));
    outline(p, QColor(40, 110, 40), 0.8);
    p.drawPath(land);
    QPainterPath pin;
    pin.moveTo(16, 11);
    // Both curves meet at 16, 11, the tip of the pin, which lies over the globe.
    pin.cubicTo(12, 6, 13, 1.5, 16, 1.5);
    pin.cubicTo(19, 1.5, 20, 6, 16, 11);
    p.setBrush(QColor(220, 40, 40));
    outline(p, QColor(120, 0, 0));
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 4.7), 1.3, 1.3);
}

// A clock face at ten past ten.
void drawTime(QPainter& p)
{
    p.setBrush(Qt::white);
    outline(p, QColor(40, 70, 130), 1.6);
    p.drawEllipse(QPointF(11, 11), 8.5, 8.5);
    outline(p, QColor(100, 100, 100));
    for (int h = 0; h < 12; ++h) {
        // Saving and restoring keeps the turns from adding up: each tick is rotated from the
        // upright position, so h = 3 gives 90 degrees.
        p.save();
        p.translate(11, 11);
        p.rotate(h * 30);
        // Every third tick is 1.8 long, the others 0.8.
        p.drawLine(QPointF(0, -7.2), QPointF(0, h % 3 == 0 ? -5.4 : -6.4));
        p.restore();
    }
    outline(p, QColor(20, 20, 20), 1.6);
    p.drawLine(QPointF(11, 11), QPointF(7.2, 8.4));
    outline(p, QColor(20, 20, 20), 1.2);
    p.drawLine(QPointF(11, 11), QPointF(15.2, 6.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    // Drawn last, the hub covers the joint of the two hands.
    p.drawEllipse(QPointF(11, 11), 1.2, 1.2);
}

// A funnel over the rows it narrows: query by example.
void drawQbe(QPainter& p)
{
    outline(p, QColor(150, 150, 170));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 12.5, 19, 8));
    for (qreal y : {15.5, 18.0})
        p.drawLine(QPointF(2, y), QPointF(20, y));
    QPainterPath funnel;
    funnel.moveTo(2.5, 1.5);
    funnel.lineTo(19.5, 1.5);
    funnel.lineTo(13, 9);
    funnel.lineTo(13, 16);
    funnel.lineTo(9, 18);
    funnel.lineTo(9, 9);
    funnel.closeSubpath();
    // The gradient is laid over the whole cell, not the funnel, so the shape shows the part
    // between 2.5 and 19.5.
    QLinearGradient g(0, 0, 22, 0);
    g.setColorAt(0, QColor(255, 190, 60));
    g.setColorAt(1, QColor(220, 120, 20));
    p.setBrush(g);
    outline(p, QColor(130, 70, 0));
    p.drawPath(funnel);
}

// Three steps of a hierarchy: levels.
void drawLevels(QPainter& p)
{
    const QColor colours[] = {QColor(60, 110, 190), QColor(70, 160, 90), QColor(230, 160, 40)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        outline(p, colours[i].darker(160));
        // Top and height change together, so all bars stand on y = 19.5: the tops are 14.5, 9.5
        // and 4.5, the heights 5, 10 and 15.
        p.drawRect(QRectF(2.5 + i * 6, 14.5 - i * 5, 5, 5 + i * 5));
    }
    outline(p, QColor(40, 40, 40), 1.2);
    p.drawLine(QPointF(1.5, 20.5), QPointF(20.5, 20.5));
}

// Delphi's disabled look: the shape in one flat grey, keeping its coverage.
QImage disabledOf(const QImage& up)
{
    // This format keeps colour and alpha apart, so the grey can be replaced without scaling it by
    // the coverage. Writing through scanLine detaches the copy, and the caller's image stays as it
    // was.
    QImage out = up.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            // Squeezes brightness into a narrow band: black becomes 128 and white 191, so inner
            // shapes stay faintly visible.
            const int shade = 128 + qGray(line[x]) / 4;
            line[x] = qRgba(shade, shade, shade, alpha);
        }
    }
    return out;
}

QImage glyph(const std::function<void(QPainter&)>& draw)
{
    QImage up(kCell, kCell, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before antialiased edges blend into
    // it.
    up.fill(Qt::transparent);
    {
        // The block ends the painter before the finished image is read for both halves of the
        // strip.
        QPainter p(&up);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    QImage strip(kCell * 2, kCell, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.drawImage(0, 0, up);
    // The disabled image starts at x = 22, right after the up image, in a strip 44 wide.
    p.drawImage(kCell, 0, disabledOf(up));
    return strip;
}

// The suite's banner: its name on a blue gradient with a thin gold rule.
QImage banner()
{
    // The panel's 185 × 63 less 2 pixels on each side. The gradient fills every pixel, so no
    // clearing is needed.
    QImage img(181, 59, QImage::Format_ARGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 181, 59);
    g.setColorAt(0, QColor(12, 40, 100));
    g.setColorAt(1, QColor(40, 100, 180));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(230, 190, 70), 1.5));
    // The rule runs in the gap between the name's box, which ends at 40, and the second line's
    // box, which starts at 42.
    p.drawLine(QPointF(12, 40.5), QPointF(169, 40.5));
    QFont name(QStringLiteral("Liberation Serif"));
    // Pixel sizes keep the text independent of the screen's resolution; the typeface still comes
    // from the fonts of the host.
    name.setPixelSize(28);
    name.setBold(true);
    name.setItalic(true);
    p.setFont(name);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 2, 181, 38), Qt::AlignCenter, QStringLiteral("VelmoR"));
    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(10);
    p.setFont(line);
    p.setPen(QColor(220, 230, 245));
    p.drawText(QRect(0, 42, 181, 15), Qt::AlignCenter, QStringLiteral("Recursos Humanos y Nómina"));
    return img;
}

// The name becomes the file name without its extension; the function draws only when writeAll
// reaches the entry.
struct Drawing {
    const char* name;
    std::function<QImage()> make;
};

int writeAll(const QString& folder)
{
    const std::vector<Drawing> drawings = {
        {"NOTAS", [] { return glyph([](QPainter& p) { drawNote(p, false); }); }},
        {"NOTASB", [] { return glyph([](QPainter& p) { drawNote(p, true); }); }},
        {"VPFIELD", [] { return glyph(drawField); }},
        {"FECHA", [] { return glyph(drawDate); }},
        {"VPQUERY", [] { return glyph(drawQuery); }},
        {"VSDIVPOL", [] { return glyph(drawDivision); }},
        {"VSHORA", [] { return glyph(drawTime); }},
        {"QBE", [] { return glyph(drawQbe); }},
        {"VNIVEL", [] { return glyph(drawLevels); }},
        {"VELMOR", banner},
    };
    QDir().mkpath(folder);
    for (const Drawing& d : drawings) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(d.name) + QStringLiteral(".png"));
        // The first failure ends the run with 1, and the files written before it stay.
        if (!d.make().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}

// `Picture.Data = { … }` of a TImage for the PNG file: its class name, then its bytes.
int printPictureData(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 1;
    }
    QByteArray data;
    // The length of the class name that follows, nine characters, as a Delphi short string begins;
    // another name needs another number.
    data.append(char(9));
    data.append("TPngImage");
    data.append(in.readAll());
    const QByteArray hex = data.toHex().toUpper();
    QTextStream out(stdout);
    out << "Picture.Data = {";
    // 64 digits are 32 bytes a row, and mid returns a shorter last row. The first row holds the 10
    // bytes of the name and 22 of the file.
    for (qsizetype i = 0; i < hex.size(); i += 64)
        out << "\n  " << hex.mid(i, 64);
    out << "}\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is built, so this must come first.
    // It lets the tool run without a display, and a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--picture"))
        return printPictureData(args[1]);
    // A lone argument with a dash is refused, so --picture without a file prints the usage instead
    // of creating a folder of that name.
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-')))
        return writeAll(args[0]);
    std::fprintf(stderr, "usage: velmor-draw-bitmaps <folder> | --picture <file.png>\n");
    // 2 marks a wrong call, 1 a file that could not be read or written.
    return 2;
}
