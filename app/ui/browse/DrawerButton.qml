// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// An entry of the drawer: a flat button across its width with an icon and a text in white.
ItemDelegate {
    id: button

    property string iconName
    // Room kept free at the right end for a control laid over the button (a switch); a text too
    // long for the rest wraps.
    property real trailingSpace: 0
    property int textSize: AppTheme.drawerTextSize

    // A screen reader's press acts as a click (buttons of this Qt version leave it unanswered).
    Accessible.onPressAction: clicked()
    background: ButtonHighlight { control: button }

    contentItem: Row {
        spacing: 5
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            color: AppTheme.onColourColor
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            // The room there is, not the text's own width: a wrapping text's width bound to its implicit
            // width makes a binding loop.
            width: button.availableWidth - AppTheme.iconSize - 5 - button.trailingSpace
            text: button.text
            color: AppTheme.onColourColor
            font.pixelSize: button.textSize
            wrapMode: Text.Wrap
        }
    }

    focusPolicy: Qt.TabFocus
    FocusRing { shown: button.visualFocus; colour: AppTheme.onColourColor }
}
