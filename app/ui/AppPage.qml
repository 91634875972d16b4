import QtQuick
import QtQuick.Controls

// A screen of the program: the theme's background, the information sheet open on it (if any),
// and the item that has the keyboard whenever no field, sheet or menu has it.
Page {
    id: page

    property Item sheet: null
    property Item keyboardItem: null

    // Gives the keyboard back to the screen's own item.
    function restoreFocus() {
        if (keyboardItem)
            keyboardItem.forceActiveFocus()
    }

    background: Rectangle { color: AppTheme.backgroundColor }

    StackView.onActivated: restoreFocus()
    Component.onCompleted: {
        if (StackView.status === StackView.Active)
            restoreFocus()
    }
}
