// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A style row of the detail screen: the style key with a copy button, and the example text drawn
// in that style at the current size, letter spacing and line height. The copy button puts the
// style's code line, with the spacings on screen, on the clipboard; a long press or a right click
// on the text asks for the row menu.
Item {
    id: cell
    objectName: "variantCell_" + variant

    property fontInfo info
    property string variant
    // The OpenType features switched on, drawn in the text and written into the code.
    property list<string> features
    // Whether the example text follows the display properties at once (see ExampleText).
    property bool live: true
    signal menuRequested(point at)

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleNames.styleRow(info.name, variant)

    Column {
        id: column
        x: AppTheme.detailRowMargin
        width: parent.width - 2 * AppTheme.detailRowMargin
        bottomPadding: AppTheme.detailHeaderVerticalMargin

        Item {
            width: parent.width
            height: Math.max(caption.implicitHeight, copyButton.height)

            PlainText {
                id: caption
                objectName: "variantCaption"
                anchors.verticalCenter: parent.verticalCenter
                text: cell.variant
                color: AppTheme.styleCaptionColor
                font.pixelSize: AppTheme.bodyTextSize
            }

            CoverageMarker {
                anchors { left: caption.right; leftMargin: AppTheme.settingsRowSpacing; verticalCenter: parent.verticalCenter }
                coverage: TextCoverage {
                    face: variantText.webFont
                    text: FontProperties.exampleTextPreview
                }
            }

            CopyButton {
                id: copyButton
                objectName: "variantCopyButton"
                anchors.right: parent.right
                Accessible.name: AccessibleNames.copyStyle(cell.variant)
                Accessible.description: AccessibleNames.withNote(
                    AccessibleNames.copyStyleDescription(cell.info.name, cell.variant), copyButton.note)
                note: Snippets.copyNote(cell.info, Snippets.codeFor, cell.variant)
                onClicked: Snippets.copyToClipboard(cell.info, FontProperties.letterSpacing,
                                                    FontProperties.lineSpacing, cell.variant, cell.features)
            }
        }

        ExampleText {
            id: variantText
            objectName: "variantText"
            width: parent.width
            live: cell.live
            text: FontProperties.exampleTextPreview
            family: cell.info.name
            weight: StyleKeys.weight(cell.variant)
            italic: StyleKeys.isItalic(cell.variant)
            size: FontProperties.fontSize
            spacing: FontProperties.letterSpacing
            lineHeightFactor: FontProperties.lineHeightFactor
            features: cell.features

            MenuTouchArea {
                anchors.fill: parent
                onMenuRequested: at => cell.menuRequested(at)
            }
        }
    }
}
