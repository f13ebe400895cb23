#pragma once
// Scalar types of the platform that every layer shares.
#include <QtGlobal>

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// Extended precision (80-bit on this platform).
using Extended = long double;

// Fixed-point money: the value times 10,000 in 64 bits, as the platform stores it.
struct Currency {
    qint64 raw = 0;
    static Currency fromDouble(double value);
    double toDouble() const { return double(raw) / 10000.0; }
    friend bool operator==(Currency a, Currency b) { return a.raw == b.raw; }
};
