// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The type tester's row at the top of a variable family's detail screen: its caption (the axes
// away from their defaults) with a copy button, and the example text drawn at the values of the
// detail bar's axes, at the bar's size, letter spacing and line height, with the family's
// OpenType features switched on. A long press or a right click on the text asks for the row menu.
Item {
    id: row
    objectName: "typeTester"

    property TypeTesterState tester
    property fontInfo info
    property list<string> features
    signal menuRequested(point at)

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleNames.typeTester(info.name, tester ? tester.movedAxes : "")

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
                objectName: "testerCaption"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - copyButton.width - marker.width
                                - 2 * AppTheme.settingsRowSpacing)
                elide: Text.ElideRight
                text: row.tester ? row.tester.caption : ""
                color: AppTheme.styleCaptionColor
                font.pixelSize: AppTheme.bodyTextSize
            }

            CoverageMarker {
                id: marker
                anchors { left: caption.right; leftMargin: AppTheme.settingsRowSpacing; verticalCenter: parent.verticalCenter }
                coverage: row.tester ? row.tester.coverage : null
            }

            CopyButton {
                id: copyButton
                objectName: "testerCopyButton"
                anchors.right: parent.right
                Accessible.name: AccessibleNames.copyTester(row.info.name)
                Accessible.description: AccessibleNames.withNote(row.tester ? row.tester.caption : "", copyButton.note)
                note: row.tester ? row.tester.copyNote : ""
                onClicked: row.tester.copyToClipboard(row.features)
            }
        }

        PlacedText {
            id: testerText
            objectName: "testerText"
            width: parent.width
            text: FontProperties.exampleTextPreview
            features: row.features
            fontReady: row.tester ? row.tester.ready : false
            drawnFont: row.tester ? row.tester.font : Qt.font({})
            drawnScale: row.tester ? row.tester.drawnScale : 1
            fixedLineHeight: row.tester ? row.tester.fixedLineHeight : 0
            lineShift: row.tester ? row.tester.lineShift : 0
            linePitch: row.tester ? row.tester.linePitch : 0
            linePadding: row.tester ? row.tester.linePadding : 0

            MenuTouchArea {
                anchors.fill: parent
                onMenuRequested: at => row.menuRequested(at)
            }
        }
    }
}
