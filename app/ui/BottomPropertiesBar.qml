import QtQuick
import Letterwell
import QtQuick.Controls

// The bar under a family list: the preview size (value and slider) and the compare button,
// which lays the base family under every preview while it is held down.
Rectangle {
    id: bar
    objectName: "bottomPropertiesBar"

    color: AppTheme.bottomBarColor
    implicitHeight: 1 + row.implicitHeight

    Rectangle {
        width: parent.width
        height: 1
        color: "grey"
    }

    Row {
        id: row
        y: 1
        width: parent.width
        height: 48

        Item { width: 20; height: 1 }

        Column {
            width: 35
            anchors.verticalCenter: parent.verticalCenter
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "size"
                color: AppTheme.bodyTextColor
                opacity: 0.4
                font.pixelSize: 12
            }
            Text {
                objectName: "sizeValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: SizeSlider.oneDecimal(FontProperties.fontSize)
                color: AppTheme.appBarShadowColor
                font.pixelSize: 14
            }
        }

        Slider {
            id: slider
            objectName: "sizeSlider"
            width: row.width - 20 - 35 - 20 - compare.width - 15
            anchors.verticalCenter: parent.verticalCenter
            from: 10
            to: 50
            value: FontProperties.fontSize
            onMoved: SizeSlider.moved(value)
        }

        Item { width: 20; height: 1 }

        Icon {
            id: compare
            objectName: "compareButton"
            name: "compare"
            color: AppTheme.bodyTextColor
            anchors.verticalCenter: parent.verticalCenter

            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                onPressed: FontProperties.showComparison = true
                onReleased: FontProperties.showComparison = false
                // A press that slides off or is taken away ends the comparison too.
                onCanceled: FontProperties.showComparison = false
            }
        }

        Item { width: 15; height: 1 }
    }
}
