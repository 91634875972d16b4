import QtQuick
import Letterwell

// Shown instead of the application when the preferences store cannot be opened.
Rectangle {
    objectName: "preferencesError"
    property string message: ""
    color: "white"

    Text {
        objectName: "preferencesErrorText"
        anchors.fill: parent
        anchors.margins: 24
        text: parent.message
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 16
    }
}
