// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A text drawn in a font made at a whole pixel size and placed as the chosen toolkit's code draws
// it (see WebFont): scaled by `drawnScale` from its top left corner, given `fixedLineHeight`
// (Text.FixedHeight, when above 0), moved down by `lineShift`, its lines `linePitch` each plus
// `linePadding` (when linePitch is above 0). It wraps at its width. With OpenType features switched
// on (`features`, their tags) and the font's own file at hand (`fontReady`), the text is shaped
// with them and drawn by a FeaturedText in the Text's place, at the same size and position;
// otherwise it is a Text. While not `live` it keeps the look it was last laid out with, so that a
// text far from the screen costs no layout while a slider moves.
Item {
    id: placed

    property string text
    property alias color: shown.color
    property list<string> features
    property font drawnFont
    property bool fontReady: false
    property real drawnScale: 1
    property real fixedLineHeight: 0
    property real lineShift: 0
    property real linePitch: 0
    property real linePadding: 0
    property bool live: true
    // The font as the Text holds it (at a whole size).
    readonly property alias font: shown.font
    // Whether the text is drawn with its features, by a FeaturedText, rather than by the Text.
    readonly property bool featured: features.length > 0 && fontReady

    readonly property FeaturedText featuredItem: featuredText.count > 0 ? featuredText.itemAt(0) as FeaturedText : null

    implicitWidth: (featuredItem ? featuredItem.implicitWidth : shown.implicitWidth) * shown.scale
    implicitHeight: shown.linePitch > 0
                    ? (featuredItem ? featuredItem.lineCount : shown.lineCount) * shown.linePitch + shown.linePadding
                    : (featuredItem ? featuredItem.implicitHeight : shown.implicitHeight) * shown.scale

    PlainText {
        id: shown

        visible: !placed.featured
        text: placed.featured ? "" : placed.text
        // The placement it was last laid out with.
        property real linePitch
        property real linePadding

        width: placed.width / scale
        transformOrigin: Item.TopLeft
        color: AppTheme.bodyTextColor
        wrapMode: Text.Wrap

        Binding on font {
            value: placed.drawnFont
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
        Binding on scale {
            value: placed.drawnScale
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
        Binding on y {
            value: placed.lineShift
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
        Binding on linePitch {
            value: placed.linePitch
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
        Binding on linePadding {
            value: placed.linePadding
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
        Binding on lineHeightMode {
            value: placed.fixedLineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
        Binding on lineHeight {
            value: placed.fixedLineHeight > 0 ? placed.fixedLineHeight : 1
            when: placed.live
            restoreMode: Binding.RestoreNone
        }
    }

    // The text with its features, in the Text's place and with its font, scale and line height;
    // made only while there are features to draw.
    Repeater {
        id: featuredText
        model: placed.featured ? 1 : 0
        delegate: FeaturedText {
            objectName: "featuredText"
            y: shown.y
            width: shown.width
            scale: shown.scale
            transformOrigin: Item.TopLeft
            text: placed.text
            font: shown.font
            color: shown.color
            features: placed.features
            lineHeight: shown.lineHeightMode === Text.FixedHeight ? shown.lineHeight : 0
        }
    }
}
