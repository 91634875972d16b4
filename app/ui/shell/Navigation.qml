// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// Moves between screens. The frame sets `stack` when it starts; every forward move pushes a new
// screen, which slides in from the right.
QtObject {
    property var stack: null

    // Screens are named by file, not by type, so that they may use this singleton themselves.
    readonly property url mainPage: Qt.resolvedUrl("MainPage.qml")
    readonly property url detailPage: Qt.resolvedUrl("DetailPage.qml")
    readonly property url editExampleTextPage: Qt.resolvedUrl("EditExampleTextPage.qml")
    readonly property url favoritesPage: Qt.resolvedUrl("FavoritesPage.qml")
    readonly property url settingsPage: Qt.resolvedUrl("SettingsPage.qml")
    readonly property url aboutPage: Qt.resolvedUrl("AboutPage.qml")
    readonly property url shortlistPage: Qt.resolvedUrl("ShortlistPage.qml")
    property Component fontBottomSheet: null
    // Downloads, installs and removes a family's files with the frame's folder chooser and
    // progress (FamilyFilesPanel); the frame sets it when it starts.
    property var familyFiles: null
    // The choice of shortlists for a family (ShortlistChoice); the frame sets it when it starts.
    property var shortlistChoice: null

    // Opens a family's information sheet over the current screen, unless something is open over
    // it already. The sheet belongs to that screen, so screens opened from it slide in over it and
    // it is there again on the way back.
    function showFontBottomSheet(info) {
        const page = stack.currentItem
        if (page.overlay)
            return null
        if (!fontBottomSheet)
            fontBottomSheet = Qt.createComponent("SearchBottomSheet.qml")
        page.overlay = fontBottomSheet.createObject(page, { info: info, page: page })
        return page.overlay
    }

    function showCategory(category) {
        stack.push(mainPage, { isHome: false, title: category, category: category })
    }

    // `title` is the script's title as its chip shows it.
    function showScript(coverage, title) {
        stack.push(mainPage, { isHome: false, title: title, coverage: coverage })
    }

    // The variable families, or (with `axis`, an axis tag) those having that axis.
    function showVariable(axis, title) {
        stack.push(mainPage, { isHome: false, title: title, variableOnly: true, axis: axis })
    }

    function showDesigner(designer) {
        stack.push(mainPage, { isHome: false, title: designer, designer: designer })
    }

    function showInstalledFamilies() {
        stack.push(mainPage, { isHome: false, title: "Installed Families", installedOnly: true })
    }

    function showDetail(info) {
        stack.push(detailPage, { info: info })
    }

    function editExampleText() {
        stack.push(editExampleTextPage)
    }

    function showFavorites() {
        stack.push(favoritesPage)
    }

    // A shortlist's comparison, by the list's id (Shortlists.idAt).
    function showShortlist(listId) {
        stack.push(shortlistPage, { listId: listId })
    }

    // "Add to shortlist…": the choice of the shortlists the family is in.
    function addToShortlist(family) {
        shortlistChoice.openFor(family)
    }

    function showSettings() {
        stack.push(settingsPage)
    }

    function showAbout() {
        stack.push(aboutPage)
    }

    // The settings screen with the choice of toolkit for copied code open.
    function chooseCodeFor() {
        stack.push(settingsPage, { choosingCodeFor: true })
    }

    // Gives the keyboard back to the current screen's own item (after a menu has closed).
    function restoreFocus() {
        const page = stack.currentItem
        if (page && page.restoreFocus)
            page.restoreFocus()
    }

    // Whether `item` lies within `outer`.
    function isWithin(item, outer) {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === outer)
                return true
        }
        return false
    }

    // What has the keyboard now.
    function focusedItem() {
        return stack.Window.activeFocusItem
    }

    // Whether an item shows the keyboard's mark: a control given the keyboard by Tab or a shortcut
    // (a control that the mouse focused shows none).
    function showsFocusMark(item) {
        return item ? item["visualFocus"] === true : false
    }

    // Gives the keyboard back to `item` (what had it before a menu, sheet or drawer opened) when it
    // is still there and shown, on the current screen or outside every screen, with the keyboard's
    // mark when `marked`; otherwise to the current screen's own item. A screen that is on its way
    // in takes the keyboard itself.
    function giveFocusBack(item, marked) {
        if (stack.busy)
            return
        if (item && item.visible && item.enabled
                && (isWithin(item, stack.currentItem) || !isWithin(item, stack)))
            item.forceActiveFocus(marked ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else
            restoreFocus()
    }

    // Back: closes what is open over the current screen (its information sheet or drawer), else
    // returns to the screen before.
    function back() {
        const page = stack.currentItem
        if (page.overlay)
            page.overlay.close()
        else if (stack.depth > 1 && !stack.busy)
            stack.pop()
    }

    // Escape: like back, but what the screen has open of its own (a search field, an expanded
    // bar) closes first.
    function closeTopmost() {
        const page = stack.currentItem
        if (page.overlay || !page.closeInner || !page.closeInner())
            back()
    }
}
