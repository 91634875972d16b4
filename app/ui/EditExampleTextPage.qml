import QtQuick
import QtQuick.Controls
import Letterwell

// The editor of the example texts. For now the screen only has its title.
AppPage {
    objectName: "editExampleTextPage"

    header: AppBar {
        title: "Edit Example Text"
        leading: BackButton {}
    }
}
