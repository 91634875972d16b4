// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The caption of a weight cell: two capital letters A on one baseline, the first heavy (700) and
// the second light (200).
Row {
    id: pair

    property color color: AppTheme.captionColor

    PlainText {
        id: heavy
        text: "A"
        color: pair.color
        font.pixelSize: AppTheme.glyphPairSize
        font.weight: 700
    }
    PlainText {
        anchors.baseline: heavy.baseline
        text: "A"
        color: pair.color
        font.pixelSize: AppTheme.glyphPairSize
        font.weight: 200
    }
}
