// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The bar under a family list: the preview size (value and slider) and the compare button,
// which lays the base family under every preview while it is held down.
Rectangle {
    id: bar
    objectName: "bottomPropertiesBar"

    color: AppTheme.bottomBarColor
    implicitHeight: 1 + row.height

    Rectangle {
        width: parent.width
        height: 1
        color: AppTheme.barLineColor
    }

    // On a wide window the size and the compare button keep to a readable width, centred.
    Row {
        id: row
        y: 1
        width: Math.min(parent.width, AppTheme.readableWidth)
        x: (parent.width - width) / 2
        height: AppTheme.barRowHeight

        Item { width: 20; height: 1 }

        PropertyValueCell {
            id: sizeCell
            anchors.verticalCenter: parent.verticalCenter
            caption: "size"
            value: SizeSlider.oneDecimal(FontProperties.fontSize)
            valueObjectName: "sizeValue"
        }

        AppSlider {
            objectName: "sizeSlider"
            width: row.width - 20 - AppTheme.valueCellWidth - 20 - compare.width - 15
            anchors.verticalCenter: parent.verticalCenter
            from: SizeSlider.range.from
            to: SizeSlider.range.to
            // Tab reaches the slider (the mouse leaves the keyboard with the list), and the arrow
            // keys move the size by a whole unit, stored as a drag there would store it.
            focusPolicy: Qt.TabFocus
            value: FontProperties.fontSize
            Accessible.name: AccessibleNames.settingWithValue("size", sizeCell.value)
            onMoved: SizeSlider.moved(value)
            Keys.onPressed: event => {
                const direction = event.key === Qt.Key_Right || event.key === Qt.Key_Up ? 1
                                : event.key === Qt.Key_Left || event.key === Qt.Key_Down ? -1 : 0
                if (direction === 0)
                    return
                SizeSlider.moved(Math.max(from, Math.min(to, value + direction * SizeSlider.range.step)))
                event.accepted = true
            }
        }

        Item { width: 20; height: 1 }

        Icon {
            id: compare
            objectName: "compareButton"
            name: "compare"
            color: AppTheme.bodyTextColor
            anchors.verticalCenter: parent.verticalCenter
            // Held with the pointer; a screen reader's press turns the comparison on or off.
            Accessible.role: Accessible.Button
            Accessible.name: AccessibleNames.compare
            Accessible.description: AccessibleNames.compareDescription(BaseFont.fontName)
            Accessible.checkable: true
            Accessible.checked: FontProperties.showComparison
            Accessible.onPressAction: FontProperties.showComparison = !FontProperties.showComparison

            MouseArea {
                id: compareArea
                anchors.fill: parent
                anchors.margins: -8
                hoverEnabled: true
                onPressed: FontProperties.showComparison = true
                onReleased: FontProperties.showComparison = false
                // A press that slides off or is taken away ends the comparison too.
                onCanceled: FontProperties.showComparison = false
            }
            // Held Space or Enter compares as a held press does.
            KeyboardPress {
                id: compareKeys
                ringOutset: 6
                onHeldChanged: FontProperties.showComparison = held
            }
            // A click shows the comparison only for as long as it lasts: the tip says to hold.
            ToolTip.visible: (compareArea.containsMouse || compareKeys.activeFocus) && !FontProperties.showComparison
            ToolTip.text: "Hold to compare with the base family"
            ToolTip.delay: 300
        }

        Item { width: 15; height: 1 }
    }
}
