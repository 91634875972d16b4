// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The bar's row of one role's letter spacing and line height, each a value cell (a tap restores
// the default) and its slider. The title's controls carry "2" in their names (`namePart`), as its
// display properties do.
BarRow {
    id: spacingRow

    required property BottomDetailPropertiesBarState owner
    required property DetailBarRole role
    required property string namePart
    required property string rowNamePart

    objectName: spacingRow.rowNamePart + "SpacingRow"

    PropertyValueCell {
        objectName: "letterSpacing" + spacingRow.namePart + "Cell"
        Accessible.name: AccessibleNames.resetSetting("letterSpacing" + spacingRow.namePart)
        Accessible.description: AccessibleNames.settingWithValue("letterSpacing" + spacingRow.namePart, value)
        iconName: "expandHorizontal"
        captionColor: AppTheme.captionColorFor(spacingRow.role.letterSpacingIsDefault)
        value: spacingRow.role.letterSpacingText
        valueObjectName: "letterSpacing" + spacingRow.namePart + "Value"
        tappable: true
        onTapped: spacingRow.role.resetLetterSpacing()
    }
    BarSlider {
        objectName: "letterSpacing" + spacingRow.namePart + "Slider"
        Accessible.name: AccessibleNames.settingWithValue("letterSpacing" + spacingRow.namePart, spacingRow.role.letterSpacingText)
        range: spacingRow.owner.letterSpacingRange
        value: spacingRow.role.letterSpacing
        keyStepsDown: true
        onChosen: position => spacingRow.role.moveLetterSpacing(position)
    }
    PropertyValueCell {
        objectName: "lineSpacing" + spacingRow.namePart + "Cell"
        Accessible.name: AccessibleNames.resetSetting("lineSpacing" + spacingRow.namePart)
        Accessible.description: AccessibleNames.settingWithValue("lineSpacing" + spacingRow.namePart, value)
        iconName: "expandVertical"
        captionColor: AppTheme.captionColorFor(spacingRow.role.lineSpacingIsDefault)
        value: spacingRow.role.lineHeightText
        valueObjectName: "lineHeight" + spacingRow.namePart + "Value"
        tappable: true
        onTapped: spacingRow.role.resetLineSpacing()
    }
    BarSlider {
        objectName: "lineSpacing" + spacingRow.namePart + "Slider"
        Accessible.name: AccessibleNames.settingWithValue("lineSpacing" + spacingRow.namePart, spacingRow.role.lineHeightText)
        range: spacingRow.owner.lineSpacingRange
        value: spacingRow.role.lineSpacing
        onChosen: position => spacingRow.role.moveLineSpacing(position)
    }
}
