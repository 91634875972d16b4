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

    // A screen reader's press acts as a click (buttons of this Qt version leave it unanswered).
    Accessible.onPressAction: clicked()

    contentItem: Row {
        spacing: 5
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.iconName
            color: AppTheme.onColourColor
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: AppTheme.onColourColor
            font.pixelSize: AppTheme.drawerTextSize
        }
    }

    focusPolicy: Qt.TabFocus
    FocusRing { shown: button.visualFocus; colour: AppTheme.onColourColor }
}
