import QtQuick
import QtQuick.Controls
import Letterwell

// One family in depth. For now the screen shows the family's name; its styles and pairings
// follow.
AppPage {
    id: page
    objectName: "detailPage"

    property fontInfo info

    header: AppBar {
        title: page.info.name
        titleFamily: page.info.name
        leading: BackButton {}
    }
}
