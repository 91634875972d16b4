// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Letterwell

// The keyboard's mark on a control whose style draws none of its own: a ring in the theme's focus
// colour just inside the control's edges while it has the keyboard. Such controls take the focus
// from Tab only, never from the mouse, so the ring appears only for a keyboard user.
Rectangle {
    // The control the ring marks (its parent unless given).
    property Item control: parent

    anchors.fill: control
    radius: AppTheme.focusRingRadius
    color: "transparent"
    border.width: AppTheme.focusRingWidth
    border.color: AppTheme.focusRingColor
    visible: control !== null && control.activeFocus
}
