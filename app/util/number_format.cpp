#include "number_format.h"

#include <charconv>
#include <cmath>

QString formatOneDecimal(double value)
{
    // to_chars writes the exact binary value correctly rounded, with a point whatever the
    // process's locale, but breaks exact ties to even. A tie at one decimal needs value * 20 to be
    // an odd integer; since 1/20 has no exact binary form, that happens exactly when value * 4 is
    // an odd integer (0.25, 0.75, 1.25, ...). Those are nudged away from zero first, onto a value
    // that is no longer a tie.
    const double quarters = value * 4.0;
    if (std::isfinite(value) && quarters == std::trunc(quarters) && std::fmod(quarters, 2.0) != 0.0)
        value += std::copysign(0.05, value);
    char text[400];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 1);
    return QString::fromLatin1(text, result.ptr - text);
}
