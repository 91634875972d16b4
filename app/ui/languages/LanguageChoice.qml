// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The choice of the languages the families must be able to set: a search field over the list of
// every language (by English name and its own name), each row checked while chosen, a click or
// Space choosing it or taking it out at once; "Clear" takes every language out. Escape, "Done"
// or a tap outside closes it. The keyboard starts in the search field; Down moves into the list,
// where the arrow keys, Page Up, Page Down, Home and End move; Tab stays within the popup.
Popup {
    id: choice
    objectName: "languageChoice"

    // What takes the keyboard back when the popup closes; the screen's own item when unset.
    property Item returnFocusTo: null

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * AppTheme.settingsRowPadding, AppTheme.languageChoiceWidth) : 0
    height: parent ? Math.min(parent.height - 2 * AppTheme.settingsRowPadding, AppTheme.languageChoiceHeight) : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle { color: AppTheme.backgroundColor; radius: 4 }

    onOpened: {
        list.currentIndex = 0
        search.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: {
        search.clear()
        returnFocusTo ? returnFocusTo.forceActiveFocus() : Navigation.restoreFocus()
    }

    LanguageListModel {
        id: languages
        chosen: ChosenLanguages
        filterText: search.text
    }

    Column {
        id: top
        width: choice.availableWidth
        topPadding: 12
        spacing: 8

        PlainText {
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * AppTheme.settingsRowPadding
            text: ChosenLanguages.count > 0 ? "Languages: " + ChosenLanguages.label : "Languages"
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        TextField {
            id: search
            objectName: "languageSearchField"
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * AppTheme.settingsRowPadding
            height: AppTheme.searchFieldHeight
            leftPadding: 36
            topPadding: 0
            bottomPadding: 0
            verticalAlignment: TextInput.AlignVCenter
            color: AppTheme.fieldTextColor
            selectByMouse: true
            font.pixelSize: AppTheme.searchTextSize
            Accessible.name: AccessibleNames.searchLanguages
            Accessible.searchEdit: true
            background: Rectangle {
                color: AppTheme.fieldColor
                radius: 20
                border.color: AppTheme.fieldOutlineColor
                border.width: 2
            }
            onTextEdited: list.currentIndex = 0
            Keys.onDownPressed: list.forceActiveFocus(Qt.TabFocusReason)
            // Enter chooses the first language found, as a search field of a list would.
            Keys.onReturnPressed: languages.toggle(list.currentIndex)
            Keys.onEnterPressed: languages.toggle(list.currentIndex)

            Icon {
                name: "search"
                size: AppTheme.smallIconSize
                color: AppTheme.fieldIconColor
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            }
        }
    }

    ListView {
        id: list
        objectName: "languageList"
        anchors { top: top.bottom; topMargin: 8; bottom: actions.top }
        width: choice.availableWidth
        clip: true
        model: languages
        // Rows are made as they come into view: a search narrows the list on every key, and a row
        // made ahead in the background would be for a row gone by then.
        cacheBuffer: 0
        activeFocusOnTab: true
        keyNavigationWraps: false
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: AccessibleNames.languages

        function page(by) {
            const rows = Math.max(1, Math.floor(height / AppTheme.languageRowHeight) - 1)
            currentIndex = Math.max(0, Math.min(count - 1, currentIndex + by * rows))
        }

        Keys.onSpacePressed: languages.toggle(currentIndex)
        Keys.onReturnPressed: languages.toggle(currentIndex)
        Keys.onEnterPressed: languages.toggle(currentIndex)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_PageDown)
                page(1)
            else if (event.key === Qt.Key_PageUp)
                page(-1)
            else if (event.key === Qt.Key_Home)
                currentIndex = 0
            else if (event.key === Qt.Key_End)
                currentIndex = count - 1
            else if (event.key === Qt.Key_Up && currentIndex === 0)
                search.forceActiveFocus(Qt.TabFocusReason)
            else
                return
            event.accepted = true
        }

        delegate: LanguageRow {
            width: ListView.view.width
            listHasFocus: list.activeFocus
            onToggled: row => languages.toggle(row)
            onPicked: row => list.currentIndex = row
        }
    }

    PlainText {
        objectName: "noLanguageFound"
        visible: list.count === 0
        anchors.centerIn: list
        text: "No language has that name."
        color: AppTheme.popupCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
    }

    Row {
        id: actions
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8 }
        spacing: 4

        TextAction {
            objectName: "clearLanguagesButton"
            text: "Clear"
            colour: AppTheme.popupActionColor
            enabled: ChosenLanguages.count > 0
            Accessible.name: AccessibleNames.clearLanguages
            onClicked: ChosenLanguages.clear()
        }
        TextAction {
            objectName: "languagesDoneButton"
            text: "Done"
            colour: AppTheme.popupActionColor
            onClicked: choice.close()
        }
    }
}
