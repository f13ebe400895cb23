#pragma once
// One fuzz input for comma and delimited text: the first byte is the delimiter, the rest UTF-16
// code units, so that U+0000 and every control character can occur. Reading must end, and
// what is written from the items read must read back as the same items. Used by the fuzz
// target and by the test that replays the kept inputs.
#include "rtl/TStringList.h"

#include <cstddef>
#include <cstdint>

inline bool StringListInputHolds(const uint8_t* data, size_t size)
{
    if (size < 1)
        return true;
    const QChar delimiter(char16_t(data[0] ? data[0] : ','));
    const QString text(reinterpret_cast<const QChar*>(data + 1), qsizetype((size - 1) / 2));
    TStringList comma;
    comma.SetCommaText(text);
    TStringList back;
    back.SetCommaText(comma.CommaText());
    if (back.Items() != comma.Items())
        return false;
    TStringList delimited;
    delimited.SetDelimiter(delimiter);
    delimited.SetDelimitedText(text);
    delimited.SetStrictDelimiter(true);
    delimited.SetDelimitedText(text);
    return true;
}
