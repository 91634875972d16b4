// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A text drawn in a web font as the chosen toolkit's code draws it: the family in a weight and
// slant, at a pixel size (fractions kept: Qt makes fonts at whole sizes, so the text is scaled by
// the rest), with a letter spacing and a line height given as a multiple of the size (0 for the
// font's own), its lines placed in that height where the toolkit places them (see WebFont). It
// wraps at its width. With OpenType features switched on (`features`, their tags) and the family's
// own font at hand, the text is shaped with them and drawn by a FeaturedText in the Text's place,
// at the same size and position; otherwise it is a Text. While not `live` it keeps the look it was
// last laid out with, so that a text far from the screen costs no layout while a slider moves.
Item {
    id: example

    property string text
    property alias color: shown.color
    property list<string> features
    property string family
    property int weight: 400
    property bool italic: false
    property real size: AppTheme.bodyTextSize
    property real spacing: 0
    property real lineHeightFactor: 0
    property bool live: true
    // The font the text is drawn with, and the font as a Text holds it (at a whole size).
    readonly property WebFont webFont: face
    property alias webFontName: face.objectName
    readonly property alias font: shown.font
    // The size the text is drawn at.
    readonly property real drawnSize: face.drawnSize
    // Whether the text is drawn with its features, by a FeaturedText, rather than by the Text.
    readonly property bool featured: features.length > 0 && face.ready

    readonly property FeaturedText featuredItem: featuredText.count > 0 ? featuredText.itemAt(0) as FeaturedText : null

    implicitWidth: (featuredItem ? featuredItem.implicitWidth : shown.implicitWidth) * shown.scale
    implicitHeight: shown.linePitch > 0
                    ? (featuredItem ? featuredItem.lineCount : shown.lineCount) * shown.linePitch + shown.linePadding
                    : (featuredItem ? featuredItem.implicitHeight : shown.implicitHeight) * shown.scale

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

    PlainText {
        id: shown

        visible: !example.featured
        text: example.featured ? "" : example.text
        // The placement it was last laid out with.
        property real linePitch
        property real linePadding

        width: example.width / scale
        transformOrigin: Item.TopLeft
        color: AppTheme.bodyTextColor
        wrapMode: Text.Wrap

        Binding on font {
            value: face.font
            when: example.live
            restoreMode: Binding.RestoreNone
        }
        Binding on scale {
            value: face.drawnScale
            when: example.live
            restoreMode: Binding.RestoreNone
        }
        Binding on y {
            value: face.lineShift
            when: example.live
            restoreMode: Binding.RestoreNone
        }
        Binding on linePitch {
            value: face.linePitch
            when: example.live
            restoreMode: Binding.RestoreNone
        }
        Binding on linePadding {
            value: face.linePadding
            when: example.live
            restoreMode: Binding.RestoreNone
        }
        Binding on lineHeightMode {
            value: face.fixedLineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
            when: example.live
            restoreMode: Binding.RestoreNone
        }
        Binding on lineHeight {
            value: face.fixedLineHeight > 0 ? face.fixedLineHeight : 1
            when: example.live
            restoreMode: Binding.RestoreNone
        }
    }

    // The text with its features, in the Text's place and with its font, scale and line height;
    // made only while there are features to draw.
    Repeater {
        id: featuredText
        model: example.featured ? 1 : 0
        delegate: FeaturedText {
            objectName: "featuredText"
            y: shown.y
            width: shown.width
            scale: shown.scale
            transformOrigin: Item.TopLeft
            text: example.text
            font: shown.font
            color: shown.color
            features: example.features
            lineHeight: shown.lineHeightMode === Text.FixedHeight ? shown.lineHeight : 0
        }
    }
}
