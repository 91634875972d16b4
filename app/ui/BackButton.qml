import QtQuick
import Letterwell

// The app bar's back control: returns to the screen before.
AppBarButton {
    objectName: "backButton"
    iconName: "back"
    onClicked: Navigation.back()
}
