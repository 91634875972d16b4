import QtQuick
import QtQuick.Controls
import Letterwell

// A settings row 44 high: the title (one line, cut with an ellipsis), then the value at the end
// when there is one, and a chevron when the row can be tapped. A row that cannot be tapped is
// inert.
ItemDelegate {
    id: row

    property string title
    property string value
    property bool tappable: false
    signal tapped()

    height: AppTheme.settingsRowHeight
    enabled: tappable
    leftPadding: AppTheme.settingsRowPadding
    rightPadding: AppTheme.settingsRowPadding - 6
    topPadding: 0
    bottomPadding: 0
    onClicked: tapped()

    contentItem: Item {
        PlainText {
            objectName: "rowTitle"
            anchors { left: parent.left; right: valueText.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
        }

        PlainText {
            id: valueText
            objectName: "rowValue"
            anchors { right: chevron.left; verticalCenter: parent.verticalCenter }
            visible: row.value.length > 0
            width: visible ? Math.min(implicitWidth, parent.width / 2) : 0
            text: row.value
            elide: Text.ElideLeft
            horizontalAlignment: Text.AlignRight
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.bodyTextSize
        }

        Icon {
            id: chevron
            objectName: "rowChevron"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: row.tappable
            width: visible ? size : 0
            name: "chevronRight"
            color: AppTheme.iconColor
        }
    }
}
