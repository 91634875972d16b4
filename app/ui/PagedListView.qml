// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls

// A list that moves with the wheel and the keyboard: Page Up and Page Down by a screenful, Home
// and End to the ends, the arrows by a flick. It takes the keyboard when its screen gives it.
ListView {
    id: list

    // The end the view was sent to with Home (-1) or End (1), while it is being held there.
    property int heldEnd: 0

    // Positions the view at one end. The list knows the heights of the rows it has made only and
    // estimates the rest, so rows made on the way move the end; the view goes there again after
    // each layout until it stays, or the user moves it.
    function moveToEnd(end) {
        heldEnd = end
        endCheck.restart()
        if (end > 0)
            positionViewAtEnd()
        else
            positionViewAtBeginning()
    }

    clip: true
    focus: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { Accessible.name: list.Accessible.name }

    onMovementStarted: heldEnd = 0

    Timer {
        id: endCheck
        interval: 50
        repeat: true
        onTriggered: {
            const there = list.heldEnd > 0 ? list.atYEnd : list.atYBeginning
            if (list.heldEnd === 0 || there) {
                list.heldEnd = 0
                stop()
            } else {
                list.moveToEnd(list.heldEnd)
            }
        }
    }

    Keys.onPressed: event => {
        const bottom = originY + Math.max(0, contentHeight - height)
        heldEnd = 0
        switch (event.key) {
        case Qt.Key_PageDown: contentY = Math.min(contentY + height, bottom); break
        case Qt.Key_PageUp: contentY = Math.max(originY, contentY - height); break
        case Qt.Key_Home: moveToEnd(-1); break
        case Qt.Key_End: moveToEnd(1); break
        case Qt.Key_Down: flick(0, -800); break
        case Qt.Key_Up: flick(0, 800); break
        default: return
        }
        event.accepted = true
    }
}
