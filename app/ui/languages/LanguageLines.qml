// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A family's sheet, for each chosen language: its name, a marker when the family's file lacks some
// of its characters ("2 missing", naming them), the action that makes its sample the example
// texts, and the sample (or, without one, its characters) drawn in the family.
Column {
    id: lines
    objectName: "languageLines"

    property fontInfo info
    property real size: AppTheme.bodyTextSize

    visible: ChosenLanguages.count > 0
    topPadding: 4
    bottomPadding: 4

    // One file for every line: the family's regular style, as the cards draw it.
    WebFont {
        id: face
        family: lines.info.name
        pixelSize: lines.size
    }

    Repeater {
        model: ChosenLanguages.views
        delegate: Column {
            id: line
            required property languageView modelData
            objectName: "languageLine_" + modelData.code
            x: AppTheme.sheetInset
            width: lines.width - 2 * AppTheme.sheetInset

            Item {
                width: parent.width
                height: Math.max(heading.implicitHeight, useSample.height)

                Row {
                    id: heading
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - useSample.width
                    spacing: 7
                    PlainText {
                        objectName: "languageLineName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData.name
                        color: AppTheme.alpha(AppTheme.bodyTextColor, 0.5)
                        font.pixelSize: AppTheme.captionTextSize
                    }
                    CoverageMarker {
                        objectName: "languageLineMarker"
                        anchors.verticalCenter: parent.verticalCenter
                        ofExampleTexts: false
                        coverage: LanguageCoverage {
                            face: face
                            support: LanguageSupport
                            language: line.modelData.code
                        }
                    }
                }

                UseSampleButton {
                    id: useSample
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    code: line.modelData.code
                    name: line.modelData.name
                    hasSample: line.modelData.hasSample
                }
            }

            PlainText {
                objectName: "languageLineText"
                width: parent.width
                text: line.modelData.shown
                font: face.font
                color: AppTheme.bodyTextColor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                bottomPadding: 6
            }
        }
    }
}
