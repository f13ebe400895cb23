#pragma once
// The tokenizer of the load's eighth argument (the optional condition text).
#include "rtl/Exception.h"

#include <QString>

// The condition text is processed with 16-bit signed positions and counts.
constexpr qsizetype kMaxCondicion = 32767;

// Splits pStParametros in place into words: a new list becomes gLsParametros (the list of an
// earlier load is released here). Words are separated by blanks (code 32); a double quote where a
// word begins opens a group that runs to the next double quote and is one word, blanks kept
// (a quote that is never closed is dropped and the rest split into plain words); a quote inside
// a word is an ordinary character of it. Then every word whose upper-case form begins with
// "AND" leaves the list, and pStParametros keeps the first of them in the argument's order
// (empty when there is none). A text longer than kMaxCondicion raises EConvertError and
// changes nothing.
void SepararParametros(QString& pStParametros);
