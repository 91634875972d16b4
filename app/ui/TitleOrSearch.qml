import QtQuick
import Letterwell
import QtQuick.Controls

// The title area of a browsing screen's app bar: the screen's title in the base family, or the
// search field while searching. The typed text is kept while the field is hidden.
Item {
    id: titleOrSearch

    property bool isSearching: false
    property string title: ""
    property alias searchField: field
    signal changed(string text)
    signal cleared()

    WebFont {
        id: baseFace
        family: BaseFont.fontName
    }

    Label {
        objectName: "pageTitle"
        visible: !titleOrSearch.isSearching
        anchors.fill: parent
        text: titleOrSearch.title
        color: AppTheme.appBarForegroundColor
        font.family: baseFace.qtFamily
        font.weight: baseFace.resolvedWeight
        font.pixelSize: 20
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    TextField {
        id: field
        objectName: "searchField"
        visible: titleOrSearch.isSearching
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 35
        leftPadding: 36
        rightPadding: 32
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        color: "black"
        selectByMouse: true
        font.pixelSize: 16
        background: Rectangle {
            color: "#EEEEEE"
            radius: 20
            border.color: "#E0E0E0"
            border.width: 2
        }
        onTextEdited: titleOrSearch.changed(text)

        Icon {
            name: "search"
            size: 20
            color: "grey"
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        }

        ToolButton {
            objectName: "clearSearchButton"
            width: 32
            height: 32
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            contentItem: Icon { name: "close"; size: 18; color: "grey" }
            onClicked: {
                field.clear()
                titleOrSearch.cleared()
            }
        }
    }
}
