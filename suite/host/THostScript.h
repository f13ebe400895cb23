#pragma once
// The host's script language (suite/host/README.md): one step per line, words separated by
// blanks, "double quotes" around a word with blanks, # starts a comment. Steps run in order,
// each logged; the first failing step ends the run with its line number.
#include <QString>
#include <QStringList>
#include <vector>

struct THostScriptStep {
    int Line = 0;
    QString Text;        // the line as written, for the log
    QString Command;     // lower case
    QStringList Args;
};

// Parses the whole text; EHostError "<line>: <why>" at the first malformed line (an unclosed
// quote, an unknown step, a wrong number of words).
std::vector<THostScriptStep> ParseHostScript(const QString& text);
