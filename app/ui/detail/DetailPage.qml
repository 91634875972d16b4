// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Qt.labs.qmlmodels
import Letterwell

// One family in depth: every style of the family with the example text, and its suggested
// pairings with the pairing texts, each row with a copy button; the detail bar below the list
// changes sizes, weights, italics, spacings and the title-to-body ratio for all of them. The title
// is the family's name in the family itself, with the favourite heart beside it and buttons that
// download the family's files or install them for this user (or remove them). On every opening
// the ratio and spacings go back to their defaults once the first frame is out.
AppPage {
    id: page
    objectName: "detailPage"

    property fontInfo info
    readonly property bool isFavorite: favoriteMark.contains
    readonly property bool isInstalled: FamilyFiles.installedChanges >= 0 && FamilyFiles.isInstalled(info.name)
    readonly property bool filesBusy: FamilyFiles.busyFamilies.length >= 0 && FamilyFiles.isBusy(info.name)

    FavoriteMark {
        id: favoriteMark
        favorites: Favorites
        method: page.info.method
    }

    keyboardItem: list

    // Escape collapses an expanded bar before it leaves the screen.
    function closeInner(): bool {
        const bar = footer as BottomDetailPropertiesBar
        if (!bar.expanded)
            return false
        bar.collapse()
        return true
    }

    // The OpenType features of the family's regular file, those switched on drawn in every row of
    // the family and written into its code, and kept for the family for the run.
    WebFont {
        id: regularFace
        family: page.info.name
    }
    FamilyFeatures {
        id: familyFeatures
        objectName: "familyFeatures"
        face: regularFace
        choices: FeatureChoices
        ownText: FontProperties.exampleTextPreview
    }

    TypeTesterState {
        id: typeTester
        objectName: "typeTesterState"
        webFonts: WebFonts
        fontProperties: FontProperties
        snippets: Snippets
        axisChoices: AxisChoices
        info: page.info
    }

    DetailPageState {
        id: pageState
        objectName: "detailPageState"
        fontProperties: FontProperties
        baseFont: BaseFont
        webFonts: WebFonts
        info: page.info
        page: page
    }

    header: AppBar {
        title: page.info.name
        titleFamily: page.info.name
        leading: BackButton {}

        IconButton {
            objectName: "detailFavoriteButton"
            discColour: AppTheme.appBarForegroundColor
            ringColour: AppTheme.appBarForegroundColor
            width: AppTheme.appBarButtonSize
            height: AppTheme.appBarButtonSize
            contentItem: FavoriteIcon {
                isFavorite: page.isFavorite
                size: AppTheme.iconSize
                activeHeartColor: AppTheme.onColourColor
            }
            Accessible.name: AccessibleNames.favoriteButton(page.info.name, page.isFavorite)
            onClicked: {
                Announcements.announce(AccessibleNames.favoriteChanged(page.info.name, !page.isFavorite))
                Favorites.toggle(page.info.method)
            }
        }
        AppBarButton {
            objectName: "detailDownloadButton"
            iconName: "download"
            enabled: !page.filesBusy
            Accessible.name: "Download family…"
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: "Download family…"
            ToolTip.delay: 300
            onClicked: Navigation.familyFiles.download(page.info)
        }
        AppBarButton {
            objectName: "detailInstallButton"
            iconName: page.isInstalled ? "remove" : "install"
            enabled: !page.filesBusy
            Accessible.name: page.isInstalled ? "Remove " + page.info.name + " from this user's fonts"
                                              : "Install for this user"
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: page.isInstalled ? "Remove" : "Install for this user"
            ToolTip.delay: 300
            onClicked: page.isInstalled ? Navigation.familyFiles.remove(page.info)
                                        : Navigation.familyFiles.install(page.info)
        }
    }

    // On a wide window the styles and the pairings stand side by side, each list scrolling on its
    // own; the rows are the same, in the same order.
    readonly property bool sideBySide: width >= 2 * AppTheme.minimumCardWidth

    DetailList {
        id: list
        objectName: "detailList"
        width: page.sideBySide ? Math.round(parent.width / 2) : parent.width
        info: page.info
        tester: typeTester
        headerSize: pageState.headerSize
        onMenuRequested: at => rowMenu.openAt(at, null)
        model: DetailRowsPart {
            rows: pageState.rows
            part: page.sideBySide ? DetailRowsPart.Styles : DetailRowsPart.All
        }
    }

    Rectangle {
        visible: page.sideBySide
        x: list.width
        width: 1
        height: parent.height
        color: AppTheme.listSeparatorColor
    }

    DetailList {
        objectName: "detailPairingsList"
        visible: page.sideBySide
        x: list.width + 1
        width: parent.width - x
        // The styles' list has the keyboard when the screen opens; Tab reaches these rows.
        focus: false
        info: page.info
        headerSize: pageState.headerSize
        onMenuRequested: at => rowMenu.openAt(at, null)
        // Empty while the styles' list holds every row.
        model: page.sideBySide ? pairings : null
    }

    DetailRowsPart {
        id: pairings
        rows: pageState.rows
        part: DetailRowsPart.Pairings
    }

    // A list of the screen's rows, for the family `info`.
    component DetailList: PagedListView {
        id: detailList

        property fontInfo info
        property TypeTesterState tester
        property real headerSize
        readonly property list<string> switchedOn: familyFeatures.switchedOn
        signal menuRequested(point at)

        height: parent ? parent.height : 0
        Accessible.role: Accessible.List
        Accessible.name: AccessibleNames.stylesAndPairings(info.name)
        // Every row is made at once, so the list knows its exact height. (A list that makes only
        // the rows on screen estimates the rest from the rows it has made; the rows here differ
        // widely in height, and at the end of the list each move made other rows, which changed
        // the estimate, which moved the view again, without end.) A screen has a few dozen rows.
        displayMarginBeginning: AppTheme.everyRowMargin
        displayMarginEnd: AppTheme.everyRowMargin
        cacheBuffer: 0
        // Whether a row is on screen or within half a screenful of it: only such rows follow the
        // detail bar at once; the others catch up as they come near (every row is made).
        function isNear(row: Item): bool {
            return row.y + row.height >= contentY - height / 2 && row.y <= contentY + 1.5 * height
        }

        // Each row is drawn by its kind: the type tester, a section header, a style row, the gap
        // with its divider before the pairings, or a pairing row.
        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: DetailRowsModel.Tester
                TypeTester {
                    width: detailList.width
                    tester: detailList.tester
                    info: detailList.info
                    features: detailList.switchedOn
                    onMenuRequested: at => detailList.menuRequested(at)
                }
            }

            DelegateChoice {
                roleValue: DetailRowsModel.Header
                DetailHeader {
                    id: header
                    required property var model
                    objectName: "detailHeader"
                    width: detailList.width
                    text: header.model.text
                    live: detailList.isNear(header)
                    size: detailList.headerSize
                }
            }

            DelegateChoice {
                roleValue: DetailRowsModel.Style
                VariantCell {
                    id: styleRow
                    required property string text
                    width: detailList.width
                    info: detailList.info
                    variant: styleRow.text
                    features: detailList.switchedOn
                    live: detailList.isNear(styleRow)
                    onMenuRequested: at => detailList.menuRequested(at)
                }
            }

            DelegateChoice {
                roleValue: DetailRowsModel.Features
                FeaturesPart {
                    id: featuresPart
                    width: detailList.width
                    features: familyFeatures
                    family: detailList.info.name
                    headerSize: detailList.headerSize
                    live: detailList.isNear(featuresPart)
                }
            }

            DelegateChoice {
                roleValue: DetailRowsModel.Divider
                Item {
                    objectName: "pairingsDivider"
                    width: detailList.width
                    implicitHeight: AppTheme.detailSectionGap + 1
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: AppTheme.listSeparatorColor
                    }
                }
            }

            DelegateChoice {
                roleValue: DetailRowsModel.Pairing
                PairingCell {
                    id: pairingRow
                    required property string text
                    width: detailList.width
                    info: detailList.info
                    pairingFamily: pairingRow.text
                    features: detailList.switchedOn
                    live: detailList.isNear(pairingRow)
                    onMenuRequested: at => detailList.menuRequested(at)
                }
            }
        }
    }

    footer: BottomDetailPropertiesBar {
        width: page.width
        tester: typeTester.available ? typeTester : null
        // Half of what lies below the app bar: the list keeps the rest on the smallest window.
        maximumHeight: (page.height - (page.header ? page.header.height : 0)) / 2
    }

    LongPressMenu {
        id: rowMenu
        objectName: "rowMenu"
        shortlistFamily: page.info.name
    }
}
