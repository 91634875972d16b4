// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// Says each message of Announcements through the desktop's screen reader. Screen readers announce
// a notification as it appears, and this version of Qt gives them no other way to be told
// something; so the announcer, an empty entry of the notification kind, appears afresh with each
// message and goes again after a while. It draws nothing.
Item {
    id: announcer
    objectName: "announcer"

    visible: false
    Accessible.role: Accessible.Notification

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: announcer.visible = false
    }

    Connections {
        target: Announcements
        function onAnnounced(message) {
            announcer.Accessible.name = message
            announcer.visible = false
            announcer.visible = true
            hideTimer.restart()
        }
    }
}
