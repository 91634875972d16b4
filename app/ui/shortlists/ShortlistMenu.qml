// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Letterwell

// What can be done to a shortlist, in the middle of the window: "Rename…", "Move up" and "Move
// down" among the lists, and "Delete…". Renaming shows a field with the list's name (Enter keeps
// the new one, unless another list has it); deleting asks first, naming the list and its families.
// A tap outside or Escape closes the popup without a change.
AppPopup {
    id: menu
    objectName: "shortlistMenu"

    // The list, by its id (Shortlists.idAt), and what it is now.
    property int listId: 0
    readonly property int row: Shortlists.revision >= 0 ? Shortlists.rowOf(listId) : -1
    readonly property string listName: Shortlists.revision >= 0 ? Shortlists.nameAt(row) : ""
    // "menu", "rename" or "delete".
    property string mode: "menu"
    // After a deletion, with no list left to show.
    signal deleted()

    function openFor(id) {
        listId = id
        mode = "menu"
        open()
    }

    function rename() {
        if (Shortlists.rename(row, nameField.text))
            close()
    }

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * AppTheme.settingsRowPadding, 360) : 0
    padding: 0

    background: Rectangle { color: AppTheme.backgroundColor; radius: 4 }

    onOpened: renameRow.forceActiveFocus(Qt.TabFocusReason)
    onModeChanged: {
        if (mode === "rename") {
            nameField.text = listName
            nameField.selectAll()
            nameField.forceActiveFocus(Qt.TabFocusReason)
        } else if (mode === "delete") {
            cancelDelete.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Column {
        width: menu.availableWidth
        topPadding: 12
        bottomPadding: 8

        PlainText {
            objectName: "shortlistMenuTitle"
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * x
            text: menu.mode === "delete" ? "Delete \u201c" + menu.listName + "\u201d?" : menu.listName
            elide: Text.ElideRight
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
            font.weight: Font.Medium
            bottomPadding: 8
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Column {
            width: parent.width
            visible: menu.mode === "menu"

            MenuRow {
                id: renameRow
                objectName: "renameShortlistRow"
                text: "Rename…"
                onClicked: menu.mode = "rename"
            }
            MenuRow {
                objectName: "moveShortlistUpRow"
                text: "Move up"
                enabled: menu.row > 0
                onClicked: Shortlists.moveList(menu.row, menu.row - 1)
            }
            MenuRow {
                objectName: "moveShortlistDownRow"
                text: "Move down"
                enabled: menu.row >= 0 && menu.row + 1 < Shortlists.count
                onClicked: Shortlists.moveList(menu.row, menu.row + 1)
            }
            MenuRow {
                objectName: "deleteShortlistRow"
                text: "Delete…"
                onClicked: menu.mode = "delete"
            }
        }

        Column {
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * x
            visible: menu.mode === "rename"
            spacing: 4

            RowLayout {
                width: parent.width
                spacing: 8
                TextField {
                    id: nameField
                    objectName: "shortlistNameField"
                    Layout.fillWidth: true
                    maximumLength: Shortlists.maximumNameLength
                    Accessible.name: "New name of " + menu.listName
                    onAccepted: menu.rename()
                }
                TextAction {
                    objectName: "renameShortlistButton"
                    colour: AppTheme.popupActionColor
                    enabled: renameProblem.text === ""
                    text: "Rename"
                    onClicked: menu.rename()
                }
            }
            PlainText {
                id: renameProblem
                objectName: "shortlistRenameProblem"
                width: parent.width
                visible: text !== ""
                text: menu.mode === "rename" && Shortlists.revision >= 0 ? Shortlists.nameProblem(nameField.text, menu.row) : ""
                wrapMode: Text.Wrap
                color: AppTheme.popupCaptionColor
                font.pixelSize: AppTheme.captionTextSize
            }
        }

        Column {
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * x
            visible: menu.mode === "delete"
            spacing: 8

            PlainText {
                width: parent.width
                wrapMode: Text.Wrap
                text: {
                    const families = Shortlists.revision >= 0 ? Shortlists.familiesAt(menu.row) : []
                    return families.length === 0 ? "The list is empty."
                         : "Its families stay in the catalogue: " + families.join(", ") + "."
                }
                color: AppTheme.bodyTextColor
                font.pixelSize: AppTheme.bodyTextSize
            }
            Row {
                anchors.right: parent.right
                spacing: 16
                TextAction {
                    id: cancelDelete
                    objectName: "cancelDeleteButton"
                    colour: AppTheme.popupActionColor
                    text: "Cancel"
                    onClicked: menu.close()
                }
                TextAction {
                    objectName: "confirmDeleteButton"
                    colour: AppTheme.popupActionColor
                    text: "Delete"
                    onClicked: {
                        Shortlists.remove(menu.row)
                        menu.close()
                        menu.deleted()
                    }
                }
            }
        }
    }
}
