// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Letterwell

// The transient message at the foot of the window that confirms a copy: the clipboard icon, a
// 20-unit gap and the copied text with "copied to clipboard" under it, for 3 seconds. The text
// wraps beside the icon when the window is narrow.
Popup {
    id: bar
    objectName: "messageBar"

    property string message: ""

    function show(text) {
        message = text + "\n" + "copied to clipboard"
        open()
        Announcements.announce(AccessibleNames.copied(text))
        hideTimer.restart()
    }

    x: 8
    width: parent ? parent.width - 16 : 0
    y: parent ? parent.height - height - 8 : 0
    padding: 14
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: AppTheme.messageBarColor; radius: 4 }

    contentItem: Row {
        spacing: 20
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "clipboardCheck"
            color: AppTheme.onColourColor
        }
        PlainText {
            objectName: "messageText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, bar.availableWidth - AppTheme.iconSize - 20)
            text: bar.message
            color: AppTheme.onColourColor
            font.pixelSize: AppTheme.bodyTextSize
            wrapMode: Text.Wrap
        }
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: bar.close()
    }

    Connections {
        target: Snippets
        function onCopied(snippet) { bar.show(snippet) }
    }
}
