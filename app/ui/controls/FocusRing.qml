// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The keyboard's mark on a control whose style draws none of its own (or one too faint to see): a
// ring in the theme's focus colour just inside the control's edges while it has the keyboard. An
// item that takes the focus from Tab only shows it whenever it has the focus; a control that the
// mouse focuses too shows it for its visual focus (`shown`).
Rectangle {
    // The control the ring marks (its parent unless given).
    property Item control: parent
    property bool shown: control !== null && control.activeFocus
    property color colour: AppTheme.focusRingColor

    anchors.fill: control
    radius: AppTheme.focusRingRadius
    color: "transparent"
    border.width: AppTheme.focusRingWidth
    border.color: colour
    visible: shown
}
