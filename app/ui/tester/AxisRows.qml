// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Letterwell

// The "Axes" part of the detail bar, for a variable family: below a separator and its heading, a
// row for each axis of the family, with the axis's name over its value and a slider across its
// range, a mark under the track where the default lies. A long name wraps onto as many lines as it
// needs ("Counter width" on two, "Horizontal position of paint 1" on three, its row then taller).
// A tap on the cell puts the axis back at its default, as the bar's other captions do; the name is
// dimmed while the axis is away from it. The type tester draws the text at these values.
Column {
    id: axisRows
    objectName: "axisRows"

    property TypeTesterState tester

    width: parent ? parent.width : 0

    Item {
        width: parent.width
        height: 1
        Rectangle {
            x: AppTheme.barGap
            width: parent.width - 2 * AppTheme.barGap
            height: 1
            color: AppTheme.barLineColor
        }
    }

    PlainText {
        objectName: "axesHeading"
        x: AppTheme.barGap
        topPadding: AppTheme.axesHeadingPadding
        text: "Axes"
        color: AppTheme.captionColor
        font.pixelSize: AppTheme.captionTextSize
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible
    }

    Repeater {
        model: axisRows.tester ? axisRows.tester.axes : null

        delegate: BarRow {
            id: axisRow

            required property int index
            required property string tag
            required property string name
            required property string description
            required property sliderRange range
            required property real value
            required property string valueText
            required property string defaultText
            required property real defaultPosition
            required property bool isDefault

            objectName: "axisRow_" + tag
            height: Math.max(AppTheme.barRowHeight, cell.height + AppTheme.axisRowPadding)

            PropertyValueCell {
                id: cell
                objectName: "axisCell_" + axisRow.tag
                Layout.preferredWidth: AppTheme.axisCellWidth
                width: AppTheme.axisCellWidth
                caption: axisRow.name
                captionWraps: true
                captionObjectName: "axisName_" + axisRow.tag
                captionColor: AppTheme.captionColorFor(axisRow.isDefault)
                value: axisRow.valueText
                valueObjectName: "axisValue_" + axisRow.tag
                valueTextSize: AppTheme.smallValueTextSize
                tappable: true
                Accessible.name: AccessibleNames.resetAxis(axisRow.name)
                Accessible.description: AccessibleNames.axisSlider(axisRow.name, axisRow.valueText, axisRow.defaultText)
                onTapped: axisRows.tester.resetAxis(axisRow.index)

                HoverHandler { id: hover }
                ToolTip.visible: hover.hovered && axisRow.description.length > 0
                ToolTip.text: axisRow.description
                ToolTip.delay: 600
            }
            BarSlider {
                id: slider
                objectName: "axisSlider_" + axisRow.tag
                Accessible.name: AccessibleNames.axisSlider(axisRow.name, axisRow.valueText, axisRow.defaultText)
                Accessible.description: axisRow.description
                range: axisRow.range
                value: axisRow.value
                onChosen: position => axisRows.tester.moveAxis(axisRow.index, position)

                // The default's mark, under the track.
                Rectangle {
                    objectName: "axisDefaultMark"
                    x: slider.leftPadding + axisRow.defaultPosition * slider.availableWidth - width / 2
                    y: slider.topPadding + slider.availableHeight / 2 + AppTheme.axisDefaultMarkGap
                    width: AppTheme.axisDefaultMarkWidth
                    height: AppTheme.axisDefaultMarkHeight
                    color: AppTheme.captionColor
                }
            }
        }
    }
}
