// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// A list that moves with the wheel and the keyboard: Page Up and Page Down by a screenful, Home
// and End to the ends, the arrows by a flick. It takes the keyboard when its screen gives it.
// The keyboard stays on what the list shows: Tab goes through the rows on screen in their order
// (see nextTabStop), a row given the keyboard while off screen hands it to the first row shown,
// and so does a move of the list that leaves the row with the keyboard behind.
ListView {
    id: list

    // The view was moved by Page Up, Page Down, Home, End or an arrow key.
    signal movedByKey()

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
        if (focusFollowsView)
            followTimer.restart()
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

    // The item of a row that has the keyboard (null when the keyboard is elsewhere).
    readonly property Item focusedItem: {
        const item = Window.activeFocusItem
        return item && item !== list && Navigation.isWithin(item, contentItem) ? item : null
    }
    // Set while the list itself hands the keyboard to a row it shows.
    property bool placingFocus: false
    // Set by a key that moved the list, until the list stands: the keyboard follows what it shows.
    property bool focusFollowsView: false

    // How much of an item of a row the list shows: 0 (none), 1 (part of it) or 2 (all of it).
    function shownPart(item) {
        const top = item.mapToItem(contentItem, 0, 0).y
        const bottom = top + item.height
        if (bottom <= contentY || top >= contentY + height)
            return 0
        return top >= contentY - 0.5 && bottom <= contentY + height + 0.5 ? 2 : 1
    }

    // The controls Tab stops at in the rows on screen, row after row and, within a row, in the
    // order Tab takes them.
    function tabStopsShown() {
        const rows = []
        for (let index = 0; index < contentItem.children.length; ++index) {
            const row = contentItem.children[index]
            if (row.visible && shownPart(row) > 0)
                rows.push(row)
        }
        rows.sort((a, b) => a.y - b.y || a.x - b.x)
        const stops = []
        const collect = item => {
            if (!item.visible || !item.enabled)
                return
            if (item.activeFocusOnTab && shownPart(item) > 0)
                stops.push(item)
            for (let index = 0; index < item.children.length; ++index)
                collect(item.children[index])
        }
        for (const row of rows)
            collect(row)
        return stops
    }

    // Where Tab (forward) or Shift+Tab goes from `from`, an item of the list or the list itself:
    // the next control shown, or null at the end of those shown (Tab then leaves the list).
    function nextTabStop(from, forward) {
        const stops = tabStopsShown()
        const at = stops.indexOf(from)
        if (at < 0)
            return from === list && !forward ? null : (forward ? stops[0] : stops[stops.length - 1]) ?? null
        return stops[at + (forward ? 1 : -1)] ?? null
    }

    // The control Tab reaches first when it comes into the list from before it (forward) or from
    // after it.
    function edgeTabStop(forward) {
        const stops = tabStopsShown()
        return (forward ? stops[0] : stops[stops.length - 1]) ?? null
    }

    // Hands the keyboard to the first control wholly shown (or else partly), without moving the
    // list.
    function placeFocusInView() {
        const stops = tabStopsShown()
        const first = stops.find(stop => shownPart(stop) === 2) ?? stops[0]
        if (!first)
            return
        placingFocus = true
        // A control focused by the mouse hands the keyboard on unmarked.
        const unmarked = focusedItem !== null && !Navigation.showsFocusMark(focusedItem)
        first.forceActiveFocus(unmarked ? Qt.OtherFocusReason : Qt.TabFocusReason)
        placingFocus = false
    }

    // Once a move has left the row with the keyboard off screen, the first row shown takes it;
    // after a paging key, also from a row cut at the edge, and from the list itself.
    function followView() {
        if (focusedItem ? shownPart(focusedItem) < (focusFollowsView ? 2 : 1) : focusFollowsView && list.activeFocus)
            placeFocusInView()
        // An end held by Home or End moves on as its rows settle; the keyboard follows it there.
        if (heldEnd === 0)
            focusFollowsView = false
    }

    // Brings an item of a row that the keyboard moved to wholly into view.
    function reveal(item) {
        const top = item.mapToItem(contentItem, 0, 0).y
        const bottom = top + item.height
        heldEnd = 0
        if (top < contentY)
            contentY = top
        else if (bottom > contentY + height)
            contentY = Math.min(top, bottom - height)
    }

    // A row given the keyboard while off screen (the keyboard given back to a row the list has
    // moved away from) hands it to the first row shown; the list stays where it is.
    onFocusedItemChanged: {
        if (focusedItem && !placingFocus && shownPart(focusedItem) === 0)
            followTimer.restart() // once this change of the keyboard is through
    }

    // A row let go of the keyboard (a row the list reuses for other entries): a keyboard in the
    // list goes to the first row shown.
    function keyboardLeft() {
        if (!list.activeFocus)
            return
        focusFollowsView = true
        followTimer.restart()
    }

    // After the list has laid out its rows, once per turn of the event loop.
    Timer {
        id: followTimer
        interval: 0
        onTriggered: list.followView()
    }
    onMovementEnded: followView()

    clip: true
    focus: true
    boundsBehavior: Flickable.StopAtBounds

    onMovementStarted: {
        heldEnd = 0
        focusFollowsView = false
    }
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
        focusFollowsView = event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp
                           || event.key === Qt.Key_Home || event.key === Qt.Key_End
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
        movedByKey()
        if (focusFollowsView)
            followTimer.restart()
    }
}
