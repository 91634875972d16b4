// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>
#include <vector>

// A set of Unicode code points as inclusive ranges, in ascending order, neither overlapping nor
// touching.
using CodePointRanges = std::vector<std::pair<char32_t, char32_t>>;

// Sorts ranges given in any order and joins those that overlap or touch.
CodePointRanges mergedRanges(CodePointRanges ranges);

// Whether the set holds a code point.
bool rangesHold(const CodePointRanges &ranges, char32_t codePoint);
