import QtQuick
import Letterwell
import QtQuick.Controls

// The app bar of every screen, in the theme's app-bar colours: an optional leading control, the
// title (or content that replaces it) and actions at the end.
ToolBar {
    id: bar
    objectName: "appBar"

    property string title: ""
    property alias leading: leadingSlot.data
    property alias titleContent: titleSlot.data
    default property alias actions: actionRow.data

    height: 56
    background: Rectangle { color: AppTheme.appBarColor }

    Row {
        id: leadingSlot
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
    }

    Item {
        id: titleSlot
        anchors {
            left: leadingSlot.right
            leftMargin: leadingSlot.width > 0 ? 8 : 16
            right: actionRow.left
            top: parent.top
            bottom: parent.bottom
        }

        Loader {
            anchors.fill: parent
            active: bar.title.length > 0
            sourceComponent: Label {
                objectName: "pageTitle"
                text: bar.title
                color: AppTheme.appBarForegroundColor
                font.pixelSize: 20
                font.weight: Font.Medium
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Row {
        id: actionRow
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
    }
}
