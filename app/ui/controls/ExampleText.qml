// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A text drawn in a web font as the chosen toolkit's code draws it: the family in a weight and
// slant, at a pixel size (fractions kept: Qt makes fonts at whole sizes, so the text is scaled by
// the rest), with a letter spacing and a line height given as a multiple of the size (0 for the
// font's own), its lines placed in that height where the toolkit places them (see WebFont), and
// with its OpenType features (see PlacedText). It wraps at its width. While not `live` it keeps
// the look it was last laid out with.
PlacedText {
    id: example

    property string family
    property int weight: 400
    property bool italic: false
    property real size: AppTheme.bodyTextSize
    property real spacing: 0
    property real lineHeightFactor: 0
    // The font the text is drawn with.
    readonly property WebFont webFont: face
    property alias webFontName: face.objectName
    // The size the text is drawn at.
    readonly property real drawnSize: face.drawnSize

    drawnFont: face.font
    fontReady: face.ready
    drawnScale: face.drawnScale
    fixedLineHeight: face.fixedLineHeight
    lineShift: face.lineShift
    linePitch: face.linePitch
    linePadding: face.linePadding

    WebFont {
        id: face
        family: example.family
        weight: example.weight
        italic: example.italic
        letterSpacing: example.spacing
        lineHeightFactor: example.lineHeightFactor
    }
    // A size that moves while the text is not live asks the loader nothing.
    Binding {
        target: face
        property: "pixelSize"
        value: example.size
        when: example.live
        restoreMode: Binding.RestoreNone
    }
}
