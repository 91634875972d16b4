// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// A check box followed by the word "italic" in italics, together one tappable area of the theme's
// italic-box width: a tap anywhere on it, the word included, flips the flag.
Item {
    id: box

    property bool checked: false
    // What a screen reader calls the check box.
    property string spokenName
    // The flag's new value, from a tap or from the check box.
    signal toggled(bool value)

    width: AppTheme.italicBoxWidth
    height: AppTheme.barRowHeight

    MouseArea {
        objectName: "italicBoxArea"
        anchors.fill: parent
        onClicked: box.toggled(!box.checked)
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter

        CheckBox {
            id: checkBox
            objectName: "italicCheckBox"
            anchors.verticalCenter: parent.verticalCenter
            // Tab reaches the box (Space flips it); the mouse leaves the keyboard with the list.
            focusPolicy: Qt.TabFocus
            Accessible.name: box.spokenName
            Accessible.onToggleAction: {
                toggle()
                toggled()
            }
            Material.accent: AppTheme.lightBlue
            onToggled: box.toggled(checked)

            FocusRing { shown: checkBox.visualFocus }
        }
        PlainText {
            objectName: "italicWord"
            anchors.verticalCenter: parent.verticalCenter
            text: "italic"
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.smallValueTextSize
            font.italic: true
        }
    }

    // The box shows the flag, also after the user ticked it.
    Binding {
        target: checkBox
        property: "checked"
        value: box.checked
    }
}
