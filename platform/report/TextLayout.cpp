/*
 * Turns a text, a font and a box into positioned runs, each with its size, ascent and font.
 * LayoutText first tries layoutFitting, a short way for one line of one style; what that refuses
 * goes to wrapLines, which cuts the text into pieces and words and fills lines with them. The
 * lines are then trimmed, clipped if asked and measured, and only when the total height is known
 * does placeLine give them positions. Both ways must give the same result for the same text, so a
 * change to trimming, alignment or heights belongs in both.
 */
#include "report/TextLayout_p.h"

#include "report/FontAdvances_p.h"

#include <algorithm>

namespace report_detail {

namespace {

// Either a stretch of text in one font or, with lineBreak set, the end of a line with no text.
struct Piece {
    QString text;
    PreparedFont font;
    bool lineBreak = false;
};

const FontAdvances& metricsOf(const PreparedFont& f)
{
    return FontAdvances::Of(f);
}

QString decodeEntities(const QString& s)
{
    if (!s.contains(QLatin1Char('&')))
        return s;
    QString out = s;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // The no-break space is not the blank that words() and the trimming look for, so lines neither
    // break at it nor lose it.
    out.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand comes last; decoded first, it could form a new entity with the letters after
    // it, and text meant to show an entity would be decoded twice.
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

// Splits text into pieces of one style; CR LF, LF and <br> end a line.
std::vector<Piece> pieces(const QString& text, const PreparedFont& base, bool html)
{
    std::vector<Piece> out;
    // Most memos hold one plain line: one piece, no copy character by character.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))
        && (!html || (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&'))))) {
        if (!text.isEmpty())
            out.push_back({text, base, false});
        return out;
    }
    PreparedFont font = base;
    QString current;
    // Entities are decoded here, after the scan has found the tags, so an encoded less-than sign
    // cannot open one.
    auto flush = [&] {
        if (!current.isEmpty()) {
            out.push_back({html ? decodeEntities(current) : current, font, false});
            current.clear();
        }
    };
    // Counters rather than flags, so nested tags work: after two opening b tags and one closing,
    // the text is still bold. A stray closing tag stops at 0, and a style of the base font cannot
    // be switched off.
    int bold = 0, italic = 0, underline = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Dropped, so that CR LF ends one line and not two.
        if (c == QLatin1Char('\r')) {
            continue;
        }
        if (c == QLatin1Char('\n')) {
            flush();
            out.push_back({QString(), font, true});
            continue;
        }
        if (html && c == QLatin1Char('<')) {
            const int close = text.indexOf(QLatin1Char('>'), i);
            // A less-than sign that is never closed is ordinary text.
            if (close > i) {
                const QString tag = text.mid(i + 1, close - i - 1).trimmed().toLower();
                bool known = true;
                // The text so far must leave with the old font before the tag changes it.
                flush();
                if (tag == QLatin1String("b")) ++bold;
                else if (tag == QLatin1String("/b")) bold = std::max(0, bold - 1);
                else if (tag == QLatin1String("i")) ++italic;
                else if (tag == QLatin1String("/i")) italic = std::max(0, italic - 1);
                else if (tag == QLatin1String("u")) ++underline;
                else if (tag == QLatin1String("/u")) underline = std::max(0, underline - 1);
                else if (tag == QLatin1String("br") || tag == QLatin1String("br/"))
                    out.push_back({QString(), font, true});
                else
                    known = false;
                // An unknown tag is not skipped: its less-than sign falls through to the text, and
                // the rest follows character by character.
                if (known) {
                    font.bold = base.bold || bold > 0;
                    font.italic = base.italic || italic > 0;
                    font.underline = base.underline || underline > 0;
                    i = close;
                    continue;
                }
            }
        }
        current += c;
    }
    flush();
    return out;
}

// The width is the advance of the text in the font, so whoever changes the text must measure it
// again.
struct Segment {
    QString text;
    PreparedFont font;
    float width = 0;
};

struct Line {
    std::vector<Segment> segments;
    float width = 0;
    bool wrapped = false;   // the paragraph goes on in the next line (justified lines fill the box)
};

void appendTo(Line& line, const QString& text, const PreparedFont& font)
{
    if (text.isEmpty())
        return;
    const float w = float(metricsOf(font).Advance(text));
    if (!line.segments.empty() && line.segments.back().font == font) {
        Segment& last = line.segments.back();
        // The joined text is measured as a whole, as its advance need not be the sum of its parts.
        last.text += text;
        last.width = float(metricsOf(font).Advance(last.text));
    } else {
        line.segments.push_back({text, font, w});
    }
    line.width = 0;
    for (const Segment& s : line.segments)
        line.width += s.width;
}

// Blanks kept by words() would otherwise count in the line's width and shift right-aligned and
// centred text. A segment of blanks alone is removed and the one before it is trimmed in turn.
void trimTrailingBlanks(Line& line)
{
    while (!line.segments.empty()) {
        Segment& s = line.segments.back();
        int n = s.text.size();
        while (n > 0 && s.text[n - 1] == QLatin1Char(' '))
            --n;
        if (n == 0) {
            line.segments.pop_back();
            continue;
        }
        if (n != s.text.size()) {
            s.text.truncate(n);
            s.width = float(metricsOf(s.font).Advance(s.text));
        }
        break;
    }
    line.width = 0;
    for (const Segment& s : line.segments)
        line.width += s.width;
}

// Words keep their trailing blanks, so a line can break after them.
std::vector<QString> words(const QString& text)
{
    // For example "a  b c" gives "a  ", "b " and "c": a run of blanks stays with the word before
    // it, and the words put together are the text again.
    std::vector<QString> out;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') && (i + 1 == text.size() || text[i + 1] != QLatin1Char(' '))) {
            out.push_back(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        out.push_back(start == 0 ? text : text.mid(start));
    return out;
}

// A memo never paints outside its box: a line wider than the box (no word wrap) loses the
// characters that do not fit, at the end, or at the start when it is right-aligned.
void clipToWidth(Line& line, float avail, bool keepEnd)
{
    // The margin of 0.01 absorbs float rounding, so a line exactly as wide as the box keeps its
    // last character.
    if (line.width <= avail + 0.01f)
        return;
    std::vector<Segment> kept;
    float used = 0;
    // Takes a segment whole or cut to the room left, and tells whether any room remains. With 100
    // available, segments of 60 and 70 keep all of the first and at most 40 of the second.
    const auto take = [&](Segment s) {
        const FontAdvances& fm = metricsOf(s.font);
        if (used + s.width > avail + 0.01f) {
            int n = s.text.size();
            while (n > 0 && used + fm.Advance(keepEnd ? s.text.right(n) : s.text.left(n)) > avail + 0.01f)
                --n;
            s.text = keepEnd ? s.text.right(n) : s.text.left(n);
            s.width = float(fm.Advance(s.text));
        }
        used += s.width;
        if (!s.text.isEmpty())
            kept.push_back(std::move(s));
        return used < avail;
    };
    // To keep the end, segments are taken from the last one backwards, then put back in reading
    // order.
    if (keepEnd) {
        for (auto it = line.segments.rbegin(); it != line.segments.rend() && take(*it); ++it) {
        }
        std::reverse(kept.begin(), kept.end());
    } else {
        for (const Segment& seg : line.segments)
            if (!take(seg))
                break;
    }
    line.segments = std::move(kept);
    line.width = used;
}

int blanksIn(const Line& line)
{
    int n = 0;
    for (const Segment& s : line.segments)
        n += int(s.text.count(QLatin1Char(' ')));
    return n;
}

} // namespace

namespace {

// Must refuse every character at which pieces() would split or decode, or the short way would
// print it as it is.
bool plain(const QString& text, bool html)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r' || (html && (u == '<' || u == '&')))
            return false;
    }
    return true;
}

// One line of one style that fits: what the general layout below gives for it, without
// splitting it into words (its width is the sum of theirs, so no word would have wrapped).
bool layoutFitting(const QString& text, const FontAdvances& fm, const TextLayoutOptions& o, float avail,
                   TextBox& box)
{
    // Sums(text) must hold: only then does the whole text measure the same as its words added up,
    // as the general way does it.
    if (!plain(text, o.html) || !fm.Sums(text))
        return false;
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    const QStringView shown = QStringView(text).left(n);
    const float width = float(fm.Advance(shown));
    if (width > avail + 0.01f)
        return false;
    const float height = float(fm.Height()), ascent = float(fm.Ascent());
    box.textHeight = height + 2 * o.gapY;
    float y = o.gapY;
    if (o.height > 0 && o.vAlign != VAlign::Top) {
        const float free = o.height - box.textHeight;
        y += o.vAlign == VAlign::Center ? free / 2 : free;
    }
    // Empty or blank text still has the height of one line, but no run.
    if (n == 0)
        return true;
    float x = o.gapX;
    if (o.hAlign == HAlign::Right)
        x = o.width - o.gapX - width;
    else if (o.hAlign == HAlign::Center)
        x = (o.width - width) / 2;
    box.runs.push_back({x, y, width, height, ascent, fm.Font(), n == text.size() ? text : text.left(n)});
    return true;
}

// A word onto the last line, or onto a new one where it would pass the box's width; a word
// wider than the box breaks between characters.
void appendWord(std::vector<Line>& lines, const QString& word, const PreparedFont& font, const FontAdvances& fm,
                float avail)
{
    Line& line = lines.back();
    QString trimmed = word;
    while (trimmed.endsWith(QLatin1Char(' ')))
        trimmed.chop(1);
    // Measured without its trailing blanks, which may hang over the edge; they are trimmed if the
    // line ends there.
    const float need = float(fm.Advance(trimmed));
    if (line.width + need <= avail + 0.01f || line.segments.empty()) {
        if (line.segments.empty() && need > avail) {
            QString rest = word;
            while (!rest.isEmpty()) {
                // At least one character is taken each time, so the loop ends even in a box
                // narrower than a character. With characters 10 wide and 25 available, "abcde"
                // becomes "ab", "cd" and "e", and the last line stays open for the next word.
                int n = 1;
                while (n < rest.size() && fm.Advance(rest.left(n + 1)) <= avail)
                    ++n;
                appendTo(lines.back(), rest.left(n), font);
                rest = rest.mid(n);
                if (!rest.isEmpty()) {
                    lines.back().wrapped = true;
                    lines.emplace_back();
                }
            }
        } else {
            appendTo(line, word, font);
        }
    } else {
        trimTrailingBlanks(line);
        line.wrapped = true;
        // Adding a line may move the others in memory, so the reference named line must not be
        // used after this.
        lines.emplace_back();
        appendTo(lines.back(), word, font);
    }
}

// The text's pieces as lines: at its line breaks and, wrapping, where words pass the width.
std::vector<Line> wrapLines(const QString& text, const PreparedFont& font, const TextLayoutOptions& o, float avail)
{
    // Starting with one line keeps lines.back() valid and gives empty text the height of a line.
    std::vector<Line> lines(1);
    for (const Piece& piece : pieces(text, font, o.html)) {
        if (piece.lineBreak) {
            // The line ended here keeps wrapped false, so a paragraph's last line is not stretched
            // when justified.
            lines.emplace_back();
            continue;
        }
        if (!o.wordWrap) {
            appendTo(lines.back(), piece.text, piece.font);
            continue;
        }
        const FontAdvances& fm = metricsOf(piece.font);
        for (const QString& word : words(piece.text))
            appendWord(lines, word, piece.font, fm, avail);
    }
    return lines;
}

// One line's runs from x on; justified, the room left on a wrapped line goes to its blanks.
void placeLine(const Line& line, float x, float y, float height, float ascent, const TextLayoutOptions& o,
               float avail, TextBox& box)
{
    const int blanks = o.hAlign == HAlign::Block && line.wrapped ? blanksIn(line) : 0;
    if (blanks > 0) {
        const float extra = std::max(0.0f, avail - line.width) / float(blanks);
        for (const Segment& s : line.segments) {
            const FontAdvances& fm = metricsOf(s.font);
            // Each word becomes a run of its own, because the added room lies between runs; a word
            // with two trailing blanks pushes the next one by twice the extra.
            for (const QString& word : words(s.text)) {
                const float w = float(fm.Advance(word));
                box.runs.push_back({x, y, w, height, ascent, s.font, word});
                x += w + extra * float(word.count(QLatin1Char(' ')));
            }
        }
    } else {
        for (const Segment& s : line.segments) {
            box.runs.push_back({x, y, s.width, height, ascent, s.font, s.text});
            x += s.width;
        }
    }
}

} // namespace

TextBox LayoutText(const QString& text, const PreparedFont& font, const TextLayoutOptions& o)
{
    // Side gaps wider than the box would leave nothing or less; 1 is the least width to lay out
    // in.
    const float avail = std::max(1.0f, o.width - 2 * o.gapX);
    {
        TextBox box;
        if (layoutFitting(text, metricsOf(font), o, avail, box))
            return box;
    }
    std::vector<Line> lines = wrapLines(text, font, o, avail);

    TextBox box;
    const FontAdvances& baseMetrics = metricsOf(font);
    std::vector<float> heights, ascents;
    float total = 0;
    for (Line& line : lines) {
        // Trimming comes before clipping and placing, since both work from the line's width.
        trimTrailingBlanks(line);
        if (o.clip)
            clipToWidth(line, avail, o.hAlign == HAlign::Right);
        // Starting from the base font gives an empty line its height. The largest ascent on the
        // line is passed to all its runs, so mixed fonts share one baseline.
        float ascent = float(baseMetrics.Ascent()), height = float(baseMetrics.Height());
        for (const Segment& s : line.segments) {
            ascent = std::max(ascent, float(metricsOf(s.font).Ascent()));
            height = std::max(height, float(metricsOf(s.font).Height()));
        }
        heights.push_back(height);
        ascents.push_back(ascent);
        total += height;
    }
    box.textHeight = total + 2 * o.gapY;

    float y = o.gapY;
    // Without a given height the text starts at the top gap. Text taller than the box makes free
    // negative: a height of 20 and a text of 30 start 5 higher when centred, 10 higher at the
    // bottom.
    if (o.height > 0 && o.vAlign != VAlign::Top) {
        const float free = o.height - box.textHeight;
        y += o.vAlign == VAlign::Center ? free / 2 : free;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float x = o.gapX;
        if (o.hAlign == HAlign::Right)
            x = o.width - o.gapX - line.width;
        else if (o.hAlign == HAlign::Center)
            x = (o.width - line.width) / 2;
        placeLine(line, x, y, heights[i], ascents[i], o, avail, box);
        y += heights[i];
    }
    return box;
}

} // namespace report_detail
