// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// A popup of the program (a menu, a choice): modal over the whole window, drawn in the theme on
// screen, closed by a tap outside it or by Escape. It takes the keyboard when it opens (Tab stays
// inside it) and gives it back when it closes to `returnFocusTo`, or else to what had the keyboard
// before it opened.
Popup {
    id: popup

    // What takes the keyboard back when the popup closes; when unset, what had it before.
    property Item returnFocusTo: null
    // What had the keyboard before the popup opened, and whether it showed the keyboard's mark.
    property Item focusBefore: null
    property bool focusMarkedBefore: false

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // A popup lives in the window's overlay, outside the frame that carries the theme.
    Material.theme: AppTheme.dark ? Material.Dark : Material.Light
    Material.primary: AppTheme.primaryColor
    Material.accent: AppTheme.accentColor
    Material.background: AppTheme.backgroundColor
    Material.foreground: AppTheme.bodyTextColor

    // The screen behind is dimmed darker in either theme (the dark Material theme would lighten
    // it, which reads as the light theme showing through).
    Overlay.modal: Rectangle {
        color: AppTheme.popupDimColor
        Behavior on opacity { NumberAnimation { duration: AppTheme.popupDimDuration } }
    }

    onAboutToShow: {
        focusBefore = Navigation.focusedItem()
        focusMarkedBefore = Navigation.showsFocusMark(focusBefore)
    }
    // The keyboard's mark comes back only to a popup opened from the keyboard, where the mark was.
    onClosed: {
        Navigation.giveFocusBack(returnFocusTo ?? focusBefore, focusMarkedBefore)
        focusBefore = null
    }
}
