import QtQuick
import QtQuick.Controls
import Letterwell

// The app bar of every screen: a title in the theme's app-bar colours, an optional leading
// control and actions.
ToolBar {
    id: bar
    objectName: "appBar"

    property string title: ""
    property alias titleItem: titleLabel
    default property alias actions: actionRow.data
    property alias leading: leadingSlot.data

    height: 56
    background: Rectangle { color: AppTheme.appBarColor }

    Item {
        id: leadingSlot
        width: childrenRect.width
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
    }

    Label {
        id: titleLabel
        objectName: "appBarTitle"
        text: bar.title
        color: AppTheme.appBarForegroundColor
        font.pixelSize: 20
        font.weight: Font.Medium
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        anchors {
            left: leadingSlot.right
            leftMargin: 16
            right: actionRow.left
            top: parent.top
            bottom: parent.bottom
        }
    }

    Row {
        id: actionRow
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
    }
}
