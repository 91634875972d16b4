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
// the look it was last laid out with. With a `tester`, it is drawn from the tester's instances (a
// variable family at chosen axis values) instead of a static style.
PlacedText {
    id: example

    property string family
    property int weight: 400
    property bool italic: false
    property real size: AppTheme.bodyTextSize
    property real spacing: 0
    property real lineHeightFactor: 0
    property TypeTesterState tester
    // The font the text is drawn with.
    readonly property WebFont webFont: face
    property alias webFontName: face.objectName
    // The size the text is drawn at.
    readonly property real drawnSize: face.drawnSize

    drawnFont: tester ? tester.font : face.font
    fontReady: tester ? tester.ready : face.ready
    drawnScale: tester ? tester.drawnScale : face.drawnScale
    fixedLineHeight: tester ? tester.fixedLineHeight : face.fixedLineHeight
    lineShift: tester ? tester.lineShift : face.lineShift
    linePitch: tester ? tester.linePitch : face.linePitch
    linePadding: tester ? tester.linePadding : face.linePadding

    WebFont {
        id: face
        family: example.tester ? "" : example.family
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
