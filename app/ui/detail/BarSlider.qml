// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Letterwell

// A slider of the detail bar that shares its row's width with the other sliders of the row. Tab
// reaches it (the mouse leaves the keyboard with the list); the arrow keys move it by `keyStep`,
// and each position it is moved to, by the mouse or a key, is `chosen` and stored by the bar's
// rules. A key moves from the stored value to the next multiple of the step; where the rule cuts a
// position down to its step (`keyStepsDown`), the key chooses the middle of the next step.
AppSlider {
    id: slider

    property sliderRange range
    readonly property real keyStep: range.step
    property bool keyStepsDown: false
    signal chosen(real position)

    from: range.from
    to: range.to
    Layout.fillWidth: true
    focusPolicy: Qt.TabFocus
    onMoved: chosen(value)
    Keys.onPressed: event => {
        const direction = event.key === Qt.Key_Right || event.key === Qt.Key_Up ? 1
                        : event.key === Qt.Key_Left || event.key === Qt.Key_Down ? -1 : 0
        if (direction === 0)
            return
        const next = (Math.round(value / keyStep) + direction) * keyStep + (keyStepsDown ? keyStep / 2 : 0)
        chosen(Math.max(from, Math.min(to, next)))
        event.accepted = true
    }
}
