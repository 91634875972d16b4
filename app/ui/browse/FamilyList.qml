// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A list of family cards, one per family of `families` (rows carry a `fontInfo`), separated by
// thin lines: one column at the designed width, and as many equal columns as fit on a wider
// window. It creates cards only for the rows on screen and just beyond, and moves with the wheel
// and the keyboard (see PagedListView); the arrow keys move the keyboard from a focused card to
// its neighbours. A change of width keeps the first family on screen in its place.
PagedListView {
    id: list
    objectName: "fontList"

    property alias families: grid.families
    readonly property alias columns: grid.columns
    readonly property alias familyCount: grid.familyCount
    // Whether the cards follow the preview size (see FontCell.live).
    property bool live: true

    // The family at the top of the view (the first one of its row), and how far the view has
    // moved into that row, kept while the width changes.
    property int anchorFamily: -1
    property real anchorOffset: 0

    // Gives the keyboard to a family's card, bringing it into view.
    function focusFamily(family) {
        if (family < 0 || family >= grid.familyCount)
            return
        const row = grid.rowOfFamily(family)
        positionViewAtIndex(row, ListView.Contain)
        const item = itemAtIndex(row) as FamilyRow
        if (item)
            item.focusCard(family - item.firstFamily)
    }

    function columnsFor(width) {
        return Math.max(1, Math.floor(width / AppTheme.minimumCardWidth))
    }

    function holdFirstFamily() {
        if (heldEnd !== 0)
            return
        if (!anchorHold.running || anchorFamily < 0) {
            const top = itemAt(0, contentY + 1) as FamilyRow
            anchorFamily = top ? top.firstFamily : -1
            anchorOffset = top ? contentY - top.y : 0
        }
        anchorHold.restart()
    }

    function showAnchor() {
        if (anchorFamily < 0 || heldEnd !== 0 || !anchorHold.running)
            return
        forceLayout()
        const row = grid.rowOfFamily(anchorFamily)
        let top = itemAtIndex(row)
        if (!top) {
            positionViewAtIndex(row, ListView.Beginning)
            top = itemAtIndex(row)
        }
        if (!top)
            return
        const y = top.y + Math.min(anchorOffset, Math.max(0, top.height - 1))
        if (Math.abs(contentY - y) > 0.5)
            contentY = y
    }

    FamilyGridModel {
        id: grid
    }

    // Which way the view last moved by more than a quarter of its height, and where it was then:
    // the small moves of a list settling its rows do not turn it.
    property bool movedUp: false
    property real movedFrom: 0
    // How many rows the fonts are asked for at once: two screens' worth, from the row on screen
    // farthest back. It only grows, so that the far end never steps back to let go of a font on
    // its way, only to ask for it again a moment later.
    property int rowsAhead: 0

    // Names the families of the rows on screen and a screen past them, on the side the view
    // moves to (the first of those rows already have cards, in the list's cache of rows around the
    // screen). A covered list asks for none.
    function updateFontsAhead() {
        if (!live) {
            fontsAhead.families = []
            return
        }
        if (Math.abs(contentY - movedFrom) > height / 4) {
            movedUp = contentY < movedFrom
            movedFrom = contentY
        }
        // No row at the top while the list makes its rows: the families named stay until then.
        const first = indexAt(width / 2, contentY + 1)
        if (first < 0)
            return
        const below = indexAt(width / 2, contentY + height - 1)
        const last = below < 0 ? first : below
        rowsAhead = Math.max(rowsAhead, 2 * (last - first + 1))
        fontsAhead.families = movedUp ? grid.familyNames(last, last - rowsAhead + 1)
                                      : grid.familyNames(first, first + rowsAhead - 1)
    }

    FontsAhead {
        id: fontsAhead
    }
    // Once per turn of the event loop, after the list has laid out its rows.
    Timer {
        id: fontsAheadTimer
        interval: 0
        onTriggered: list.updateFontsAhead()
    }

    // The place is kept for a moment after the last change of width, while the cards of the new
    // width still settle (their fonts arrive, their texts wrap anew); a move of the user's (a drag,
    // the wheel or a key) ends it.
    Timer {
        id: anchorHold
        interval: 500
    }
    // Puts the view back once per turn of the event loop, after the list has laid out its rows.
    Timer {
        id: anchorTimer
        interval: 0
        onTriggered: list.showAnchor()
    }

    Accessible.role: Accessible.List
    Accessible.name: AccessibleNames.families

    model: grid
    cacheBuffer: 400
    reuseItems: true

    onWidthChanged: {
        holdFirstFamily()
        grid.columns = columnsFor(width)
        anchorTimer.restart()
    }
    onContentHeightChanged: anchorTimer.restart()
    onContentYChanged: fontsAheadTimer.restart()
    onCountChanged: fontsAheadTimer.restart()
    onLiveChanged: fontsAheadTimer.restart()
    onMovementStarted: anchorHold.stop()
    onMovedByKey: anchorHold.stop()
    Component.onCompleted: grid.columns = columnsFor(width)

    delegate: FamilyRow {
        width: ListView.view.width
        columns: grid.columns
        live: list.live
        onMoveFocus: (from, by) => list.focusFamily(from + by)
        onKeyboardLost: list.keyboardLeft()
    }
}
