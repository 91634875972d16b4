// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls

// A screen of the program: the theme's background, what is open over it (a family's information
// sheet or the drawer; Escape and back close it first, and it has the keyboard while open), and
// the item that has the keyboard whenever no field, sheet or menu has it.
Page {
    id: page

    property Item overlay: null
    property Item keyboardItem: null

    // Gives the keyboard back to what is open over the screen, or else to the screen's own item.
    function restoreFocus() {
        if (overlay)
            overlay.forceActiveFocus()
        else if (keyboardItem)
            keyboardItem.forceActiveFocus()
    }

    background: Rectangle { color: AppTheme.backgroundColor }
    // A screen is named by its title, or else by its app bar's.
    Accessible.name: title.length > 0 ? title : (header as AppBar)?.title ?? ""

    StackView.onActivated: restoreFocus()
    Component.onCompleted: {
        if (StackView.status === StackView.Active)
            restoreFocus()
    }
}
