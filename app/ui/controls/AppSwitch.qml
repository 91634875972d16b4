// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// An on/off switch. The light theme draws every switch's thumb and track in its switch colours,
// on and off alike; the dark theme keeps the style's own. A switch with a `checkedColour` is drawn
// in that colour while on (its track at half strength).
Switch {
    id: control

    property color checkedColour: "transparent"
    readonly property bool hasCheckedColour: checkedColour.a > 0

    indicator: Item {
        implicitWidth: 38
        implicitHeight: 32
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2

        Rectangle {
            width: parent.width
            height: 14
            radius: height / 2
            y: (parent.height - height) / 2
            color: control.checked && control.hasCheckedColour ? AppTheme.alpha(control.checkedColour, 0.5)
                 : !AppTheme.dark ? AppTheme.switchTrackColor
                 : control.checked ? control.Material.switchCheckedTrackColor
                 : control.Material.switchUncheckedTrackColor
        }

        Rectangle {
            x: Math.max(0, Math.min(parent.width - width, control.visualPosition * parent.width - width / 2))
            y: (parent.height - height) / 2
            width: 20
            height: 20
            radius: width / 2
            color: control.checked && control.hasCheckedColour ? control.checkedColour
                 : !AppTheme.dark ? AppTheme.switchThumbColor
                 : control.checked ? control.Material.switchCheckedHandleColor
                 : control.Material.switchUncheckedHandleColor
            Behavior on x {
                enabled: !control.pressed
                SmoothedAnimation { duration: 300 }
            }
        }
    }

    FocusRing { shown: control.visualFocus }
}
