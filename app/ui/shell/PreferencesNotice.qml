// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A quiet note at the foot of the window when the preferences cannot be written (a full disk): it
// names the reason for 6 seconds, once per spell of failures, and takes no input. The program goes
// on with its values in memory and writes them all at the next change.
Popup {
    id: notice
    objectName: "preferencesNotice"

    x: 8
    width: parent ? parent.width - 16 : 0
    y: parent ? parent.height - height - 8 : 0
    padding: 14
    closePolicy: Popup.NoAutoClose
    focus: false
    background: Rectangle { color: AppTheme.messageBarColor; radius: 4 }

    contentItem: PlainText {
        objectName: "preferencesNoticeText"
        text: Preferences.saveProblem
        color: AppTheme.onColourColor
        font.pixelSize: AppTheme.bodyTextSize
        wrapMode: Text.Wrap
    }

    Timer {
        id: hideTimer
        interval: 6000
        onTriggered: notice.close()
    }

    Connections {
        target: Preferences
        function onSaveProblemChanged() {
            if (Preferences.saveProblem.length === 0)
                return
            notice.open()
            hideTimer.restart()
        }
    }
}
