// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The detail screen's part for a family's OpenType features, once its file has told them: a
// header, then a row with a switch and a sample for each feature, or "No optional features".
// Switching a feature on draws the family's rows with it and writes it into their code.
Column {
    id: part
    objectName: "featuresPart"

    property FamilyFeatures features
    property string family
    property real headerSize
    property bool live: true

    visible: features ? features.known : false
    // A list gives a row its height whether it shows or not.
    height: visible ? implicitHeight : 0
    bottomPadding: AppTheme.detailHeaderVerticalMargin

    DetailHeader {
        width: part.width
        // Out of the screen reader's tree while the part is hidden.
        Accessible.ignored: !part.visible
        text: "Features".toUpperCase()
        live: part.live
        size: part.headerSize
    }

    PlainText {
        objectName: "noFeatures"
        visible: part.features ? part.features.count === 0 : false
        x: AppTheme.detailRowMargin
        width: part.width - 2 * AppTheme.detailRowMargin
        text: "No optional features"
        color: AppTheme.styleCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
        wrapMode: Text.Wrap
    }

    Repeater {
        model: part.features
        delegate: FeatureRow {
            width: part.width
            family: part.family
            live: part.live
            onToggled: part.features.toggle(tag)
        }
    }
}
