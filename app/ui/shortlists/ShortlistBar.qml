// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The bar under a shortlist's comparison, like the detail screen's: the body's letter spacing and
// line height over the preview size, which every column is drawn at. The controls write the shared
// display properties at once, by the detail bar's rules; a tap on a caption restores its default.
Rectangle {
    id: bar
    objectName: "shortlistBar"

    color: AppTheme.bottomBarColor
    implicitHeight: column.implicitHeight

    BottomDetailPropertiesBarState {
        id: barState
        objectName: "shortlistBarState"
        properties: FontProperties
        sizeSlider: SizeSlider
    }

    Column {
        id: column
        width: Math.min(parent.width, AppTheme.readableWidth)
        x: (parent.width - width) / 2

        Rectangle {
            x: -column.x
            width: bar.width
            height: 1
            color: AppTheme.barLineColor
        }
        SpacingRow {
            owner: barState
            role: barState.body
            namePart: ""
            rowNamePart: "body"
        }
        SizeRow {
            objectName: "sizeRow"
            barState: barState
        }
    }
}
