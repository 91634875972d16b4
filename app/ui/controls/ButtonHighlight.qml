// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import Letterwell

// The background of a row or a flat button: nothing at rest, the style's tint while the pointer is
// over it or it has the keyboard, twice as strong while it is pressed. It stands in for the
// style's ripple, which Qt Quick's software renderer draws in the wrong place and beyond its
// control (a disc that stays until the pointer leaves).
Rectangle {
    required property T.AbstractButton control
    readonly property color tint: Material.rippleColor

    implicitHeight: Material.delegateHeight
    color: !control.enabled ? "transparent"
         : control.down ? AppTheme.alpha(tint, Math.min(1, 2 * tint.a))
         : control.hovered || control.visualFocus ? tint
         : "transparent"
}
