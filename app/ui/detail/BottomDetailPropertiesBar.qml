// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Letterwell

// The bar under the detail screen's list. Collapsed it shows the preview size (value and
// slider) and an upward triangle; a tap on the triangle expands it, showing from the top the
// title's weight and italic, the title's letter spacing and line height, the title-to-body
// ratio, a separator, the body's weight and italic and the body's letter spacing and line height
// (and, for a variable family, its axes), above the same size row. Every control writes the shared display properties at once; a tap on
// a caption restores its default. The rules (rounding, snapping, value texts, caption colours)
// are the bar state's.
Rectangle {
    id: bar
    objectName: "bottomDetailPropertiesBar"

    // A variable family's type tester, whose axes the expanded bar shows below the body's rows;
    // null for other families.
    property TypeTesterState tester
    // The most of the screen's height the bar may take. Beyond it (an expanded bar on a small
    // window) the rows above the size row scroll; the size row and the arrow stay in view.
    property real maximumHeight: Infinity
    readonly property bool expanded: barState.expanded

    // Collapses the expanded bar.
    function collapse() {
        if (barState.expanded)
            barState.toggleExpanded()
    }

    color: AppTheme.bottomBarColor
    implicitHeight: column.implicitHeight

    BottomDetailPropertiesBarState {
        id: barState
        objectName: "detailBarState"
        properties: FontProperties
        sizeSlider: SizeSlider
    }

    // On a wide window the controls keep to a readable width, centred; the bar and its top line
    // span the window.
    Column {
        id: column
        width: Math.min(parent.width, AppTheme.readableWidth)
        x: (parent.width - width) / 2

        Rectangle {
            x: -column.x
            width: bar.width
            height: 1
            color: AppTheme.barLineColor
        }

        Flickable {
            id: upperRows
            objectName: "detailBarScroll"
            width: parent.width
            height: Math.min(contentHeight, Math.max(0, bar.maximumHeight - 1 - sizeRow.height))
            contentHeight: upper.implicitHeight
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            // Tab into rows scrolled out of view brings the control it reaches into view, with the
            // keyboard's ring around it (as far as the rows go).
            readonly property Item focusedItem: upperRows.Window.activeFocusItem
            onFocusedItemChanged: {
                let inside = upperRows.focusedItem
                while (inside !== null && inside !== upper)
                    inside = inside.parent
                if (inside === null || !upperRows.interactive)
                    return
                const ringRoom = AppTheme.barRingRoom
                const top = upperRows.focusedItem.mapToItem(upper, 0, 0).y - ringRoom
                const bottom = top + upperRows.focusedItem.height + 2 * ringRoom
                if (top < upperRows.contentY)
                    upperRows.contentY = Math.max(0, top)
                else if (bottom > upperRows.contentY + upperRows.height)
                    upperRows.contentY = Math.min(bottom, upperRows.contentHeight) - upperRows.height
            }

            Column {
                id: upper
                width: parent.width

                RoleRows {
                    owner: barState
                    role: barState.title
                    namePart: "2"
                    rowNamePart: "title"
                }

                BarRow {
                    objectName: "ratioRow"
                    visible: barState.expanded

                    PropertyValueCell {
                        objectName: "ratioCell"
                        Accessible.name: AccessibleNames.resetSetting("ratio")
                        Accessible.description: AccessibleNames.settingWithValue("ratio", value)
                        caption: "ratio"
                        captionColor: AppTheme.captionColorFor(barState.ratioOnStep)
                        value: barState.ratioText
                        valueObjectName: "ratioValue"
                        valueTextSize: AppTheme.smallValueTextSize
                        tappable: true
                        onTapped: barState.resetRatio()
                    }
                    BarSlider {
                        objectName: "ratioSlider"
                        Accessible.name: AccessibleNames.settingWithValue("ratio", barState.ratioText)
                        range: barState.ratioRange
                        value: barState.ratio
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

                RoleRows {
                    owner: barState
                    role: barState.body
                    namePart: ""
                    rowNamePart: "body"
                }

                AxisRows {
                    visible: barState.expanded && bar.tester !== null && bar.tester.available
                    tester: bar.tester
                }
            }
        }

        SizeRow {
            id: sizeRow
            objectName: "sizeRow"
            barState: barState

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

    // The two rows of one role's settings, shown while the bar is expanded: the weight, with its
    // italic box, then the letter spacing and the line height. The title's controls carry "2" in
    // their names, as its display properties do.
    component RoleRows: Column {
        id: roleRows

        required property BottomDetailPropertiesBarState owner
        required property DetailBarRole role
        required property string namePart
        required property string rowNamePart

        width: parent ? parent.width : 0
        visible: roleRows.owner.expanded

        BarRow {
            objectName: roleRows.rowNamePart + "WeightRow"

            PropertyValueCell {
                objectName: "weight" + roleRows.namePart + "Cell"
                Accessible.name: AccessibleNames.resetSetting("weight" + roleRows.namePart)
                Accessible.description: AccessibleNames.settingWithValue("weight" + roleRows.namePart, value)
                captionContent: WeightGlyphPair {}
                value: roleRows.role.weightText
                valueObjectName: "weight" + roleRows.namePart + "Value"
                valueTextSize: AppTheme.smallValueTextSize
                tappable: true
                onTapped: roleRows.role.resetWeight()
            }
            BarSlider {
                objectName: "weight" + roleRows.namePart + "Slider"
                Accessible.name: AccessibleNames.settingWithValue("weight" + roleRows.namePart, roleRows.role.weightText)
                range: roleRows.owner.weightRange
                value: roleRows.role.weight
                onChosen: position => roleRows.role.moveWeight(position)
            }
            ItalicBox {
                objectName: "italic" + roleRows.namePart + "Box"
                spokenName: AccessibleNames.setting("italic" + roleRows.namePart)
                checked: roleRows.role.italic
                onToggled: value => roleRows.role.italic = value
            }
        }

        SpacingRow {
            owner: roleRows.owner
            role: roleRows.role
            namePart: roleRows.namePart
            rowNamePart: roleRows.rowNamePart
        }
    }
}
