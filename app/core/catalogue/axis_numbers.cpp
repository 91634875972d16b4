// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/axis_numbers.h"

#include <cmath>

int axisDecimals(double number)
{
    const auto hundredths = static_cast<long long>(std::llround(std::abs(number) * 100));
    return hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2;
}

QString axisNumberText(double value, int decimals)
{
    const QString magnitude = QString::number(std::abs(value), 'f', decimals);
    // A value that rounds to zero is written as zero, whatever its sign.
    const bool zero = QString(magnitude).remove(u'0').remove(u'.').isEmpty();
    if (value < 0 && !zero)
        return QChar(u'\u2212') + magnitude;
    return magnitude;
}

QString axisRangeText(double min, double max)
{
    const QString from = axisNumberText(min, axisDecimals(min));
    const QString to = axisNumberText(max, axisDecimals(max));
    const bool negative = from.startsWith(u'\u2212') || to.startsWith(u'\u2212');
    const QString between = negative ? QStringLiteral("\u00a0to\u00a0") : QStringLiteral("\u2013\u2060");
    return from + between + to;
}
