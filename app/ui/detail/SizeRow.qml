// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The bar's row of the preview size: its value and slider, then whatever the bar puts after them.
BarRow {
    id: sizeRow

    required property BottomDetailPropertiesBarState barState

    PropertyValueCell {
        objectName: "sizeCell"
        caption: "size"
        value: sizeRow.barState.sizeText
        valueObjectName: "detailSizeValue"
    }
    BarSlider {
        objectName: "detailSizeSlider"
        Accessible.name: AccessibleNames.settingWithValue("size", sizeRow.barState.sizeText)
        range: sizeRow.barState.sizeRange
        value: sizeRow.barState.size
        onChosen: position => sizeRow.barState.moveSize(position)
    }
}
