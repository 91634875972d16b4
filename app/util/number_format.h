#pragma once

#include <QString>

// A number in fixed point with exactly one decimal: the nearest such text to the exact value of
// the double, an exact half rounding away from zero (0.25 gives "0.3", 32.36 gives "32.4",
// 19.200000000000003 gives "19.2", -2.3 gives "-2.3").
QString formatOneDecimal(double value);
