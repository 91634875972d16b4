import QtQuick
import QtQuick.Controls
import Letterwell

// The browsing screen: the home screen (isHome) or a screen filtered by category, script or
// designer.
Page {
    id: page
    objectName: "mainPage"

    property bool isHome: false
    property string category: ""
    property string coverage: ""
    property string designer: ""

    background: Rectangle { color: AppTheme.backgroundColor }

    header: AppBar {
        title: page.title
    }
}
