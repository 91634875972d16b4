// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_placement.h"

#include <QFontMetricsF>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

// Reads a big-endian 16-bit value, the byte order of font tables. The caller checks that offset +
// 1 lies inside the table. Bytes FF 38 give -200.
int signed16(const QByteArray &table, int offset)
{
    return qint16((quint8(table[offset]) << 8) | quint8(table[offset + 1]));
}

constexpr int useTypoMetrics = 1 << 7;

} // namespace

LineMetrics fileLineMetrics(const QByteArray &hhea, const QByteArray &os2, int unitsPerEm, double size, double qtAscent)
{
    // The descender's last byte is at offset 9, hence 10. Without usable values Qt's ascent stands
    // in, with no descent.
    if (hhea.size() < 10 || unitsPerEm <= 0)
        return {qtAscent, 0, qtAscent};
    int ascender = signed16(hhea, 4);
    int descender = signed16(hhea, 6);
    // OS/2 fsSelection at 62, sTypoAscender and sTypoDescender at 68 and 70.
    if (os2.size() >= 72 && ((quint8(os2[62]) << 8 | quint8(os2[63])) & useTypoMetrics)) {
        ascender = signed16(os2, 68);
        descender = signed16(os2, 70);
    }
    const double scale = size / unitsPerEm;
    // Files give the descender as negative below the baseline; the sign is flipped so that ascent
    // + descent is the full height.
    return {ascender * scale, -descender * scale, qtAscent};
}

TextPlacement placeText(double size, double lineHeightFactor, const LineMetrics &metrics, const DrawingRules &rules)
{
    const double ascent = metrics.ascent;
    const double descent = metrics.descent;
    TextPlacement placement;
    const double whole = std::max(1.0, std::round(size));
    placement.fontPixelSize = whole;
    const double drawn = rules.wholePixelSizes ? whole : size;
    // Size 14.4 is made at 14 and scaled by about 1.029; with wholePixelSizes it stays 14 at scale
    // 1.
    placement.scale = drawn / whole;
    if (lineHeightFactor <= 0)
        return placement;
    // Every toolkit's code writes the line height as a multiple of the size it names.
    const double lineHeight = lineHeightFactor * size;
    // Scaling the laid-out text multiplies its line height too, so it is divided out beforehand.
    placement.qtLineHeight = lineHeight / placement.scale;
    // Qt Quick's baseline in a fixed line height, which the others move from: an ascent below the
    // line's top, the extra space all under the glyphs.
    const double qtBaseline = metrics.qtAscent;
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
        // Ascent 14.8, descent 3.9 and line height 24 give (24 - 15 - 4) / 2 + 15 = 17.5. A tight
        // line height makes the leading negative and raises the baseline.
        baseline = (lineHeight - roundedAscent - roundedDescent) / 2 + roundedAscent;
        break;
    }
    case LinePlacement::ProportionalPadded: {
        const double proportionalAscent = ascent * lineHeight / (ascent + descent);
        // Ascent 15, descent 5 and line height 16 give a proportional ascent of 12, top 3 and
        // bottom 1: the baseline returns to 15 and the padding is 4. With a roomy line height both
        // are 0, as in Proportional.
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

TextPlacement placeTextInFont(QFont font, double size, double lineHeightFactor, const DrawingRules &rules)
{
    // A factor of 0 returns before the metrics are read, so empty ones suffice to learn the whole
    // size and scale.
    const TextPlacement whole = placeText(size, 0, {}, rules);
    if (lineHeightFactor <= 0)
        return whole;
    font.setPixelSize(qMax(1, qRound(whole.fontPixelSize)));
    const QRawFont raw = QRawFont::fromFont(font);
    const double drawn = whole.fontPixelSize * whole.scale;
    // Both ascents must be at the drawn size, since placeText() subtracts one from the other; Qt's
    // is measured at the whole size and scaled.
    const LineMetrics metrics = fileLineMetrics(raw.fontTable("hhea"), raw.fontTable("OS/2"), int(raw.unitsPerEm()),
                                                drawn, QFontMetricsF(font).ascent() * whole.scale);
    return placeText(size, lineHeightFactor, metrics, rules);
}
