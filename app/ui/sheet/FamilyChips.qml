// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The chips of a family in the information sheet: its category, then each of its scripts. Each
// opens the list of families in that category or script. The row is centred when it fits and
// scrolls sideways when it does not.
Flickable {
    id: strip
    objectName: "chipStrip"

    property fontInfo info

    height: chips.height
    contentWidth: Math.max(width, chips.width + 2 * AppTheme.sheetInset)
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // A vertical wheel scrolls the strip sideways too, while it has more chips than it shows;
    // otherwise the wheel goes on to the sheet.
    MouseArea {
        parent: strip
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const hidden = strip.contentWidth - strip.width
            const delta = wheel.pixelDelta.x || wheel.pixelDelta.y || (wheel.angleDelta.x || wheel.angleDelta.y) / 8 * 3
            wheel.accepted = hidden > 0
            if (wheel.accepted)
                strip.contentX = Math.max(0, Math.min(hidden, strip.contentX - delta))
        }
    }

    Row {
        id: chips
        x: Math.max(AppTheme.sheetInset, (strip.width - width) / 2)
        spacing: 5

        SheetChip {
            objectName: "categoryChip"
            text: strip.info.category
            Accessible.description: AccessibleNames.categoryFamilies(text)
            onClicked: Navigation.showCategory(strip.info.category)
        }

        Repeater {
            model: strip.info.coverage
            delegate: SheetChip {
                required property string modelData
                objectName: "scriptChip_" + modelData
                text: Vocabularies.scriptTitle(modelData)
                textSize: AppTheme.scriptChipTextSize
                color: AppTheme.scriptChipColor
                textColor: AppTheme.scriptChipTextColor
                Accessible.description: AccessibleNames.scriptFamilies(text)
                onClicked: Navigation.showScript(modelData)
            }
        }
    }
}
