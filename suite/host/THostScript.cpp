/*
 * Turns script text into a list of checked steps. Each line is cut into words, the first word
 * picks a row in the table of steps, and the count of the words left must lie in that row's range.
 * What the words mean is not checked here, so a bad number or name shows up when the step runs. A
 * blank or comment line gives no step but still counts, which keeps Line equal to the line in the
 * script.
 */
#include "suite/host/THostScript.h"

#include "suite/host/HostErrors.h"

#include <map>

namespace {

struct TArity {
    int min, max;
};

// Every step and how many words it takes after its name.
const std::map<QString, TArity>& steps()
{
    static const std::map<QString, TArity> s{
        {QStringLiteral("load"), {0, 0}},         {QStringLiteral("unload"), {0, 0}},
        {QStringLiteral("resize"), {2, 2}},       {QStringLiteral("company"), {1, 1}},
        {QStringLiteral("qbe"), {3, 4}},          {QStringLiteral("sort"), {1, 2}},
        {QStringLiteral("qbe-clear"), {0, 0}},    {QStringLiteral("qbe-run"), {0, 0}},
        {QStringLiteral("press"), {1, 1}},        {QStringLiteral("answer"), {1, 1}},
        {QStringLiteral("maybe-answer"), {1, 1}},
        {QStringLiteral("choose"), {3, 3}},       {QStringLiteral("modal-screenshot"), {1, 1}},
        {QStringLiteral("pdf"), {1, 2}},          {QStringLiteral("screenshot"), {1, 2}},
        {QStringLiteral("expect"), {2, 3}},
    };
    return s;
}

QStringList words(const QString& line, int number)
{
    QStringList out;
    QString word;
    // any says that a word has begun, even one without characters, so "" yields an empty word:
    // expect Edit1 "" gives three words.
    bool quoted = false, any = false;
    for (const QChar c : line) {
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                word += c;
        } else if (c == QLatin1Char('"')) {
            // Quotes can open inside a word: a"b c"d becomes the one word ab cd.
            quoted = any = true;
        } else if (c == QLatin1Char('#')) {
            // The word before the # is still pending and is added after the loop.
            break;
        } else if (c.isSpace()) {
            if (any)
                out << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (quoted)
        throw EHostError(QStringLiteral("%1: a double quote is not closed").arg(number));
    if (any)
        out << word;
    return out;
}

} // namespace

std::vector<THostScriptStep> ParseHostScript(const QString& text)
{
    std::vector<THostScriptStep> out;
    // Lines that end in \r\n work too: the \r left over counts as a blank.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QStringList w = words(lines[i], number);
        if (w.isEmpty())
            continue;
        THostScriptStep s;
        s.Line = number;
        s.Text = lines[i].trimmed();
        s.Command = w.takeFirst().toLower();
        s.Args = w;
        const auto it = steps().find(s.Command);
        if (it == steps().end())
            throw EHostError(QStringLiteral("%1: unknown step \"%2\"").arg(number).arg(s.Command));
        if (s.Args.size() < it->second.min || s.Args.size() > it->second.max)
            throw EHostError(QStringLiteral("%1: %2 takes %3 word(s), not %4")
                                 .arg(number)
                                 .arg(s.Command)
                                 .arg(it->second.min == it->second.max ? QString::number(it->second.min)
                                                                       : QStringLiteral("%1 to %2").arg(it->second.min).arg(it->second.max))
                                 .arg(s.Args.size()));
        out.push_back(std::move(s));
    }
    return out;
}
