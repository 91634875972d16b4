// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The chips of a family in the information sheet: its category, then each of its scripts. Each
// opens the list of families in that category or script. The row is centred when it fits and
// scrolls sideways when it does not.
Item {
    id: strip

    property fontInfo info

    readonly property real ringRoom: AppTheme.chipRingRoom

    // Brings a chip that took the keyboard wholly into view.
    function reveal(chip) {
        const left = chips.x + chip.x - ringRoom
        const right = chips.x + chip.x + chip.width + ringRoom
        if (left < flick.contentX)
            flick.contentX = Math.max(0, left)
        else if (right > flick.contentX + flick.width)
            flick.contentX = Math.min(flick.contentWidth - flick.width, right - flick.width)
    }

    height: chips.height

    // The strip reaches past the chips' row above and below by the ring's room, so that its clip
    // leaves the ring of a chip with the keyboard whole; the row keeps its place.
    Flickable {
        id: flick
        objectName: "chipStrip"

        y: -strip.ringRoom
        width: strip.width
        height: chips.height + 2 * strip.ringRoom
        contentWidth: Math.max(width, chips.width + 2 * AppTheme.sheetInset)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A vertical wheel scrolls the strip sideways too, while it has more chips than it shows;
        // otherwise the wheel goes on to the sheet.
        MouseArea {
            parent: flick
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: wheel => {
                const hidden = flick.contentWidth - flick.width
                const delta = wheel.pixelDelta.x || wheel.pixelDelta.y || (wheel.angleDelta.x || wheel.angleDelta.y) / 8 * 3
                wheel.accepted = hidden > 0
                if (wheel.accepted)
                    flick.contentX = Math.max(0, Math.min(hidden, flick.contentX - delta))
            }
        }

        Row {
            id: chips
            x: Math.max(AppTheme.sheetInset, (strip.width - width) / 2)
            y: strip.ringRoom
            spacing: 5

            SheetChip {
                id: categoryChip
                objectName: "categoryChip"
                text: strip.info.category
                onVisualFocusChanged: if (visualFocus) strip.reveal(categoryChip)
                Accessible.description: AccessibleNames.categoryFamilies(text)
                onClicked: Navigation.showCategory(strip.info.category)
            }

            Repeater {
                model: strip.info.coverage
                delegate: SheetChip {
                    id: scriptChip
                    required property string modelData
                    objectName: "scriptChip_" + modelData
                    text: Vocabularies.scriptTitle(modelData)
                    textSize: AppTheme.scriptChipTextSize
                    color: AppTheme.scriptChipColor
                    textColor: AppTheme.scriptChipTextColor
                    Accessible.description: AccessibleNames.scriptFamilies(text)
                    onClicked: Navigation.showScript(modelData, text)
                    onVisualFocusChanged: if (visualFocus) strip.reveal(scriptChip)
                }
            }
        }
    }
}
