// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// A screen's scrolling body that Page Up and Page Down move by a screenful while it has the
// keyboard. It shows an indicator, not a bar: that takes no clicks from the marks at the rows' end.
Flickable {
    id: body

    boundsBehavior: Flickable.StopAtBounds
    focus: true
    ScrollIndicator.vertical: ScrollIndicator {}

    Keys.onPressed: event => {
        if (event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp) {
            const step = event.key === Qt.Key_PageDown ? height : -height
            contentY = Math.max(0, Math.min(contentHeight - height, contentY + step))
            event.accepted = true
        }
    }
}
