// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A family's files, for every screen (Navigation.familyFiles): "Download family…" asks for a
// folder with the desktop's folder chooser (through the desktop's portal where one runs), which
// opens at the Downloads folder; installs and removals start at once. While a family's files are
// written, a bar at the foot of the window shows how many are done, with Cancel; at the end a bar
// says where they went, with an action that opens the folder, or why nothing was written.
Item {
    id: panel
    objectName: "familyFilesPanel"

    // What the end bar says, and the folder its action opens (none after a failure or removal).
    property string endMessage: ""
    property string endFolder: ""
    readonly property bool endShown: endTimer.running

    // Asks where to download the family, then downloads it there.
    function download(info) {
        folderChooser.active = true
        const chooser = folderChooser.item as DownloadFolderChooser
        chooser.family = info
        chooser.currentFolder = fileUrl(FamilyFiles.downloadsFolder)
        // Chosen unless the user picks another, so that an empty folder can be taken as it is.
        chooser.selectedFolder = chooser.currentFolder
        chooser.open()
    }

    function downloadInto(info, folder) {
        if (FamilyFiles.download(info, folder))
            jobs.append({ family: info.name, action: "download", done: 0, total: 0 })
    }

    function install(info) {
        if (FamilyFiles.install(info))
            jobs.append({ family: info.name, action: "install", done: 0, total: 0 })
    }

    function remove(info) {
        FamilyFiles.remove(info.name)
    }

    // A local path as a file: URL, each of its parts escaped.
    function fileUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }

    function jobRow(family) {
        for (let row = 0; row < jobs.count; ++row) {
            if (jobs.get(row).family === family)
                return row
        }
        return -1
    }

    function showEnd(message, folder) {
        endMessage = message
        endFolder = folder
        endTimer.restart()
        Announcements.announce(message)
    }

    function endText(family, action, ok, folder, error, filesLeft) {
        if (ok) {
            return action === "download" ? family + " saved in " + folder
                 : action === "install" ? family + " installed for this user in " + folder
                 : filesLeft > 0 ? family + " removed; " + filesLeft + (filesLeft === 1 ? " file of your own was left in "
                                                                                         : " files of your own were left in ") + folder
                 : family + " removed"
        }
        if (action === "remove")
            return error
        const verb = action === "download" ? "download" : "installation"
        if (error === "Cancelled.")
            return "The " + verb + " of " + family + " was cancelled."
        return family + (action === "download" ? " was not downloaded. " : " was not installed. ") + error
    }

    anchors.fill: parent
    z: 190

    ListModel {
        id: jobs
    }

    Connections {
        target: FamilyFiles
        function onProgress(family, done, total) {
            const row = panel.jobRow(family)
            if (row >= 0)
                jobs.set(row, { done: done, total: total })
        }
        function onFinished(family, action, ok, folder, error, filesLeft) {
            const row = panel.jobRow(family)
            if (row >= 0)
                jobs.remove(row)
            panel.showEnd(panel.endText(family, action, ok, folder, error, filesLeft), ok ? folder : "")
        }
    }

    // Made at the first download, by its address: a type named here would bring Qt's dialogs in
    // at start.
    Loader {
        id: folderChooser
        active: false
        source: "DownloadFolderChooser.qml"
        onLoaded: {
            const chooser = item as DownloadFolderChooser
            // The frame is in its window by now; the chooser would not find the window by itself.
            chooser.parentWindow = panel.Window.window
            chooser.accepted.connect(() => panel.downloadInto(chooser.family, String(chooser.selectedFolder)))
        }
    }

    Timer {
        id: endTimer
        // Long enough to read a path and reach its action.
        interval: 10000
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
            model: jobs
            delegate: Bar {
                id: jobBar
                required property string family
                required property string action
                required property int done
                required property int total
                objectName: "familyFilesProgress"

                PlainText {
                    objectName: "progressText"
                    width: parent.width - cancelButton.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: (jobBar.action === "download" ? "Downloading " : "Installing ") + jobBar.family
                          + (jobBar.total > 0 ? ": " + jobBar.done + " of " + jobBar.total + " files" : "…")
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
                    Accessible.name: "Cancel the " + (jobBar.action === "download" ? "download" : "installation")
                                     + " of " + jobBar.family
                    onClicked: FamilyFiles.cancel(jobBar.family)
                }
                progress: jobBar.total > 0 ? jobBar.done / jobBar.total : 0
            }
        }

        Bar {
            objectName: "familyFilesEnd"
            visible: panel.endShown

            PlainText {
                objectName: "endText"
                width: parent.width - actions.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: panel.endMessage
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
                    visible: panel.endFolder !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Open folder"
                    onClicked: FamilyFiles.openFolder(panel.endFolder)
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
                    onClicked: endTimer.stop()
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
