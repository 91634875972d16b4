// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import Letterwell

// The program's own chooser of the folder a family is downloaded into, for a desktop that has none
// of its own: the path of the folder shown, the folders in it and "Download here", which takes the
// folder shown, an empty one too. A click on a folder, or Enter on it, opens it; the arrow before
// the path, or Backspace anywhere in the chooser, goes to the folder above. Once the keyboard is
// used in the list, a folder of it is always marked, and a folder opened from the keyboard with
// none inside hands the keyboard to "Download here". Cancel, a tap outside it or Escape closes it
// without a download. It fills most of the window, so that the smallest window shows a dozen
// folders at once. It answers as the desktop's chooser does (DownloadFolderChooser.qml).
AppPopup {
    id: chooser
    objectName: "downloadFolderDialog"

    property fontInfo family
    property url currentFolder
    // The folder `accepted` hands on: the folder shown, unless another is set.
    property url selectedFolder
    // The window the desktop's chooser belongs to; the program's own opens in the window's overlay.
    property var parentWindow
    // The keyboard has been used in the list since the chooser opened: the list marks a folder.
    property bool keyboardInList: false
    // Set while the chooser opens and gives the list the keyboard.
    property bool opening: false
    signal accepted()

    function accept() {
        close()
        accepted()
    }

    function goUp() {
        currentFolder = DownloadFolders.parentFolder(currentFolder)
    }

    // Once the list shows the folder opened: a keyboard in the list goes on to its first folder,
    // or to "Download here" where there is none.
    function folderShown() {
        if (!keyboardInList || !folders.activeFocus)
            return
        if (folders.count === 0)
            downloadHere.forceActiveFocus(Qt.TabFocusReason)
        else
            folders.currentIndex = 0
    }

    onCurrentFolderChanged: selectedFolder = currentFolder
    onAboutToShow: {
        keyboardInList = false
        opening = true
    }
    onOpened: {
        folders.forceActiveFocus(Qt.OtherFocusReason)
        opening = false
    }

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * AppTheme.menuMargin, AppTheme.folderChooserWidth) : 0
    height: parent ? Math.min(parent.height - 2 * AppTheme.menuMargin, AppTheme.folderChooserHeight) : 0
    padding: 0

    background: Rectangle {
        color: AppTheme.backgroundColor
        radius: 4
    }

    ColumnLayout {
        width: chooser.availableWidth
        height: chooser.availableHeight
        spacing: 0

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Backspace) {
                chooser.goUp()
                event.accepted = true
            }
        }

        PlainText {
            objectName: "folderChooserTitle"
            Layout.fillWidth: true
            padding: AppTheme.settingsRowPadding
            bottomPadding: 8
            text: DownloadFolders.title(chooser.family.name)
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
            font.weight: Font.Medium
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: AppTheme.settingsRowPadding / 2
            Layout.rightMargin: AppTheme.settingsRowPadding
            spacing: 4

            IconButton {
                objectName: "parentFolderButton"
                width: AppTheme.iconButtonSize
                height: AppTheme.iconButtonSize
                focusPolicy: Qt.TabFocus
                enabled: String(DownloadFolders.parentFolder(chooser.currentFolder)) !== String(chooser.currentFolder)
                contentItem: Icon {
                    name: "folderUp"
                    color: AppTheme.iconColor
                }
                Accessible.name: "The folder above"
                onClicked: chooser.goUp()
            }
            // The end of a long path stays in view.
            PlainText {
                objectName: "folderPath"
                Layout.fillWidth: true
                text: DownloadFolders.shownPath(chooser.currentFolder)
                color: AppTheme.bodyTextColor
                font.pixelSize: AppTheme.bodyTextSize
                elide: Text.ElideLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.listSeparatorColor
        }

        ListView {
            id: folders
            objectName: "folderList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: "Folders in " + DownloadFolders.shownPath(chooser.currentFolder)
            ScrollBar.vertical: ScrollBar {}

            model: FolderListModel {
                id: folderModel
                folder: chooser.currentFolder
                showFiles: false
                showHidden: false
                showDotAndDotDot: false
                sortCaseSensitive: false
                onStatusChanged: {
                    if (status === FolderListModel.Ready)
                        chooser.folderShown()
                }
            }

            // Tab into the list marks its first folder, or the list itself while it has none.
            onActiveFocusChanged: {
                if (activeFocus && !chooser.opening && !chooser.keyboardInList) {
                    chooser.keyboardInList = true
                    currentIndex = count > 0 ? 0 : -1
                }
            }
            FocusRing {
                objectName: "emptyFolderMark"
                shown: folders.activeFocus && chooser.keyboardInList && folders.count === 0
            }

            delegate: ItemDelegate {
                id: row
                required property string fileName
                required property url fileUrl
                required property int index
                objectName: "folderRow"
                width: ListView.view.width
                focusPolicy: Qt.NoFocus
                leftPadding: AppTheme.settingsRowPadding
                background: ButtonHighlight { control: row }
                Accessible.name: fileName
                Accessible.onPressAction: clicked()
                contentItem: Row {
                    spacing: 12
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "folder"
                        color: AppTheme.iconColor
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.availableWidth - AppTheme.iconSize - 12
                        text: row.fileName
                        color: AppTheme.bodyTextColor
                        font.pixelSize: AppTheme.bodyTextSize
                        elide: Text.ElideMiddle
                    }
                }
                // The row the arrow keys are on, while the list has the keyboard.
                FocusRing {
                    objectName: "folderMark"
                    shown: row.ListView.isCurrentItem && folders.activeFocus && chooser.keyboardInList
                }
                onClicked: chooser.currentFolder = fileUrl
            }

            // The arrows start at the first folder (the list keeps a current row of its own, unmarked
            // until then); Enter opens the folder they are on.
            Keys.onPressed: event => {
                if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && chooser.keyboardInList && currentIndex >= 0) {
                    chooser.currentFolder = folderModel.get(currentIndex, "fileUrl")
                } else if ((event.key === Qt.Key_Down || event.key === Qt.Key_Up) && !chooser.keyboardInList && count > 0) {
                    chooser.keyboardInList = true
                    currentIndex = 0
                } else {
                    return
                }
                event.accepted = true
            }

            PlainText {
                objectName: "noFolders"
                visible: folders.count === 0
                anchors.centerIn: parent
                text: "No folders in this one"
                color: AppTheme.bodyTextColor
                font.pixelSize: AppTheme.bodyTextSize
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: AppTheme.listSeparatorColor
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            spacing: 8

            Item { Layout.fillWidth: true }
            TextAction {
                objectName: "cancelFolderButton"
                colour: AppTheme.popupActionColor
                text: "Cancel"
                onClicked: chooser.close()
            }
            TextAction {
                id: downloadHere
                objectName: "downloadHereButton"
                colour: AppTheme.popupActionColor
                text: "Download here"
                Accessible.name: DownloadFolders.title(chooser.family.name) + " " + DownloadFolders.shownPath(chooser.currentFolder)
                onClicked: {
                    chooser.selectedFolder = chooser.currentFolder
                    chooser.accept()
                }
            }
        }
    }
}
