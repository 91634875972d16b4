// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The transient message at the foot of the window that confirms a copy: the clipboard icon, a
// 20-unit gap and the copied text with "copied to clipboard" under it, for 3 seconds, and for as
// long as the pointer rests on it or one of its buttons has the keyboard. The text wraps beside the
// icon when the window is narrow. Code of many lines shows its first lines only, with "Show all"
// for the whole of it. A click on the bar dismisses it (no click reaches the controls beneath it),
// and a new copy replaces it at once. When the code is for another toolkit than Flutter, a "Change"
// action at its end leads to the choice of toolkit.
Rectangle {
    id: bar
    objectName: "messageBar"

    // The whole confirmation: the copied text, a line feed and "copied to clipboard".
    property string message: ""
    property string snippet: ""
    property bool expanded: false
    // Set by show() and cleared when the time is up; a restart of the timer never clears it, so a
    // new copy while one shows keeps the bar on screen.
    property bool shown: false
    // The pointer is on the bar, or the keyboard on one of its buttons: the bar stays.
    readonly property bool held: pointer.containsMouse || showAllButton.activeFocus || changeButton.activeFocus
    readonly property int shortLines: 4
    readonly property bool isLong: snippet.split("\n").length > shortLines

    function show(text) {
        snippet = text
        expanded = false
        message = text + "\n" + "copied to clipboard"
        shown = true
        Announcements.announce(AccessibleNames.copied(text))
        hideTimer.restart()
    }

    // The first lines of a long text, the last of them ending in an ellipsis.
    function firstLines(text) {
        return text.split("\n").slice(0, shortLines).join("\n") + " \u2026"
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

    // The pointer coming back while the bar fades keeps it.
    onHeldChanged: {
        if (held && visible)
            shown = true
        else if (!held && shown)
            hideTimer.restart()
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: {
            hideTimer.stop()
            bar.shown = false
        }
        onWheel: wheel => wheel.accepted = true
    }

    Row {
        id: content
        x: AppTheme.messageBarPadding
        y: AppTheme.messageBarPadding
        width: parent.width - 2 * AppTheme.messageBarPadding
        spacing: 20
        Icon {
            objectName: "messageIcon"
            anchors.verticalCenter: parent.verticalCenter
            name: "clipboardCheck"
            color: AppTheme.onColourColor
        }
        PlainText {
            objectName: "messageText"
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - AppTheme.iconSize - 20 - (actions.width > 0 ? actions.width + 20 : 0)
            text: bar.isLong && !bar.expanded ? bar.firstLines(bar.snippet) + "\n" + "copied to clipboard" : bar.message
            color: AppTheme.onColourColor
            font.pixelSize: AppTheme.bodyTextSize
            wrapMode: Text.Wrap
        }
        Row {
            id: actions
            anchors.verticalCenter: parent.verticalCenter
            TextAction {
                id: showAllButton
                objectName: "showAllButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.isLong
                text: bar.expanded ? "Show less" : "Show all"
                onClicked: bar.expanded = !bar.expanded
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
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: {
            if (!bar.held)
                bar.shown = false
        }
    }

    Connections {
        target: Snippets
        function onCopied(snippet) { bar.show(snippet) }
    }
}
