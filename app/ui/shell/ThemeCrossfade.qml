// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// Animates every change of theme over 200 ms: the frame as it looked before the change is laid
// over the window and fades out while the new theme is already in place beneath it. So every part
// of the frame changes together, the style's own controls included.
//
// The theme switcher changes at once; the theme on screen (AppTheme.current) follows one frame
// later, once the old look has been captured.
ShaderEffectSource {
    id: crossfade
    objectName: "themeCrossfade"

    // The item whose look is captured: the whole frame.
    property Item frame
    // The old look is being captured; the new theme waits.
    property bool capturing: false

    anchors.fill: parent
    live: false
    visible: false
    hideSource: false
    z: 1000

    function begin() {
        sourceItem = frame
        scheduleUpdate()
        opacity = 1
        visible = true
        capturing = true
        waitForCapture.restart()
    }

    // Puts the new theme on screen once the old look has been captured (the next frame), or after
    // a short while when no frame comes, as in a hidden window.
    function applyTheme() {
        if (!capturing)
            return
        capturing = false
        waitForCapture.stop()
        AppTheme.current = ThemeSwitcher.theme
        fade.restart()
    }

    Connections {
        target: ThemeSwitcher
        function onThemeChanged() { crossfade.begin() }
    }

    Connections {
        target: crossfade.Window.window
        enabled: crossfade.capturing
        function onFrameSwapped() { crossfade.applyTheme() }
    }

    Timer {
        id: waitForCapture
        interval: 100
        onTriggered: crossfade.applyTheme()
    }

    NumberAnimation {
        id: fade
        target: crossfade
        property: "opacity"
        from: 1
        to: 0
        duration: AppTheme.animationDuration
        onFinished: {
            crossfade.visible = false
            crossfade.sourceItem = null
        }
    }
}
