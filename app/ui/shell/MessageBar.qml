// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The transient message at the foot of the window that confirms a copy: the clipboard icon, a
// 20-unit gap and the copied text with "copied to clipboard" under it, for 3 seconds. The text
// wraps beside the icon when the window is narrow. It only shows: a click or a drag on it reaches
// the controls beneath (the size slider, the last row's buttons), and a new copy replaces it at once.
// When the code is for another toolkit than Flutter, a "Change" action at its end leads to the
// choice of toolkit.
Rectangle {
    id: bar
    objectName: "messageBar"

    property string message: ""
    // Set by show() and cleared when the time is up; a restart of the timer never clears it, so a
    // new copy while one shows keeps the bar on screen.
    property bool shown: false

    function show(text) {
        message = text + "\n" + "copied to clipboard"
        shown = true
        Announcements.announce(AccessibleNames.copied(text))
        hideTimer.restart()
    }

    x: AppTheme.messageBarMargin
    width: parent ? parent.width - 2 * AppTheme.messageBarMargin : 0
    height: content.height + 2 * AppTheme.messageBarPadding
    y: parent ? parent.height - height - AppTheme.messageBarMargin : 0
    z: 200
    radius: 4
    color: AppTheme.messageBarColor
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity {
        enabled: !bar.shown
        NumberAnimation { duration: AppTheme.animationDuration }
    }

    Row {
        id: content
        x: AppTheme.messageBarPadding
        y: AppTheme.messageBarPadding
        width: parent.width - 2 * AppTheme.messageBarPadding
        spacing: 20
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "clipboardCheck"
            color: AppTheme.onColourColor
        }
        PlainText {
            objectName: "messageText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width - AppTheme.iconSize - 20
                            - (changeButton.visible ? changeButton.width + 20 : 0))
            text: bar.message
            color: AppTheme.onColourColor
            font.pixelSize: AppTheme.bodyTextSize
            wrapMode: Text.Wrap
        }
        TextAction {
            id: changeButton
            objectName: "changeCodeForButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: Snippets.codeFor !== "flutter"
            text: "Change"
            Accessible.name: "Change the toolkit of copied code, now " + Snippets.codeForLabel
            onClicked: {
                hideTimer.stop()
                bar.shown = false
                Navigation.chooseCodeFor()
            }
        }
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: bar.shown = false
    }

    Connections {
        target: Snippets
        function onCopied(snippet) { bar.show(snippet) }
    }
}
