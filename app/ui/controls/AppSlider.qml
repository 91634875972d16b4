// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A continuous slider in the theme's slider colours: the handle and the track up to it in the
// active colour, the rest of the track in the inactive one. While it has the keyboard, a ring
// surrounds the handle.
Slider {
    id: slider

    Material.accent: AppTheme.sliderActiveColor

    Rectangle {
        objectName: "sliderFocusRing"
        parent: slider.handle
        anchors.centerIn: parent
        width: parent ? parent.width + 2 * AppTheme.sliderRingGap : 0
        height: width
        radius: width / 2
        color: "transparent"
        border.width: AppTheme.focusRingWidth
        border.color: AppTheme.focusRingColor
        visible: slider.visualFocus
    }

    background: Rectangle {
        x: slider.leftPadding
        y: slider.topPadding + (slider.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 4
        width: slider.availableWidth
        height: 4
        color: AppTheme.sliderInactiveColor

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            color: AppTheme.sliderActiveColor
        }
    }
}
