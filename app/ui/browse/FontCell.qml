// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unbound: a Loader of Qt 6.4 makes its item in a context of its own, where a bound component
// refuses to be made.
pragma ComponentBehavior: Unbound

import QtQuick
import Letterwell

// One family of a list: its name and category (with a mark when the family is installed for this
// user), the example text drawn in the family at the
// current size (over the same text in the base family while comparing), a heart and a copy
// button. A tap opens the family's information sheet; a long press or a right click opens the
// card's menu.
Item {
    id: cell
    objectName: "fontCell_" + info.method

    property fontInfo info
    property bool showSeparator: false
    // Whether the previews follow the preview size. A screen covered by another keeps the size its
    // cards last had, so that the size slider of the screen above lays out none of them; they
    // follow again once their screen comes back.
    property bool live: true
    readonly property bool isBase: BaseFont.fontName === info.name
    readonly property bool isFavorite: favoriteMark.contains
    // Re-read whenever a family is installed or removed.
    readonly property bool isInstalled: FamilyFiles.installedChanges >= 0 && FamilyFiles.isInstalled(info.name)
    readonly property color headerColor: AppTheme.alpha(AppTheme.bodyTextColor, 0.6)

    FavoriteMark {
        id: favoriteMark
        favorites: Favorites
        method: cell.info.method
    }

    // The list reuses a card for other families: one shown again for another family gives up the
    // keyboard it kept while hidden for the old one (a hidden item keeps its focus, to take the
    // keyboard again once shown).
    signal keyboardLost()
    onInfoChanged: {
        if (!focus && !favoriteButton.focus && !copyButton.focus)
            return
        focus = favoriteButton.focus = copyButton.focus = false
        keyboardLost()
    }

    implicitHeight: content.implicitHeight + content.y + 14
    // Tab reaches the card (before its heart and copy button); Enter or Space opens its sheet and
    // the menu key its menu.
    activeFocusOnTab: true
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)
            Navigation.showFontBottomSheet(cell.info)
        else if (event.key === Qt.Key_Menu)
            cell.openMenu(null)
        else
            return
        event.accepted = true
    }

    // A list entry named by the family it shows; pressing it opens the information sheet, as a tap
    // does. Why its font is not drawn yet, when that is so, is its description.
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleNames.familyCard(info.name, info.category, isBase)
    Accessible.description: fontState.visible ? fontState.explanation : ""
    Accessible.onPressAction: Navigation.showFontBottomSheet(cell.info)

    Rectangle {
        visible: cell.showSeparator
        x: 8
        width: parent.width - 16
        height: 1
        color: AppTheme.listSeparatorColor
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                cell.openMenu(touch.mapToItem(null, mouse.x, mouse.y))
            else
                Navigation.showFontBottomSheet(cell.info)
        }
        onPressAndHold: mouse => {
            if (mouse.button === Qt.LeftButton)
                cell.openMenu(touch.mapToItem(null, mouse.x, mouse.y))
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.pressedOverlayColor
        visible: touch.pressed
    }

    FocusRing {}

    Column {
        id: content
        x: 8
        y: 4
        width: parent.width - 8 - 3

        Row {
            topPadding: 10
            bottomPadding: 10
            spacing: 7

            Rectangle {
                objectName: "baseTag"
                visible: cell.isBase
                width: baseLabel.implicitWidth + 8
                height: AppTheme.baseTagHeight
                radius: height / 2
                color: AppTheme.chipBlue
                anchors.verticalCenter: parent.verticalCenter
                PlainText {
                    id: baseLabel
                    text: "base"
                    color: AppTheme.onColourColor
                    font.pixelSize: AppTheme.tagTextSize
                    anchors.centerIn: parent
                }
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                PlainText {
                    objectName: "cellTitle"
                    text: cell.info.name
                    color: cell.headerColor
                    font.pixelSize: AppTheme.bodyTextSize
                    font.weight: Font.Medium
                }
                PlainText {
                    objectName: "cellCategory"
                    text: " / " + cell.info.category
                    color: cell.headerColor
                    font.pixelSize: AppTheme.bodyTextSize
                    font.weight: Font.Light
                }
            }

            Icon {
                objectName: "installedMark"
                visible: cell.isInstalled
                anchors.verticalCenter: parent.verticalCenter
                name: "installed"
                size: AppTheme.smallIconSize
                color: cell.headerColor
                Accessible.role: Accessible.StaticText
                Accessible.name: "installed"
            }

            FontStateIcon {
                id: fontState
                anchors.verticalCenter: parent.verticalCenter
                face: preview.webFont
            }

            CoverageMarker {
                anchors.verticalCenter: parent.verticalCenter
                coverage: TextCoverage {
                    face: preview.webFont
                    text: FontProperties.exampleTextPreview
                }
            }

            // Made only while languages are chosen.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: ChosenLanguages.count > 0
                sourceComponent: LanguageMarker {}
                onLoaded: (item as LanguageMarker).face = Qt.binding(() => preview.webFont)
            }
        }

        Item {
            width: parent.width
            height: preview.implicitHeight

            // Laid out only while shown: until then every card and every change of size would
            // lay out a text nobody sees.
            ExampleText {
                objectName: "comparisonText"
                visible: FontProperties.showComparison
                width: parent.width
                live: cell.live
                text: visible ? FontProperties.exampleTextPreview : ""
                family: BaseFont.fontName
                size: FontProperties.fontSize
                color: AppTheme.lightBlue
                opacity: 0.5
            }

            ExampleText {
                id: preview
                objectName: "previewText"
                webFontName: "previewFace"
                width: parent.width
                live: cell.live
                text: FontProperties.exampleTextPreview
                family: cell.info.name
                size: FontProperties.fontSize
            }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 5; top: parent.top; topMargin: 4 }

        IconButton {
            id: favoriteButton
            objectName: "favoriteButton"
            width: AppTheme.iconButtonSize
            height: AppTheme.iconButtonSize
            contentItem: FavoriteIcon { isFavorite: cell.isFavorite }
            Accessible.name: AccessibleNames.favoriteButton(cell.info.name, cell.isFavorite)
            onClicked: {
                Announcements.announce(AccessibleNames.favoriteChanged(cell.info.name, !cell.isFavorite))
                Favorites.toggle(cell.info.method)
            }
        }

        CopyButton {
            id: copyButton
            objectName: "copyButton"
            Accessible.name: AccessibleNames.copyFamily(cell.info.name)
            note: Snippets.copyNote(cell.info, Snippets.codeFor)
            onClicked: Snippets.copyToClipboard(cell.info)
        }
    }

    // The card's menu, made the first time it is opened: a list keeps a card for every row it
    // shows and near it, and most menus are never opened. It opens at a point of the window (a
    // click's), or else (null) beside the card.
    function openMenu(at) {
        menu.active = true
        const made = menu.item as LongPressMenu
        made.openAt(at, cell)
    }

    Loader {
        id: menu
        active: false
        sourceComponent: LongPressMenu {
            objectName: "cellMenu"
            showSetAsBase: true
        }
        onLoaded: {
            const made = item as LongPressMenu
            // A list reuses its cards for other families.
            made.family = Qt.binding(() => cell.info)
            made.title = Qt.binding(() => cell.info.name)
            made.setAsBase.connect(() => BaseFont.fontName = cell.info.name)
        }
    }
}
