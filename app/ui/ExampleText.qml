// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Letterwell

// A text drawn in a web font: the family in a weight and slant, at a pixel size (fractions kept),
// with a letter spacing and a line height given as a multiple of the size (0 for the font's own
// line height). It wraps at its width.
PlainText {
    id: example

    property string family
    property int weight: 400
    property bool italic: false
    property real size: AppTheme.bodyTextSize
    property real spacing: 0
    property real lineHeightFactor: 0

    WebFont {
        id: face
        family: example.family
        weight: example.weight
        italic: example.italic
        pixelSize: example.size
        letterSpacing: example.spacing
        lineHeightFactor: example.lineHeightFactor
    }

    font: face.font
    lineHeightMode: lineHeightFactor > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: lineHeightFactor > 0 ? lineHeightFactor * size : 1
    color: AppTheme.bodyTextColor
    wrapMode: Text.Wrap
}
