import QtQuick
import Letterwell

// The cell that begins a row of a bottom bar: a caption (or an icon in its place) over the value,
// both centred in the theme's value-cell width. A tap runs `tapped` when `tappable`.
Item {
    id: cell

    property string caption
    property string iconName
    property color captionColor: AppTheme.captionColor
    property string value
    property string valueObjectName
    property int valueTextSize: AppTheme.bodyTextSize
    property bool tappable: false
    signal tapped()

    width: AppTheme.valueCellWidth
    height: column.height

    Column {
        id: column
        width: parent.width

        PlainText {
            visible: !cell.iconName
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.caption
            color: cell.captionColor
            font.pixelSize: AppTheme.captionTextSize
        }
        Icon {
            visible: cell.iconName.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            name: cell.iconName
            size: 18
            color: cell.captionColor
        }
        PlainText {
            objectName: cell.valueObjectName
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.value
            color: AppTheme.valueTextColor
            font.pixelSize: cell.valueTextSize
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: cell.tappable
        onClicked: cell.tapped()
    }
}
