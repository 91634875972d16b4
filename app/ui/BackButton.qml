import QtQuick
import Letterwell
import QtQuick.Controls

// The app bar's back control: pops the current screen.
ToolButton {
    objectName: "backButton"
    height: 56
    width: 56
    contentItem: Icon { name: "back"; color: AppTheme.appBarForegroundColor }
    onClicked: Navigation.back()
}
