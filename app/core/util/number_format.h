// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Numbers as the program writes them, in fixed point with a point as the separator whatever the
// process's locale. Each is the nearest such text to the exact value of the double, an exact half
// rounding away from zero.

// One decimal: 0.25 gives "0.3", 32.36 gives "32.4", 19.200000000000003 gives "19.2", -2.3 gives
// "-2.3".
QString formatOneDecimal(double value);

// Three decimals: 1.7 gives "1.700", 2.6179240000000004 gives "2.618", 0.0625 gives "0.063".
QString formatThreeDecimals(double value);

// No decimals: 32.36 gives "32", 32.5 gives "33", -0.4 gives "0".
QString formatWhole(double value);

// A count with a comma between its thousands: 1700 gives "1,700", 124 gives "124".
QString formatCount(qint64 count);

// At most `decimals` decimals, without trailing zeros or a trailing point, as code of most
// languages writes a number: 20.0 gives "20", 32.36 gives "32.4" (one decimal), 0.8000000000000002
// gives "0.8" (three), -0.04 gives "0" (one).
QString formatTrimmed(double value, int decimals);
