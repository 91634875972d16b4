import QtQuick
import Letterwell
import QtQuick.Controls

// One family of a list: its name and category, the example text drawn in the family at the
// current size (over the same text in the base family while comparing), a heart and a copy
// button. A tap opens the family's information sheet; a long press or a right click opens the
// card's menu.
Item {
    id: cell
    objectName: "fontCell_" + info.method

    property fontInfo info
    property bool showSeparator: false
    readonly property bool isBase: BaseFont.fontName === info.name
    readonly property bool isFavorite: Favorites.methodNames.indexOf(info.method) >= 0
    readonly property color captionColor: Qt.rgba(AppTheme.bodyTextColor.r, AppTheme.bodyTextColor.g,
                                                   AppTheme.bodyTextColor.b, 0.6)

    implicitHeight: content.implicitHeight + 4 + 14

    Rectangle {
        visible: cell.showSeparator
        x: 8
        width: parent.width - 16
        height: 1
        color: Qt.rgba(AppTheme.bodyTextColor.r, AppTheme.bodyTextColor.g, AppTheme.bodyTextColor.b, 0.12)
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                menu.open()
            else
                Navigation.showFontBottomSheet(cell.info)
        }
        onPressAndHold: mouse => {
            if (mouse.button === Qt.LeftButton)
                menu.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.bodyTextColor
        opacity: touch.pressed ? 0.08 : 0
    }

    Column {
        id: content
        x: 8
        y: 4
        width: parent.width - 8 - 3

        Row {
            topPadding: 10
            bottomPadding: 10
            spacing: 7

            Rectangle {
                objectName: "baseTag"
                visible: cell.isBase
                width: baseLabel.implicitWidth + 8
                height: 16
                radius: 8
                color: "#1E88E5"
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: baseLabel
                    text: "base"
                    color: "white"
                    font.pixelSize: 10
                    anchors.centerIn: parent
                }
            }

            Text {
                objectName: "cellTitle"
                textFormat: Text.StyledText
                text: "<span style='font-weight:500'>" + cell.info.name + "</span>"
                      + "<span style='font-weight:300'> / " + cell.info.category + "</span>"
                color: cell.captionColor
                font.pixelSize: 14
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            width: parent.width
            height: preview.implicitHeight

            WebFont {
                id: baseFace
                family: BaseFont.fontName
                pixelSize: FontProperties.fontSize
            }
            Text {
                objectName: "comparisonText"
                visible: FontProperties.showComparison
                width: parent.width
                text: FontProperties.exampleText
                font: baseFace.font
                color: "#42A5F5"
                opacity: 0.5
                wrapMode: Text.Wrap
            }

            WebFont {
                id: face
                objectName: "previewFace"
                family: cell.info.name
                pixelSize: FontProperties.fontSize
            }
            Text {
                id: preview
                objectName: "previewText"
                width: parent.width
                text: FontProperties.exampleText
                font: face.font
                color: AppTheme.bodyTextColor
                wrapMode: Text.Wrap
            }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 5; top: parent.top; topMargin: 4 }

        ToolButton {
            objectName: "favoriteButton"
            width: 36
            height: 36
            contentItem: FavoriteIcon { isFavorite: cell.isFavorite }
            onClicked: cell.isFavorite ? Favorites.remove(cell.info.method) : Favorites.add(cell.info.method)
        }

        ToolButton {
            objectName: "copyButton"
            width: 36
            height: 36
            contentItem: Icon {
                name: "copy"
                size: 20
                color: Qt.rgba(AppTheme.largeBodyTextColor.r, AppTheme.largeBodyTextColor.g,
                               AppTheme.largeBodyTextColor.b, 50 / 255)
            }
            onClicked: Snippets.copyToClipboard(cell.info.method)
        }
    }

    LongPressMenu {
        id: menu
        objectName: "cellMenu"
        showSetAsBase: true
        onSetAsBase: BaseFont.fontName = cell.info.name
    }
}
