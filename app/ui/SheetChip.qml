import QtQuick
import Letterwell
import QtQuick.Controls

// A rounded chip with a label; pressing it runs `clicked`.
AbstractButton {
    id: chip

    property color color: "#1E88E5"
    property color textColor: "white"
    property real textSize: 14

    implicitHeight: 32
    implicitWidth: label.implicitWidth + 24
    background: Rectangle {
        radius: height / 2
        color: chip.color
        opacity: chip.pressed ? 0.8 : 1
    }
    contentItem: Text {
        id: label
        text: chip.text
        color: chip.textColor
        font.pixelSize: chip.textSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
