// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The copy button of cards and rows: a faint copy icon. A note on the code it copies, when there
// is one, shows as its tooltip.
IconButton {
    id: button

    // What to know before using the copied code; empty when nothing.
    property string note

    width: AppTheme.iconButtonSize
    height: AppTheme.iconButtonSize
    contentItem: Icon {
        name: "copy"
        size: AppTheme.smallIconSize
        color: AppTheme.faintIconColor
    }

    // A HoverHandler sees the pointer even where the platform turns the buttons' hover off.
    HoverHandler { id: hover }
    ToolTip.visible: button.note !== "" && (hover.hovered || button.visualFocus)
    ToolTip.text: button.note
    ToolTip.delay: 300
    // A screen reader says the note with the button.
    Accessible.description: note
}
