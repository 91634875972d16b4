// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// A list that moves with the wheel and the keyboard: Page Up and Page Down by a screenful, Home
// and End to the ends, the arrows by a flick. It takes the keyboard when its screen gives it.
ListView {
    id: list

    // The end the view was sent to with Home (-1) or End (1), while it is held there.
    property int heldEnd: 0
    // Repositionings left to the hold before it lets go by itself (see holdEnd).
    property int holdBudget: 0

    // Sends the view to one end and holds it there until the user moves it. The list knows the
    // heights of the rows it has made only and estimates the rest, and rows change height as their
    // fonts arrive, so the end moves after the view got there; each such change puts the view at
    // the end again, once per turn of the event loop.
    function moveToEnd(end) {
        heldEnd = end
        holdBudget = 200
        holdEnd()
    }

    function holdEnd() {
        if (heldEnd === 0)
            return
        // Only a list whose rows keep changing for ever would use it up.
        if (--holdBudget < 0) {
            heldEnd = 0
            return
        }
        if (heldEnd > 0)
            positionViewAtEnd()
        else
            positionViewAtBeginning()
    }

    function followHeldEnd() {
        if (heldEnd !== 0)
            holdTimer.restart()
    }

    // Once per turn of the event loop, however many changes come in it.
    Timer {
        id: holdTimer
        interval: 0
        onTriggered: list.holdEnd()
    }

    // The row (or the control of a row) that has the keyboard is brought into view.
    readonly property Item focusedItem: Window.activeFocusItem
    onFocusedItemChanged: {
        const item = focusedItem
        if (!item || item === list)
            return
        let inside = item.parent
        while (inside && inside !== list.contentItem)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(list.contentItem, 0, 0).y
        const bottom = top + item.height
        heldEnd = 0
        if (top < contentY)
            contentY = top
        else if (bottom > contentY + height)
            contentY = Math.min(top, bottom - height)
    }

    clip: true
    focus: true
    boundsBehavior: Flickable.StopAtBounds

    onMovementStarted: heldEnd = 0
    onContentHeightChanged: followHeldEnd()
    onOriginYChanged: followHeldEnd()
    onHeightChanged: followHeldEnd()

    // The scroll bar follows the list and moves it only while the user drags it, on the next turn
    // of the event loop. (A scroll bar attached to the list also moves it itself whenever its size
    // changes and its position no longer fits, which happens inside the list's own layout: at the
    // end of a list whose rows are still being measured, the two moved each other without end.)
    ScrollBar {
        id: scrollBar
        objectName: "listScrollBar"
        Accessible.name: list.Accessible.name
        parent: list
        anchors { top: parent.top; right: parent.right; bottom: parent.bottom }
        orientation: Qt.Vertical
        size: list.visibleArea.heightRatio
        position: list.visibleArea.yPosition
        active: list.movingVertically || hovered || pressed
        onPressedChanged: {
            if (pressed)
                list.heldEnd = 0
        }
        onPositionChanged: {
            if (pressed)
                dragTimer.restart()
        }

        Timer {
            id: dragTimer
            interval: 0
            onTriggered: {
                if (scrollBar.pressed)
                    list.contentY = list.originY + scrollBar.position * list.contentHeight
            }
        }
    }

    Keys.onPressed: event => {
        const top = originY
        const bottom = originY + Math.max(0, contentHeight - height)
        heldEnd = 0
        switch (event.key) {
        // A page that reaches an end goes there the way Home and End do, so that the end is
        // found even where the list's estimate of the rows below is short.
        case Qt.Key_PageDown:
            if (contentY + height >= bottom)
                moveToEnd(1)
            else
                contentY += height
            break
        case Qt.Key_PageUp:
            if (contentY - height <= top)
                moveToEnd(-1)
            else
                contentY -= height
            break
        case Qt.Key_Home: moveToEnd(-1); break
        case Qt.Key_End: moveToEnd(1); break
        case Qt.Key_Down: flick(0, -800); break
        case Qt.Key_Up: flick(0, 800); break
        default: return
        }
        event.accepted = true
    }
}
