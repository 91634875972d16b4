import QtQuick
import Letterwell
import QtQuick.Controls

// One family in depth. For now the screen shows the family's name; its styles and pairings
// follow.
Page {
    id: page
    objectName: "detailPage"

    property fontInfo info

    background: Rectangle { color: AppTheme.backgroundColor }
    header: AppBar {
        title: page.info.name
        leading: BackButton {}
    }
}
