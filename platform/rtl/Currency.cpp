#include "rtl/Types.h"

#include <cmath>

Currency Currency::fromDouble(double value)
{
    // The platform rounds to the fourth decimal, half to even (banker's rounding).
    const long double scaled = (long double)value * 10000.0L;
    return Currency{qint64(std::nearbyintl(scaled))};
}
