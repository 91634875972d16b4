// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick

// Asks for a row's menu the ways a user does: a long press, or a right click.
MouseArea {
    signal menuRequested()

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onClicked: mouse => {
        if (mouse.button === Qt.RightButton)
            menuRequested()
    }
    onPressAndHold: mouse => {
        if (mouse.button === Qt.LeftButton)
            menuRequested()
    }
}
