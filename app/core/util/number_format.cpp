// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_format.h"

#include <charconv>
#include <cmath>

namespace {

// The value written with `decimals` digits after the point.
QString formatFixed(double value, int decimals)
{
    // to_chars writes the exact binary value correctly rounded, with a point whatever the
    // process's locale, but breaks exact ties to even. A tie at d decimals is a value of n / (2 *
    // 10^d) with n odd; a double is a binary fraction, so that happens exactly when value * 2^(d+1)
    // is an odd integer (for one decimal 0.25, 0.75, 1.25, ...; for three 0.0625, 0.1875, ...).
    // Those are moved half a step away from zero first, onto the next text's own value.
    const double scaled = std::ldexp(value, decimals + 1);
    if (std::isfinite(value) && scaled == std::trunc(scaled) && std::fmod(scaled, 2.0) != 0.0)
        value += std::copysign(0.5 * std::pow(10.0, -decimals), value);
    char text[400];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(text, result.ptr - text);
}

} // namespace

QString formatOneDecimal(double value) { return formatFixed(value, 1); }

QString formatThreeDecimals(double value) { return formatFixed(value, 3); }

QString formatWhole(double value)
{
    // std::round rounds halves away from zero; adding 0.0 turns a rounded -0.4 (-0.0) into 0.
    return formatFixed(std::round(value) + 0.0, 0);
}

QString formatCount(qint64 count)
{
    QString digits = QString::number(count < 0 ? -count : count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return count < 0 ? u'-' + digits : digits;
}

QString formatTrimmed(double value, int decimals)
{
    QString text = formatFixed(value, decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}
