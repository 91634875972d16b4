// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The drawer's entry to the languages the families must be able to set: "Languages", or
// "Languages: Polish, Greek, Turkish" with a button that clears the choice at once. It opens the
// choice (LanguageChoice), made the first time it is asked for.
DrawerButton {
    id: entry
    objectName: "languagesEntry"

    readonly property bool chosen: ChosenLanguages.count > 0

    iconName: "language"
    text: chosen ? "Languages: " + ChosenLanguages.label : "Languages"
    textSize: chosen ? AppTheme.drawerSmallTextSize : AppTheme.drawerTextSize
    trailingSpace: chosen ? clearButton.width : 0
    onClicked: {
        choice.active = true
        const made = choice.item as LanguageChoice
        made.open()
    }

    IconButton {
        id: clearButton
        objectName: "clearLanguagesEntryButton"
        visible: entry.chosen
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        discColour: AppTheme.onColourColor
        ringColour: AppTheme.onColourColor
        contentItem: Icon { name: "close"; size: AppTheme.smallIconSize; color: AppTheme.onColourColor }
        Accessible.name: AccessibleNames.clearLanguages
        onClicked: {
            ChosenLanguages.clear()
            entry.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // Its list of every language costs nothing until the choice is first opened.
    Loader {
        id: choice
        active: false
        source: Qt.resolvedUrl("LanguageChoice.qml")
        onLoaded: (item as LanguageChoice).returnFocusTo = entry
    }
}
