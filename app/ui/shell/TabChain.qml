// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// Where Tab and Shift+Tab take the keyboard: from control to control in the order of the window's
// items, as Qt Quick takes it, with two exceptions. In a list, Tab goes through the rows the list
// shows, in their order on screen (the list's own items are in no order, and most are off
// screen), then leaves the list; coming into a list it starts at the first row shown (or the last,
// backwards). And while a family's sheet or the drawer is open over the screen, Tab goes round
// its controls and never leaves it. (Menus and other popups keep Tab inside by themselves, and
// hold the window's shortcuts while open.)
Item {
    id: chain

    // The list an item belongs to, if any: a PagedListView knows its rows on screen.
    function listOf(item) {
        for (let inside = item; inside; inside = inside.parent) {
            const list = inside as PagedListView
            if (list)
                return list
        }
        return null
    }

    // Qt Quick's next control from `from`, past the items of `skipped` (a list being left).
    function nextInWindow(from, forward, skipped) {
        let next = from.nextItemInFocusChain(forward)
        // The list's items are a few screens' worth of rows at most.
        for (let step = 0; next && skipped && Navigation.isWithin(next, skipped) && step < 5000; ++step)
            next = next.nextItemInFocusChain(forward)
        return next
    }

    // The first (forward) or last control within `fence`.
    function edgeWithin(fence, forward) {
        const first = fence.nextItemInFocusChain(true)
        if (!first || !Navigation.isWithin(first, fence) || forward)
            return first && Navigation.isWithin(first, fence) ? first : null
        let last = first
        for (let next = first.nextItemInFocusChain(true);
             next && next !== first && Navigation.isWithin(next, fence);
             next = next.nextItemInFocusChain(true))
            last = next
        return last
    }

    function move(forward) {
        const window = chain.Window.window
        const from = window.activeFocusItem ?? window.contentItem
        const page = Navigation.stack ? Navigation.stack.currentItem as AppPage : null
        const fence = page ? page.overlay : null
        const list = listOf(from)
        let next = list ? list.nextTabStop(from, forward) : null
        if (!next) {
            next = nextInWindow(from, forward, list)
            const entered = listOf(next)
            if (entered)
                next = entered.edgeTabStop(forward) ?? nextInWindow(next, forward, entered)
        }
        if (fence && (!next || !Navigation.isWithin(next, fence)))
            next = edgeWithin(fence, forward)
        if (!next)
            return
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        listOf(next)?.reveal(next)
    }

    Shortcut {
        sequence: "Tab"
        onActivated: chain.move(true)
    }
    Shortcut {
        sequence: "Backtab"
        onActivated: chain.move(false)
    }
}
