// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/code_point_ranges.h"

#include <algorithm>

CodePointRanges mergedRanges(CodePointRanges ranges)
{
    std::sort(ranges.begin(), ranges.end());
    CodePointRanges merged;
    for (const auto &range : ranges) {
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    return merged;
}

bool rangesHold(const CodePointRanges &ranges, char32_t codePoint)
{
    // The first range that ends at or after the code point.
    const auto range = std::lower_bound(ranges.begin(), ranges.end(), codePoint,
                                        [](const auto &r, char32_t c) { return r.second < c; });
    return range != ranges.end() && range->first <= codePoint;
}
