// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// One switchable feature of a family on its detail screen: its name with its tag and a switch,
// and a short sample drawn without the feature and, after an arrow, with it. A tap on the name
// flips the switch.
Item {
    id: row
    objectName: "featureRow_" + tag

    required property string tag
    required property string label
    required property string sample
    required property bool on
    property string family
    property bool live: true
    signal toggled()

    implicitHeight: column.implicitHeight
    Accessible.ignored: true

    Column {
        id: column
        x: AppTheme.detailRowMargin
        width: parent.width - 2 * AppTheme.detailRowMargin
        bottomPadding: AppTheme.detailHeaderVerticalMargin
        spacing: 4

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, featureSwitch.implicitHeight)

            MouseArea {
                anchors.fill: parent
                onClicked: row.toggled()
            }
            PlainText {
                id: name
                objectName: "featureName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - featureSwitch.width - AppTheme.settingsRowSpacing
                text: row.label
                color: AppTheme.largeBodyTextColor
                font.pixelSize: AppTheme.bodyTextSize
                wrapMode: Text.Wrap
            }
            AppSwitch {
                id: featureSwitch
                objectName: "featureSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                focusPolicy: Qt.TabFocus
                checked: row.on
                checkedColour: AppTheme.lightBlue
                Accessible.name: row.label
                Accessible.onToggleAction: row.toggled()
                onToggled: {
                    row.toggled()
                    // Shows the feature's state from now on, whoever changes it.
                    checked = Qt.binding(() => row.on)
                }
            }
        }

        Row {
            id: samples
            width: parent.width
            spacing: AppTheme.settingsRowSpacing
            readonly property real half: (width - arrow.width - 2 * spacing) / 2

            ExampleText {
                objectName: "featureSampleOff"
                width: samples.half
                live: row.live
                text: row.sample
                family: row.family
                size: AppTheme.featureSampleSize
                color: AppTheme.styleCaptionColor
            }
            PlainText {
                id: arrow
                text: "→"
                color: AppTheme.captionColor
                font.pixelSize: AppTheme.featureSampleSize
            }
            ExampleText {
                objectName: "featureSampleOn"
                width: samples.half
                live: row.live
                text: row.sample
                family: row.family
                size: AppTheme.featureSampleSize
                features: [row.tag]
            }
        }
    }
}
