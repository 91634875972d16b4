// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The drawer's shortlists: under a caption, an entry for each list, in the user's order, that
// opens its comparison, and a button beside it for the list's menu (rename, move, delete). Nothing
// shows while there is no list.
FocusScope {
    id: entry
    objectName: "shortlistsEntry"

    // Called before a list's comparison opens (the drawer closes).
    signal opening()

    visible: Shortlists.count > 0
    implicitHeight: visible ? entries.implicitHeight : 0

    ShortlistMenu {
        id: listMenu
    }

    Column {
        id: entries
        width: parent.width

        PlainText {
            x: 18
            topPadding: 4
            bottomPadding: 4
            text: "Shortlists"
            color: AppTheme.alpha(AppTheme.onColourColor, 0.7)
            font.pixelSize: AppTheme.drawerSmallTextSize
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Repeater {
            model: Shortlists
            delegate: DrawerButton {
                id: listEntry
                required property int index
                required property string name
                required property int familyCount
                required property int listId
                objectName: "shortlistEntry_" + index
                width: entry.width
                iconName: "shortlist"
                text: name + "  (" + familyCount + ")"
                trailingSpace: menuButton.width
                Accessible.name: AccessibleNames.shortlistEntry(name, familyCount)
                onClicked: {
                    entry.opening()
                    Navigation.showShortlist(listId)
                }

                IconButton {
                    id: menuButton
                    objectName: "shortlistEntryMenuButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: AppTheme.iconButtonSize
                    height: AppTheme.iconButtonSize
                    focusPolicy: Qt.TabFocus
                    discColour: AppTheme.onColourColor
                    ringColour: AppTheme.onColourColor
                    Accessible.name: AccessibleNames.shortlistMenu(listEntry.name)
                    contentItem: Icon { name: "more"; color: AppTheme.onColourColor }
                    onClicked: {
                        listMenu.returnFocusTo = menuButton
                        listMenu.openFor(listEntry.listId)
                    }
                }
            }
        }
    }
}
