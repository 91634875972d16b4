// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A text drawn in a web font: the family in a weight and slant, at a pixel size (fractions kept),
// with a letter spacing and a line height given as a multiple of the size (0 for the font's own
// line height). It wraps at its width. While not `live` it keeps the font and line height it was
// last laid out with, so that a text far from the screen costs no layout while a slider moves.
PlainText {
    id: example

    property string family
    property int weight: 400
    property bool italic: false
    property real size: AppTheme.bodyTextSize
    property real spacing: 0
    property real lineHeightFactor: 0
    property bool live: true
    // The font the text is drawn with.
    readonly property WebFont webFont: face

    WebFont {
        id: face
        family: example.family
        weight: example.weight
        italic: example.italic
        pixelSize: example.size
        letterSpacing: example.spacing
        lineHeightFactor: example.lineHeightFactor
    }

    Binding on font {
        value: face.font
        when: example.live
        restoreMode: Binding.RestoreNone
    }
    Binding on lineHeightMode {
        value: example.lineHeightFactor > 0 ? Text.FixedHeight : Text.ProportionalHeight
        when: example.live
        restoreMode: Binding.RestoreNone
    }
    Binding on lineHeight {
        value: example.lineHeightFactor > 0 ? example.lineHeightFactor * example.size : 1
        when: example.live
        restoreMode: Binding.RestoreNone
    }
    color: AppTheme.bodyTextColor
    wrapMode: Text.Wrap
}
