import QtQuick
import Letterwell
import QtQuick.Controls

// The menu of a card or row, from the bottom of the window: "Set as Base Font" (cards only),
// "Edit Example Text", a separator and "Cancel". A tap outside closes it without a change.
Popup {
    id: menu

    property bool showSetAsBase: false
    signal setAsBase()

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    y: parent ? parent.height - height : 0
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle { color: AppTheme.bottomBarColor }

    enter: Transition { NumberAnimation { property: "y"; from: menu.parent.height; duration: 150 } }

    contentItem: Column {
        MenuRow {
            objectName: "setAsBaseRow"
            visible: menu.showSetAsBase
            text: "Set as Base Font"
            onClicked: {
                menu.close()
                menu.setAsBase()
            }
        }
        MenuRow {
            objectName: "editExampleTextRow"
            text: "Edit Example Text"
            onClicked: {
                menu.close()
                Navigation.editExampleText()
            }
        }
        Rectangle {
            width: menu.width
            height: 3
            color: Qt.rgba(AppTheme.bodyTextColor.r, AppTheme.bodyTextColor.g, AppTheme.bodyTextColor.b, 30 / 255)
        }
        MenuRow {
            objectName: "cancelRow"
            text: "Cancel"
            onClicked: menu.close()
        }
    }

    component MenuRow: ItemDelegate {
        width: menu.width
        contentItem: Text {
            text: parent.text
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.bodyTextSize
            verticalAlignment: Text.AlignVCenter
        }
    }
}
