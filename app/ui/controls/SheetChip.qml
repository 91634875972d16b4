// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A rounded chip with a label; pressing it runs `clicked`. Category chips by default.
AbstractButton {
    id: chip

    property color color: AppTheme.chipBlue
    property color textColor: AppTheme.onColourColor
    property real textSize: AppTheme.bodyTextSize
    // The keyboard's ring around the chip.
    property color ringColour: AppTheme.focusRingColor

    implicitHeight: AppTheme.chipHeight
    implicitWidth: implicitContentWidth + 24
    focusPolicy: Qt.TabFocus
    // A screen reader's press acts as a click (buttons of this Qt version leave it unanswered).
    Accessible.onPressAction: clicked()
    background: Rectangle {
        radius: height / 2
        color: chip.color
        opacity: chip.pressed ? 0.8 : 1

        // The keyboard's mark, around the chip's rounded ends.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -AppTheme.chipRingRoom
            radius: height / 2
            color: "transparent"
            border.width: AppTheme.focusRingWidth
            border.color: chip.ringColour
            visible: chip.visualFocus
        }
    }
    contentItem: PlainText {
        text: chip.text
        color: chip.textColor
        font.pixelSize: chip.textSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
