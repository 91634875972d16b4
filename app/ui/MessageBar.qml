import QtQuick
import Letterwell
import QtQuick.Controls

// The transient message at the foot of the window that confirms a copy: the clipboard icon, a
// 20-unit gap and the copied text with "copied to clipboard" under it, for 3 seconds.
Popup {
    id: bar
    objectName: "messageBar"

    property string message: ""

    function show(text) {
        message = text + "\n" + "copied to clipboard"
        open()
        hideTimer.restart()
    }

    x: 8
    width: parent ? parent.width - 16 : 0
    y: parent ? parent.height - height - 8 : 0
    padding: 14
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: "#323232"; radius: 4 }

    contentItem: Flow {
        spacing: 20
        Icon {
            name: "clipboardCheck"
            color: "white"
        }
        Text {
            objectName: "messageText"
            text: bar.message
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.Wrap
            width: Math.min(implicitWidth, bar.availableWidth)
        }
    }

    Timer {
        id: hideTimer
        interval: 3000
        onTriggered: bar.close()
    }

    Connections {
        target: Snippets
        function onCopied(snippet) { bar.show(snippet) }
    }
}
