import QtQuick
import Letterwell
import QtQuick.Controls

// The browsing screen: the home screen (isHome) or a screen filtered by category, script or
// designer. It lists one family card per family, searches by name and holds the browsing bar.
Page {
    id: page
    objectName: "mainPage"

    property bool isHome: false
    property string category: ""
    property string coverage: ""
    property string designer: ""
    property bool isSearching: false
    readonly property bool isCurrent: StackView.status === StackView.Active

    function setSearching(on) {
        isSearching = on
        if (on) {
            focusTimer.restart()
        } else {
            list.forceActiveFocus()
            pageState.families.filterText = ""
        }
    }

    background: Rectangle { color: AppTheme.backgroundColor }

    MainPageState {
        id: pageState
        families.category: page.category
        families.coverage: page.coverage
        families.designer: page.designer
    }

    // Gives the search field the keyboard once it is on screen.
    Timer {
        id: focusTimer
        interval: 10
        onTriggered: titleOrSearch.searchField.forceActiveFocus()
    }

    Shortcut {
        sequences: [StandardKey.Find]
        enabled: page.isCurrent
        onActivated: page.setSearching(true)
    }
    Shortcut {
        sequence: "Escape"
        enabled: page.isCurrent && page.isSearching
        onActivated: page.setSearching(false)
    }

    header: AppBar {
        leading: BackButton { visible: !page.isHome }
        titleContent: TitleOrSearch {
            id: titleOrSearch
            anchors.fill: parent
            title: page.title
            isSearching: page.isSearching
            onChanged: text => pageState.families.filterText = text
            onCleared: page.setSearching(false)
        }

        ToolButton {
            objectName: "searchButton"
            height: 56
            width: 56
            contentItem: Icon { name: "search"; color: AppTheme.appBarForegroundColor }
            onClicked: page.setSearching(!page.isSearching)
        }
    }

    ListView {
        id: list
        objectName: "fontList"
        anchors.fill: parent
        clip: true
        focus: true
        model: pageState.families
        cacheBuffer: 400
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        delegate: FontCell {
            required property fontInfo fontInfo
            required property int index
            info: fontInfo
            showSeparator: index > 0
            width: ListView.view.width
        }

        Keys.onPressed: event => {
            const screenful = list.height
            const bottom = list.originY + Math.max(0, list.contentHeight - list.height)
            switch (event.key) {
            case Qt.Key_PageDown: list.contentY = Math.min(list.contentY + screenful, bottom); break
            case Qt.Key_PageUp: list.contentY = Math.max(list.originY, list.contentY - screenful); break
            case Qt.Key_Home: list.positionViewAtBeginning(); break
            case Qt.Key_End: list.positionViewAtEnd(); break
            case Qt.Key_Down: list.flick(0, -800); break
            case Qt.Key_Up: list.flick(0, 800); break
            default: return
            }
            event.accepted = true
        }
    }

    footer: Column {
        width: page.width

        ItemDelegate {
            objectName: "updateBanner"
            visible: pageState.hasUpdate
            width: parent.width
            height: 30
            background: Rectangle { color: "#2196F3" }
            contentItem: Row {
                spacing: 4
                Item { width: (parent.width - bannerText.width - bannerIcon.width - 4) / 2; height: 1 }
                Text {
                    id: bannerText
                    objectName: "updateBannerText"
                    text: "Update " + pageState.newVersion + " available. Download"
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon {
                    id: bannerIcon
                    name: "download"
                    size: 18
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            onClicked: {
                if (pageState.downloadUrl.length)
                    Links.launchUrlStr(pageState.downloadUrl)
            }
        }

        BottomPropertiesBar {
            width: parent.width
        }

        // The window's bottom safe area; desktop windows have none.
        Rectangle {
            width: parent.width
            height: 0
            color: AppTheme.bottomBarColor
        }
    }
}
