// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick

// Asks for a row's menu the ways a user does: a long press, or a right click, at a point of the
// window.
MouseArea {
    id: area

    signal menuRequested(point at)

    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onClicked: mouse => {
        if (mouse.button === Qt.RightButton)
            menuRequested(area.mapToItem(null, mouse.x, mouse.y))
    }
    onPressAndHold: mouse => {
        if (mouse.button === Qt.LeftButton)
            menuRequested(area.mapToItem(null, mouse.x, mouse.y))
    }
}
