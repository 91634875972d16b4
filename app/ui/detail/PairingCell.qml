// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A pairing row of the detail screen: the label naming the title and body families with their
// sizes, a swap button and a copy button, then the pairing's title text and body text, each in its
// family with the title or body settings, and a divider. A long press or a right click on either
// text asks for the row menu.
Item {
    id: cell
    objectName: "pairingCell_" + pairingFamily

    property fontInfo info
    property string pairingFamily
    // The OpenType features switched on for the screen's family, drawn in its text (the body, or
    // the title while swapped) and written into its code.
    property list<string> features
    // Whether the texts follow the display properties at once (see ExampleText).
    property bool live: true
    readonly property bool swapped: cellState.swapped
    signal menuRequested(point at)

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleNames.pairingRow(cellState.titleFamily, cellState.titleSizeText, cellState.bodyFamily,
                                                cellState.bodySizeText)

    PairingCellState {
        id: cellState
        fontProperties: FontProperties
        sizeSlider: SizeSlider
        snippets: Snippets
        swapTable: SwapTable
        catalogue: Catalogue
        info: cell.info
        pairingFamily: cell.pairingFamily
    }

    Column {
        id: column
        x: AppTheme.detailRowMargin
        width: parent.width - 2 * AppTheme.detailRowMargin

        Item {
            width: parent.width
            height: Math.max(AppTheme.pairingLabelMinHeight, labelColumn.implicitHeight)

            Column {
                id: labelColumn
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - AppTheme.pairingButtonsWidth

                PlainText {
                    id: label
                    objectName: "pairingLabel"
                    width: parent.width
                    text: cellState.label
                    color: AppTheme.largeBodyTextColor
                    font.pixelSize: AppTheme.bodyTextSize
                    wrapMode: Text.Wrap
                }

                CoverageMarker {
                    coverage: TextCoverage {
                        face: titleText.webFont
                        text: FontProperties.pairingTitleTextPreview
                    }
                    secondCoverage: TextCoverage {
                        face: bodyText.webFont
                        text: FontProperties.pairingSubTextPreview
                    }
                }
            }

            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                IconButton {
                    objectName: "swapButton"
                    width: AppTheme.pairingButtonsWidth / 2
                    height: AppTheme.pairingButtonsWidth / 2
                    contentItem: Icon {
                        objectName: "swapIcon"
                        name: "swapHorizontal"
                        size: AppTheme.swapIconSize
                        color: cellState.swapped ? AppTheme.swappedIconColor : AppTheme.faintIconColor
                    }
                    Accessible.name: AccessibleNames.swap
                    Accessible.description: AccessibleNames.swapDescription(cellState.titleFamily, cellState.bodyFamily)
                    onClicked: {
                        cellState.swap()
                        Announcements.announce(AccessibleNames.swapDescription(cellState.titleFamily, cellState.bodyFamily))
                    }
                }

                CopyButton {
                    objectName: "pairingCopyButton"
                    width: AppTheme.pairingButtonsWidth / 2
                    height: AppTheme.pairingButtonsWidth / 2
                    Accessible.name: AccessibleNames.copyPairing(cellState.titleFamily, cellState.bodyFamily)
                    note: cellState.copyNote
                    onClicked: cellState.copy(cell.features)
                }
            }
        }

        ExampleText {
            id: titleText
            objectName: "pairingTitleText"
            width: parent.width
            live: cell.live
            text: FontProperties.pairingTitleTextPreview
            family: cellState.titleFamily
            weight: cellState.titleWeight
            italic: FontProperties.italic2
            size: cellState.titleSize
            spacing: FontProperties.letterSpacing2
            lineHeightFactor: FontProperties.lineHeightFactor2
            features: cell.swapped ? cell.features : []

            MenuTouchArea {
                anchors.fill: parent
                onMenuRequested: at => cell.menuRequested(at)
            }
        }

        ExampleText {
            id: bodyText
            objectName: "pairingBodyText"
            width: parent.width
            live: cell.live
            text: FontProperties.pairingSubTextPreview
            family: cellState.bodyFamily
            weight: cellState.bodyWeight
            italic: FontProperties.italic
            size: cellState.bodySize
            spacing: FontProperties.letterSpacing
            lineHeightFactor: FontProperties.lineHeightFactor
            features: cell.swapped ? [] : cell.features

            MenuTouchArea {
                anchors.fill: parent
                onMenuRequested: at => cell.menuRequested(at)
            }
        }

        Item { width: 1; height: AppTheme.detailHeaderVerticalMargin }

        Rectangle {
            objectName: "pairingDivider"
            width: parent.width
            height: 1
            color: AppTheme.listSeparatorColor
        }
    }
}
