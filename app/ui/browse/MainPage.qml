// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unbound: a Loader of Qt 6.4 makes its item in a context of its own, where a bound component
// refuses to be made.
pragma ComponentBehavior: Unbound

import QtQuick
import QtQuick.Controls
import Letterwell

// The browsing screen: the home screen (isHome) or a screen filtered by category, script or
// designer, to the variable families (variableOnly; with `axis`, those having that axis), or to the
// families installed for this user (installedOnly). It lists one family card per family, searches by name and holds the browsing bar.
AppPage {
    id: page
    objectName: "mainPage"

    property bool isHome: false
    property string category: ""
    property string coverage: ""
    property string designer: ""
    property bool variableOnly: false
    property string axis: ""
    property bool installedOnly: false
    property bool isSearching: false
    readonly property bool isCurrent: StackView.status === StackView.Active

    function setSearching(on) {
        isSearching = on
        if (on) {
            focusTimer.restart()
        } else {
            pageState.families.filterText = ""
            restoreFocus()
        }
    }

    // Escape closes an open search field before it leaves the screen.
    function closeInner(): bool {
        if (!isSearching)
            return false
        setSearching(false)
        return true
    }

    function openDrawer() {
        drawer.wanted = true
        const made = drawer.item as MyDrawer
        made.open()
    }

    keyboardItem: isSearching ? titleOrSearch.searchField : list

    MainPageState {
        id: pageState
        catalogue: Catalogue
        updateCheck: UpdateCheck
        isHome: page.isHome
        families.category: page.category
        families.coverage: page.coverage
        families.designer: page.designer
        families.variableOnly: page.variableOnly
        families.axis: page.axis
        families.namesOnly: page.installedOnly
        // Follows installs and removals while the screen is open.
        families.names: page.installedOnly ? FamilyFiles.installedFamilies : []
        families.sortOrder: BrowsingChoices.sortOrder
        families.onlyDrawable: BrowsingChoices.onlyDrawable
        families.textToDraw: FontProperties.exampleTextPreview
        families.characterMaps: WebFonts.characterMaps
        families.languageSupport: LanguageSupport
        families.featureFilter: BrowsingChoices.featureFilter
        families.fileFeatures: WebFonts.fileFeatures
    }

    // A new order, a flip of the switch that keeps only the families that can draw the text, a new
    // choice of languages or of a feature starts from the first family; the search text stays.
    Connections {
        target: pageState.families
        function onSortOrderChanged() { list.moveToEnd(-1) }
    }
    Connections {
        target: BrowsingChoices
        function onOnlyDrawableChanged() { list.moveToEnd(-1) }
    }
    Connections {
        target: ChosenLanguages
        function onChanged() { list.moveToEnd(-1) }
    }
    Connections {
        target: BrowsingChoices
        function onFeatureFilterChanged() { list.moveToEnd(-1) }
    }

    // Gives the search field the keyboard once it is on screen; a text kept from before is
    // selected, so that typing replaces it.
    Timer {
        id: focusTimer
        interval: 10
        onTriggered: {
            titleOrSearch.searchField.forceActiveFocus()
            titleOrSearch.searchField.selectAll()
        }
    }

    Shortcut {
        sequence: "Ctrl+F"
        enabled: page.isCurrent && !page.overlay
        onActivated: page.setSearching(true)
    }
    // Opens the drawer, and closes it again.
    Shortcut {
        sequence: "Ctrl+D"
        enabled: page.isCurrent && page.isHome && (!page.overlay || page.overlay === drawer.item)
        onActivated: page.overlay ? (drawer.item as MyDrawer).close() : page.openDrawer()
    }

    header: AppBar {
        leading: [
            BackButton { visible: !page.isHome },
            AppBarButton {
                objectName: "drawerButton"
                visible: page.isHome
                iconName: "menu"
                Accessible.name: AccessibleNames.openMenu
                onClicked: page.openDrawer()
            }
        ]
        titleContent: TitleOrSearch {
            id: titleOrSearch
            anchors.fill: parent
            title: page.title
            isSearching: page.isSearching
            onChanged: text => pageState.families.filterText = text
            onCleared: page.setSearching(false)
        }

        AppBarButton {
            objectName: "searchButton"
            iconName: "search"
            Accessible.name: page.isSearching ? AccessibleNames.closeSearch : AccessibleNames.searchFamilies
            onClicked: page.setSearching(!page.isSearching)
        }
    }

    FamilyList {
        id: list
        anchors.fill: parent
        families: pageState.families
        // Covered by a screen above (and not coming back yet), the cards keep their size.
        live: page.StackView.status !== StackView.Inactive
    }

    PlainText {
        objectName: "noInstalledFamilies"
        visible: page.installedOnly && list.count === 0
        anchors.centerIn: parent
        width: parent.width - 2 * AppTheme.sheetInset
        text: "No family is installed yet. \"Install for this user\" on a family's sheet adds it here."
        color: AppTheme.styleCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    PlainText {
        objectName: "noDrawableFamily"
        visible: pageState.families.emptiedByDrawable
        anchors.centerIn: parent
        width: parent.width - 2 * AppTheme.sheetInset
        text: "No family can draw \u201c" + FontProperties.exampleTextPreview + "\u201d. Turning off \u201cOnly families that can draw my text\u201d in the menu lists them all."
        color: AppTheme.styleCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 8
        elide: Text.ElideRight
    }

    PlainText {
        objectName: "noLanguageFamily"
        visible: pageState.families.noFamilyCanSet.length > 0
        anchors.centerIn: parent
        width: parent.width - 2 * AppTheme.sheetInset
        text: pageState.families.noFamilyCanSet
        color: AppTheme.styleCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    // Only the home screen has the drawer, made the first time it is opened: until then its chips,
    // entries and their highlights cost neither start-up time nor memory.
    Loader {
        id: drawer
        // Set once the drawer is first asked for; it then stays, to open again at once.
        property bool wanted: false
        parent: page
        anchors.fill: parent
        z: 100
        active: page.isHome && wanted
        sourceComponent: MyDrawer {}
        onLoaded: {
            item.page = page
            item.families = pageState.families
        }
    }

    footer: Column {
        width: page.width

        UpdateBanner {
            width: parent.width
            visible: pageState.hasUpdate
            newVersion: pageState.newVersion
            downloadUrl: pageState.downloadUrl
        }

        BottomPropertiesBar {
            width: parent.width
        }
    }
}
