// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "font_style.h"

#include <QByteArray>
#include <QFont>

// Where a toolkit puts a line of text inside the line height it is given (a multiple of the size),
// when that height differs from the font's own ascent plus descent.
enum class LinePlacement {
    // Flutter: TextStyle.height with the default TextLeadingDistribution.proportional splits the
    // line height in proportion to the font's ascent and descent, and TextHeightBehavior's
    // defaults apply it to the first ascent and the last descent too (api.flutter.dev,
    // TextStyle.height and TextLeadingDistribution).
    Proportional,
    // CSS: half of the leading (line-height less the ascent plus descent) goes above the line and
    // half below (CSS 2.1, 10.8.1 "Leading and half-leading"); Blink rounds the font's ascent and
    // descent to whole pixels first.
    HalfLeading,
    // Qt Quick: Text.FixedHeight makes every line lineHeight pixels high, its baseline an ascent
    // below the line's top and the extra space under the glyphs (as the qml runtime lays it out;
    // doc.qt.io, Text.lineHeightMode).
    QtQuick,
    // Jetpack Compose with LineHeightStyle.Alignment.Proportional and Trim.None, as its code
    // writes: Flutter's split, and with Mode.Fixed a line height below the font's own pads the
    // first line's top and the last line's bottom so that no glyph is cut (developer.android.com,
    // LineHeightStyle.Mode.Fixed).
    ProportionalPadded,
};

// How the chosen toolkit's code draws what the previews show.
struct DrawingRules {
    StyleMatching styleMatching = StyleMatching::Css;
    LinePlacement linePlacement = LinePlacement::QtQuick;
    // QML's font.pixelSize is an int, and Qt Quick rounds font.pointSize to half points and the
    // font engine to whole pixels: its code can only draw whole sizes.
    bool wholePixelSizes = false;

    friend bool operator==(const DrawingRules &, const DrawingRules &) = default;
};

// How a preview lays out a text of a size and line height so that it draws as the toolkit does.
// Qt makes fonts at whole pixel sizes only (QFontDatabase loads an engine at the request's size
// cut to an int), so a fractional size is drawn at the nearest whole size and scaled by the rest.
struct TextPlacement {
    double fontPixelSize = 0; // the whole size the font is made at
    double scale = 1;         // the size drawn divided by fontPixelSize; 1 for a whole size
    double qtLineHeight = 0;  // Text.FixedHeight's lineHeight at fontPixelSize; 0: the font's own
    double shift = 0;         // how far the scaled Text moves down to put its baselines in place
    double linePitch = 0;     // every line's height as drawn; 0: as Qt Quick lays it out
    double padding = 0;       // added to the lines' heights (Compose's padding of a tight height)
};

// A font's heights at the size drawn: the ascent and descent the other toolkits lay lines out with
// (the file's hhea values, or its typographic ones when OS/2 asks for them with USE_TYPO_METRICS,
// as FreeType and Skia report them), and the ascent Qt puts a line's baseline at.
struct LineMetrics {
    double ascent = 0;
    double descent = 0;
    double qtAscent = 0;
};

// The line metrics of a font file's tables (hhea, OS/2) at a size; nothing when it has no hhea.
LineMetrics fileLineMetrics(const QByteArray &hhea, const QByteArray &os2, int unitsPerEm, double size,
                            double qtAscent);

// A line height factor of 0 means none.
TextPlacement placeText(double size, double lineHeightFactor, const LineMetrics &metrics, const DrawingRules &rules);

// The same for a text drawn in `font` (its family and style; the size is set here), the line
// metrics read from the font's own file.
TextPlacement placeTextInFont(QFont font, double size, double lineHeightFactor, const DrawingRules &rules);
