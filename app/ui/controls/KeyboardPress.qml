// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// Lets the keyboard press what only the mouse could tap: placed over a tap target, it is reached
// with Tab (while enabled and shown), draws the focus ring round the target, and Enter, Return or
// Space press it. `held` stays true while the key is down, for targets that act while pressed.
Item {
    id: press

    readonly property bool held: heldKey !== 0
    property int heldKey: 0
    // How far the ring lies outside the target, for targets smaller than their tap area.
    property real ringOutset: 0
    signal activated()

    anchors.fill: parent
    activeFocusOnTab: enabled && visible

    function isPressKey(key) {
        return key === Qt.Key_Return || key === Qt.Key_Enter || key === Qt.Key_Space
    }

    Keys.onPressed: event => {
        if (!press.isPressKey(event.key))
            return
        event.accepted = true
        if (event.isAutoRepeat)
            return
        press.heldKey = event.key
        press.activated()
    }
    Keys.onReleased: event => {
        if (event.key === press.heldKey && !event.isAutoRepeat)
            press.heldKey = 0
    }
    onActiveFocusChanged: if (!activeFocus) heldKey = 0

    FocusRing {
        control: press
        anchors.margins: -press.ringOutset
    }
}
