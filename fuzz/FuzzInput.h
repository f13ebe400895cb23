#pragma once
// What every fuzz target shares: the input as text in both ways a caller may hand it to us,
// and the one rule of the targets: our own exceptions are the parsers' way to refuse input and
// end the run quietly; anything else (a crash, a hang, a sanitizer report, a foreign exception)
// is a finding.
#include "rtl/Exception.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace fuzzinput {

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The first byte picks the decoding: UTF-8 (invalid sequences become U+FFFD) or raw UTF-16, so
// lone surrogates and U+0000 reach the parser too.
inline QString Text(const uint8_t* data, size_t size)
{
    if (size == 0)
        return QString();
    if (data[0] & 1)
        return QString(reinterpret_cast<const QChar*>(data + 1), qsizetype((size - 1) / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}

// A property that must hold for every input the parser accepted.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace fuzzinput

namespace fuzzinput {

// Runs f; a refusal through the rtl's hierarchy is a normal end.
template <class F>
void RefusalsOk(F&& f)
{
    try {
        f();
    } catch (const Exception&) {
    }
}

} // namespace fuzzinput
