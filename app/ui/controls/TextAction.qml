// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// A flat button that is only its word ("Open folder", "Cancel"), in `colour`, for messages and
// rows of actions. Tab reaches it; it shows the keyboard's ring while it has it.
Button {
    id: button

    property color colour: AppTheme.lightBlue

    flat: true
    focusPolicy: Qt.TabFocus
    Material.foreground: colour
    background: ButtonHighlight {
        control: button
        implicitWidth: 64
        implicitHeight: button.Material.buttonHeight
        radius: 2
    }
    font.pixelSize: AppTheme.bodyTextSize
    font.capitalization: Font.MixedCase
    Accessible.name: text
    // A screen reader's press acts as a click.
    Accessible.onPressAction: clicked()

    FocusRing { shown: button.visualFocus; colour: button.colour }
}
