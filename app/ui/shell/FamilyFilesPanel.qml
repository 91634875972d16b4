// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A family's files, for every screen (Navigation.familyFiles): "Download family…" asks for a
// folder with the desktop portal's folder chooser where a portal runs, else with the desktop's
// through Qt, or the program's own where the desktop has none; each opens at the Downloads folder
// (or at home without one). Installs and removals start at once. While a family's files are
// written, a bar at the foot of the window shows how many are done, with Cancel; at the end a bar
// says where they went, with an action that opens the folder, or why nothing was written.
Item {
    id: panel
    objectName: "familyFilesPanel"

    // The chooser of the folder to download into where no portal answers, either kind.
    readonly property var chooser: folderChooser.item
    // The family whose folder the portal's chooser is asking for.
    property fontInfo portalFamily

    // Asks where to download the family, then downloads it there.
    function download(info) {
        // Its dialog is open already.
        if (portalChooser.asking)
            return
        panel.portalFamily = info
        if (!portalChooser.choose(panel.Window.window, DownloadFolders.title(info.name),
                                  DownloadFolders.startingFolder(FamilyFiles.downloadsFolder)))
            askInOwnChooser(info)
    }

    // Where the desktop has no portal.
    function askInOwnChooser(info) {
        folderChooser.active = true
        chooser.family = info
        chooser.currentFolder = DownloadFolders.startingFolder(FamilyFiles.downloadsFolder)
        // Chosen unless the user picks another, so that an empty folder can be taken as it is.
        chooser.selectedFolder = chooser.currentFolder
        chooser.open()
    }

    function install(info) {
        panelState.install(info)
    }

    function remove(info) {
        panelState.remove(info)
    }

    anchors.fill: parent
    z: 190

    FamilyFilesPanelState {
        id: panelState
        familyFiles: FamilyFiles
        onEnded: message => Announcements.announce(message)
    }

    PortalFolderChooser {
        id: portalChooser
        onChosen: folder => panelState.download(panel.portalFamily, String(folder))
        onUnavailable: panel.askInOwnChooser(panel.portalFamily)
    }

    // Made at the first download, by its address: a type named here would bring Qt's dialogs in
    // at start.
    Loader {
        id: folderChooser
        active: false
        source: DownloadFolders.desktopChooser ? "DownloadFolderChooser.qml" : "FolderChooser.qml"
        onLoaded: {
            // The frame is in its window by now; the chooser would not find the window by itself.
            panel.chooser.parentWindow = panel.Window.window
            panel.chooser.accepted.connect(() => panelState.download(panel.chooser.family, String(panel.chooser.selectedFolder)))
        }
    }

    // The bars: one per family being written, then the end message. Only their buttons take
    // clicks; the rest reaches the controls beneath.
    Column {
        x: AppTheme.messageBarMargin
        width: parent.width - 2 * AppTheme.messageBarMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.messageBarMargin
        spacing: AppTheme.messageBarMargin

        Repeater {
            model: panelState.jobs
            delegate: Bar {
                id: jobBar
                required property string family
                required property int done
                required property int total
                required property string progressText
                required property string cancelName
                objectName: "familyFilesProgress"

                PlainText {
                    objectName: "progressText"
                    width: parent.width - cancelButton.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: jobBar.progressText
                    color: AppTheme.onColourColor
                    font.pixelSize: AppTheme.bodyTextSize
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: text
                }
                TextAction {
                    id: cancelButton
                    objectName: "cancelFamilyFilesButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Cancel"
                    Accessible.name: jobBar.cancelName
                    onClicked: panelState.cancel(jobBar.family)
                }
                progress: jobBar.total > 0 ? jobBar.done / jobBar.total : 0
            }
        }

        Bar {
            objectName: "familyFilesEnd"
            visible: panelState.endShown

            PlainText {
                objectName: "endText"
                width: parent.width - actions.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: panelState.endMessage
                color: AppTheme.onColourColor
                font.pixelSize: AppTheme.bodyTextSize
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Row {
                id: actions
                anchors.verticalCenter: parent.verticalCenter
                TextAction {
                    objectName: "openFolderButton"
                    visible: panelState.endFolder !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Open folder"
                    onClicked: panelState.openEndFolder()
                }
                IconButton {
                    objectName: "dismissFamilyFilesButton"
                    anchors.verticalCenter: parent.verticalCenter
                    discColour: AppTheme.onColourColor
                    ringColour: AppTheme.onColourColor
                    width: AppTheme.iconButtonSize
                    height: AppTheme.iconButtonSize
                    focusPolicy: Qt.TabFocus
                    contentItem: Icon { name: "close"; size: AppTheme.smallIconSize; color: AppTheme.onColourColor }
                    Accessible.name: "Dismiss"
                    onClicked: panelState.dismissEnd()
                }
            }
        }
    }

    // A dark bar like the copy confirmation, its content in a row, with a thin line along its foot
    // that fills as `progress` goes from 0 to 1.
    component Bar: Rectangle {
        id: bar
        default property alias content: row.data
        property real progress: 0

        width: parent ? parent.width : 0
        height: row.height + 2 * AppTheme.messageBarPadding / 2
        radius: 4
        color: AppTheme.messageBarColor

        Row {
            id: row
            x: AppTheme.messageBarPadding
            y: AppTheme.messageBarPadding / 2
            width: parent.width - 2 * AppTheme.messageBarPadding
            spacing: 8
        }
        Rectangle {
            anchors { left: parent.left; bottom: parent.bottom; margins: 2 }
            height: 3
            radius: 1.5
            visible: bar.progress > 0
            width: (bar.width - 4) * bar.progress
            color: AppTheme.lightBlue
        }
    }
}
