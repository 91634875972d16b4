import QtQuick
import Letterwell
import QtQuick.Controls

// The editor of the example texts. For now the screen only has its title.
Page {
    objectName: "editExampleTextPage"

    background: Rectangle { color: AppTheme.backgroundColor }
    header: AppBar {
        title: "Edit Example Text"
        leading: BackButton {}
    }
}
