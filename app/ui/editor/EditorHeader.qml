// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// A header of the example-text editor in Bebas Neue, with a "Reset" button at its end.
Item {
    id: header

    property alias text: label.text
    property string resetObjectName
    // What a screen reader calls the "Reset" button.
    property string resetName
    signal reset()

    implicitHeight: Math.max(label.implicitHeight, resetButton.implicitHeight)

    WebFont {
        id: bebas
        family: "Bebas Neue"
        pixelSize: AppTheme.editorHeaderSize
    }
    WebFont {
        id: bebasButton
        family: "Bebas Neue"
    }

    PlainText {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        font: bebas.font
        color: AppTheme.bodyTextColor
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Button {
        id: resetButton
        objectName: header.resetObjectName
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        flat: true
        text: "Reset"
        font.family: bebasButton.qtFamily
        background: ButtonHighlight {
            control: resetButton
            implicitWidth: 64
            implicitHeight: resetButton.Material.buttonHeight
            radius: 2
        }
        Accessible.name: header.resetName
        Accessible.onPressAction: clicked()
        onClicked: header.reset()
    }
}
