// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Layouts
import Letterwell

// The bar under the detail screen's list. Collapsed it shows the preview size (value and
// slider) and an upward triangle; a tap on the triangle expands it, showing from the top the
// title's weight and italic, the title's letter spacing and line height, the title-to-body
// ratio, a separator, the body's weight and italic and the body's letter spacing and line height,
// above the same size row. Every control writes the shared display properties at once; a tap on
// a caption restores its default. The rules (rounding, snapping, value texts, caption colours)
// are the bar state's.
Rectangle {
    id: bar
    objectName: "bottomDetailPropertiesBar"

    color: AppTheme.bottomBarColor
    implicitHeight: column.implicitHeight

    function captionColor(active) {
        return active ? AppTheme.activeCaptionColor : AppTheme.captionColor
    }

    BottomDetailPropertiesBarState {
        id: barState
        objectName: "detailBarState"
    }

    Column {
        id: column
        width: parent.width

        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.barLineColor
        }

        BarRow {
            objectName: "titleWeightRow"
            visible: barState.expanded

            PropertyValueCell {
                objectName: "weight2Cell"
                Accessible.name: AccessibleNames.resetSetting("weight2")
                Accessible.description: AccessibleNames.settingWithValue("weight2", value)
                captionContent: WeightGlyphPair {}
                value: barState.weight2Text
                valueObjectName: "weight2Value"
                valueTextSize: AppTheme.smallValueTextSize
                tappable: true
                onTapped: barState.resetWeight2()
            }
            BarSlider {
                objectName: "weight2Slider"
                Accessible.name: AccessibleNames.settingWithValue("weight2", barState.weight2Text)
                from: 100
                to: 900
                value: FontProperties.fontWeight2
                keyStep: 100
                onChosen: position => barState.moveWeight2(position)
            }
            ItalicBox {
                objectName: "italic2Box"
                spokenName: AccessibleNames.setting("italic2")
                checked: FontProperties.italic2
                onToggled: value => FontProperties.italic2 = value
            }
        }

        BarRow {
            objectName: "titleSpacingRow"
            visible: barState.expanded

            PropertyValueCell {
                objectName: "letterSpacing2Cell"
                Accessible.name: AccessibleNames.resetSetting("letterSpacing2")
                Accessible.description: AccessibleNames.settingWithValue("letterSpacing2", value)
                iconName: "expandHorizontal"
                captionColor: bar.captionColor(barState.letterSpacing2IsDefault)
                value: barState.letterSpacing2Text
                valueObjectName: "letterSpacing2Value"
                tappable: true
                onTapped: barState.resetLetterSpacing2()
            }
            BarSlider {
                objectName: "letterSpacing2Slider"
                Accessible.name: AccessibleNames.settingWithValue("letterSpacing2", barState.letterSpacing2Text)
                from: -3
                to: 10
                value: FontProperties.letterSpacing2
                keyStep: 0.1
                keyStepsDown: true
                onChosen: position => barState.moveLetterSpacing2(position)
            }
            PropertyValueCell {
                objectName: "lineSpacing2Cell"
                Accessible.name: AccessibleNames.resetSetting("lineSpacing2")
                Accessible.description: AccessibleNames.settingWithValue("lineSpacing2", value)
                iconName: "expandVertical"
                captionColor: bar.captionColor(barState.lineSpacing2IsDefault)
                value: barState.lineHeight2Text
                valueObjectName: "lineHeight2Value"
                tappable: true
                onTapped: barState.resetLineSpacing2()
            }
            BarSlider {
                objectName: "lineSpacing2Slider"
                Accessible.name: AccessibleNames.settingWithValue("lineSpacing2", barState.lineHeight2Text)
                from: 0.5
                to: 3
                value: FontProperties.lineSpacing2
                keyStep: 0.1
                onChosen: position => barState.moveLineSpacing2(position)
            }
        }

        BarRow {
            objectName: "ratioRow"
            visible: barState.expanded

            PropertyValueCell {
                objectName: "ratioCell"
                Accessible.name: AccessibleNames.resetSetting("ratio")
                Accessible.description: AccessibleNames.settingWithValue("ratio", value)
                caption: "ratio"
                captionColor: bar.captionColor(barState.ratioOnStep)
                value: barState.ratioText
                valueObjectName: "ratioValue"
                valueTextSize: AppTheme.smallValueTextSize
                tappable: true
                onTapped: barState.resetRatio()
            }
            BarSlider {
                objectName: "ratioSlider"
                Accessible.name: AccessibleNames.settingWithValue("ratio", barState.ratioText)
                from: 1
                // The largest ratio step, 1.618 cubed.
                to: 4.235801032000001
                value: FontProperties.ratio
                keyStep: 0.1
                onChosen: position => barState.moveRatio(position)
            }
        }

        Item {
            visible: barState.expanded
            width: parent.width
            height: 1
            Rectangle {
                x: AppTheme.barGap
                width: parent.width - 2 * AppTheme.barGap
                height: 1
                color: AppTheme.barLineColor
            }
        }

        BarRow {
            objectName: "bodyWeightRow"
            visible: barState.expanded

            PropertyValueCell {
                objectName: "weightCell"
                Accessible.name: AccessibleNames.resetSetting("weight")
                Accessible.description: AccessibleNames.settingWithValue("weight", value)
                captionContent: WeightGlyphPair {}
                value: barState.weightText
                valueObjectName: "weightValue"
                valueTextSize: AppTheme.smallValueTextSize
                tappable: true
                onTapped: barState.resetWeight()
            }
            BarSlider {
                objectName: "weightSlider"
                Accessible.name: AccessibleNames.settingWithValue("weight", barState.weightText)
                from: 100
                to: 900
                value: FontProperties.fontWeight
                keyStep: 100
                onChosen: position => barState.moveWeight(position)
            }
            ItalicBox {
                objectName: "italicBox"
                spokenName: AccessibleNames.setting("italic")
                checked: FontProperties.italic
                onToggled: value => FontProperties.italic = value
            }
        }

        BarRow {
            objectName: "bodySpacingRow"
            visible: barState.expanded

            PropertyValueCell {
                objectName: "letterSpacingCell"
                Accessible.name: AccessibleNames.resetSetting("letterSpacing")
                Accessible.description: AccessibleNames.settingWithValue("letterSpacing", value)
                iconName: "expandHorizontal"
                captionColor: bar.captionColor(barState.letterSpacingIsDefault)
                value: barState.letterSpacingText
                valueObjectName: "letterSpacingValue"
                tappable: true
                onTapped: barState.resetLetterSpacing()
            }
            BarSlider {
                objectName: "letterSpacingSlider"
                Accessible.name: AccessibleNames.settingWithValue("letterSpacing", barState.letterSpacingText)
                from: -3
                to: 10
                value: FontProperties.letterSpacing
                keyStep: 0.1
                keyStepsDown: true
                onChosen: position => barState.moveLetterSpacing(position)
            }
            PropertyValueCell {
                objectName: "lineSpacingCell"
                Accessible.name: AccessibleNames.resetSetting("lineSpacing")
                Accessible.description: AccessibleNames.settingWithValue("lineSpacing", value)
                iconName: "expandVertical"
                captionColor: bar.captionColor(barState.lineSpacingIsDefault)
                value: barState.lineHeightText
                valueObjectName: "lineHeightValue"
                tappable: true
                onTapped: barState.resetLineSpacing()
            }
            BarSlider {
                objectName: "lineSpacingSlider"
                Accessible.name: AccessibleNames.settingWithValue("lineSpacing", barState.lineHeightText)
                from: 0.5
                to: 3
                value: FontProperties.lineSpacing
                keyStep: 0.1
                onChosen: position => barState.moveLineSpacing(position)
            }
        }

        BarRow {
            objectName: "sizeRow"

            PropertyValueCell {
                objectName: "sizeCell"
                caption: "size"
                value: barState.sizeText
                valueObjectName: "detailSizeValue"
            }
            BarSlider {
                objectName: "detailSizeSlider"
                Accessible.name: AccessibleNames.settingWithValue("size", barState.sizeText)
                from: 10
                to: 50
                value: FontProperties.fontSize
                keyStep: 1
                onChosen: position => barState.moveSize(position)
            }
            Item { Layout.preferredWidth: AppTheme.barGap }
            IconButton {
                id: expandArrow
                objectName: "expandArrow"
                readonly property string name: barState.expanded ? "triangleDown" : "triangleUp"
                Layout.preferredWidth: AppTheme.iconButtonSize
                Layout.preferredHeight: AppTheme.iconButtonSize
                focusPolicy: Qt.TabFocus
                Accessible.name: AccessibleNames.expandBar(barState.expanded)
                contentItem: Icon {
                    name: expandArrow.name
                    color: AppTheme.bodyTextColor
                }
                onClicked: barState.toggleExpanded()
            }
        }
    }

    // A row of the bar: after a gap, a value cell and its slider (and what follows them), ending a
    // little before the bar's edge.
    component BarRow: RowLayout {
        width: parent ? parent.width - AppTheme.barEndGap : 0
        height: AppTheme.barRowHeight
        spacing: 0

        Item { Layout.preferredWidth: AppTheme.barGap }
    }

    // A slider that shares its row's width with the other sliders of the row. Tab reaches it (the
    // mouse leaves the keyboard with the list); the arrow keys move it by `keyStep`, and each
    // position it is moved to, by the mouse or a key, is `chosen` and stored by the bar's rules.
    // A key moves from the stored value to the next multiple of the step; where the rule cuts a
    // position down to its step (`keyStepsDown`), the key chooses the middle of the next step.
    component BarSlider: AppSlider {
        id: slider

        property real keyStep: 1
        property bool keyStepsDown: false
        signal chosen(real position)

        Layout.fillWidth: true
        focusPolicy: Qt.TabFocus
        onMoved: chosen(value)
        Keys.onPressed: event => {
            const direction = event.key === Qt.Key_Right || event.key === Qt.Key_Up ? 1
                            : event.key === Qt.Key_Left || event.key === Qt.Key_Down ? -1 : 0
            if (direction === 0)
                return
            const next = (Math.round(value / keyStep) + direction) * keyStep + (keyStepsDown ? keyStep / 2 : 0)
            chosen(Math.max(from, Math.min(to, next)))
            event.accepted = true
        }
    }
}
