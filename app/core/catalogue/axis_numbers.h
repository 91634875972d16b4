// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How the screens write an axis's numbers, as in print: a negative number with the minus sign
// (U+2212, "−10"), never with a hyphen, and never "−0".

// The decimals a number needs once rounded to hundredths: 0 for 400 (or 0.001), 1 for 0.1, 2 for
// 0.25 (or 0.125).
int axisDecimals(double number);

// A number with a point and that many decimals: "450", "−5", "75.5".
QString axisNumberText(double value, int decimals);

// An axis's range, each end with the decimals it needs: "100–1000" with an en dash, or, where an
// end is negative, "−305 to −98" (a dash beside a minus sign reads as neither). A wrapped line
// never splits a range: its spaces do not break, and a word joiner (U+2060) follows the dash.
QString axisRangeText(double min, double max);
