#pragma once
// Readable QString values in failure messages of the component and resource tests.
#include <QString>
#include <ostream>

static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
