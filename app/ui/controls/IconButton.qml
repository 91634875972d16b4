// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A button that shows an icon (its contentItem), with the highlight of the theme's icon buttons
// centred on it: a faint disc while the pointer is over it, a darker one while it is pressed, and
// a ring while it has the keyboard.
ToolButton {
    id: button

    // The colour of the disc (the button's foreground) and of the keyboard's ring.
    property color discColour: AppTheme.bodyTextColor
    property color ringColour: AppTheme.focusRingColor

    // A screen reader's press acts as a click (buttons of this Qt version leave it unanswered), and
    // so do Enter and Return, which the style leaves to whatever holds the button (a card would
    // open its sheet).
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        implicitWidth: AppTheme.iconButtonSize
        implicitHeight: AppTheme.iconButtonSize

        Rectangle {
            objectName: "buttonDisc"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            radius: width / 2
            color: button.down ? AppTheme.alpha(button.discColour, 0.2)
                 : button.hovered || button.visualFocus ? AppTheme.alpha(button.discColour, 0.1)
                 : "transparent"
            border.width: button.visualFocus ? AppTheme.focusRingWidth : 0
            border.color: button.ringColour
        }
    }
}
