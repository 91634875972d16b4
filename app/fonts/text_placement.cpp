// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_placement.h"

#include <algorithm>
#include <cmath>

TextPlacement placeText(double size, double lineHeightFactor, double ascent, double descent, const DrawingRules &rules)
{
    TextPlacement placement;
    const double whole = std::max(1.0, std::round(size));
    placement.fontPixelSize = whole;
    const double drawn = rules.wholePixelSizes ? whole : size;
    placement.scale = drawn / whole;
    if (lineHeightFactor <= 0)
        return placement;
    // Every toolkit's code writes the line height as a multiple of the size it names.
    const double lineHeight = lineHeightFactor * size;
    placement.qtLineHeight = lineHeight / placement.scale;
    // Qt Quick's baseline in a fixed line height, which the others move from: an ascent below the
    // line's top, the extra space all under the glyphs.
    const double qtBaseline = ascent;
    double baseline = qtBaseline;
    switch (rules.linePlacement) {
    case LinePlacement::QtQuick:
        return placement;
    case LinePlacement::Proportional:
        baseline = ascent * lineHeight / (ascent + descent);
        break;
    case LinePlacement::HalfLeading: {
        const double roundedAscent = std::round(ascent);
        const double roundedDescent = std::round(descent);
        baseline = (lineHeight - roundedAscent - roundedDescent) / 2 + roundedAscent;
        break;
    }
    case LinePlacement::ProportionalPadded: {
        const double proportionalAscent = ascent * lineHeight / (ascent + descent);
        const double top = std::max(0.0, ascent - proportionalAscent);
        const double bottom = std::max(0.0, descent - (lineHeight - proportionalAscent));
        baseline = proportionalAscent + top;
        placement.padding = top + bottom;
        break;
    }
    }
    placement.shift = baseline - qtBaseline;
    placement.linePitch = lineHeight;
    return placement;
}
