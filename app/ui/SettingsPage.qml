import QtQuick
import QtQuick.Controls
import Letterwell

// The settings screen. For now it has only its title.
AppPage {
    objectName: "settingsPage"

    header: AppBar {
        title: "Settings"
        leading: BackButton {}
    }
}
