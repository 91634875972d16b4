// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// One family of a shortlist's comparison: its name and the style it is drawn in (its best), with
// the marker of characters its font lacks, buttons that move it earlier or later in the list, open
// its detail screen and take it out of the list; then the pairing title as a heading and the
// example text, in the family's style with the OpenType features its detail screen switched on, at
// the shared size, letter spacing and line height. A variable family whose type tester was left
// with axes moved is drawn as the tester draws it, from instances at those values, and its style
// line names the axes. A family the catalogue no longer has keeps its
// name and says it is not available. Tab reaches the column (then its buttons); the arrow keys
// move it through the list (left or up earlier, right or down later), Enter opens its detail
// screen.
FocusScope {
    id: column

    required property int index
    required property string family
    required property fontInfo info
    required property bool available
    required property string variant
    // How many columns the list has, and whether they stand side by side (else stacked).
    property int count: 1
    property string listName
    property bool across: true
    property bool live: true

    signal moveRequested(int from, int to)
    signal removeRequested(int index)

    readonly property list<string> features: FeatureChoices.revision >= 0 ? FeatureChoices.of(family) : []
    readonly property bool drawsAxes: AxisChoices.revision >= 0 && available && AxisChoices.isMoved(family)
    // The testers draw nothing without a family.
    property fontInfo noFamily
    readonly property color headerColor: AppTheme.alpha(AppTheme.bodyTextColor, 0.6)

    objectName: "shortlistColumn_" + index
    implicitHeight: content.implicitHeight + 2 * AppTheme.shortlistColumnPadding
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleNames.shortlistColumn(family, available ? variant : "", index + 1, count)

    Keys.onPressed: event => {
        const earlier = event.key === Qt.Key_Left || event.key === Qt.Key_Up
        const later = event.key === Qt.Key_Right || event.key === Qt.Key_Down
        if (earlier && index > 0)
            column.moveRequested(index, index - 1)
        else if (later && index + 1 < count)
            column.moveRequested(index, index + 1)
        else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && available)
            Navigation.showDetail(column.info)
        else
            return
        event.accepted = true
    }

    TypeTesterState {
        id: headingAxes
        objectName: "headingAxes"
        webFonts: WebFonts
        fontProperties: FontProperties
        axisChoices: AxisChoices
        info: column.drawsAxes ? column.info : column.noFamily
        text: FontProperties.pairingTitleTextPreview
        sizeFactor: FontProperties.ratio
    }
    TypeTesterState {
        id: paragraphAxes
        objectName: "paragraphAxes"
        webFonts: WebFonts
        fontProperties: FontProperties
        axisChoices: AxisChoices
        info: column.drawsAxes ? column.info : column.noFamily
    }

    // The ring marks the column itself, not while one of its buttons has the keyboard.
    FocusRing { shown: column.activeFocus && column.Window.activeFocusItem === column }

    Rectangle {
        visible: column.index > 0
        width: column.across ? 1 : parent.width
        height: column.across ? parent.height : 1
        color: AppTheme.listSeparatorColor
    }

    Column {
        id: content
        x: AppTheme.shortlistColumnPadding
        y: AppTheme.shortlistColumnPadding
        width: parent.width - 2 * AppTheme.shortlistColumnPadding
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(names.height, buttons.height)

            Column {
                id: names
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - buttons.width - 4

                PlainText {
                    objectName: "columnFamily"
                    width: parent.width
                    text: column.family
                    elide: Text.ElideRight
                    color: column.headerColor
                    font.pixelSize: AppTheme.bodyTextSize
                    font.weight: Font.Medium
                }
                Row {
                    spacing: 7
                    PlainText {
                        objectName: "columnStyle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: !column.available ? "Not available"
                              : column.drawsAxes ? paragraphAxes.movedAxes : AccessibleNames.styleName(column.variant)
                        color: column.headerColor
                        font.pixelSize: AppTheme.captionTextSize
                    }
                    // Shows nothing for a family that is not there (it has no font).
                    CoverageMarker {
                        objectName: "columnCoverage"
                        anchors.verticalCenter: parent.verticalCenter
                        coverage: column.drawsAxes ? paragraphAxes.coverage : paragraphCoverage
                        secondCoverage: column.drawsAxes ? headingAxes.coverage : headingCoverage
                        TextCoverage {
                            id: paragraphCoverage
                            face: paragraph.webFont
                            text: FontProperties.exampleTextPreview
                        }
                        TextCoverage {
                            id: headingCoverage
                            face: heading.webFont
                            text: FontProperties.pairingTitleTextPreview
                        }
                    }
                }
            }

            Row {
                id: buttons
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                ColumnButton {
                    objectName: "moveEarlierButton"
                    iconName: column.across ? "moveLeft" : "moveUp"
                    enabled: column.index > 0
                    Accessible.name: AccessibleNames.moveColumn(column.family, false)
                    onClicked: column.moveRequested(column.index, column.index - 1)
                }
                ColumnButton {
                    objectName: "moveLaterButton"
                    iconName: column.across ? "moveRight" : "moveDown"
                    enabled: column.index + 1 < column.count
                    Accessible.name: AccessibleNames.moveColumn(column.family, true)
                    onClicked: column.moveRequested(column.index, column.index + 1)
                }
                ColumnButton {
                    objectName: "columnDetailButton"
                    iconName: "openDetail"
                    visible: column.available
                    Accessible.name: AccessibleNames.openDetail(column.family)
                    onClicked: Navigation.showDetail(column.info)
                }
                ColumnButton {
                    objectName: "removeColumnButton"
                    iconName: "close"
                    Accessible.name: AccessibleNames.removeColumn(column.family, column.listName)
                    onClicked: column.removeRequested(column.index)
                }
            }
        }

        ExampleText {
            id: heading
            objectName: "columnHeading"
            visible: column.available
            width: parent.width
            live: column.live
            text: FontProperties.pairingTitleTextPreview
            family: column.available ? column.family : ""
            weight: StyleKeys.weight(column.variant)
            italic: StyleKeys.isItalic(column.variant)
            size: FontProperties.fontSize * FontProperties.ratio
            spacing: FontProperties.letterSpacing
            lineHeightFactor: FontProperties.lineHeightFactor
            features: column.features
            tester: column.drawsAxes ? headingAxes : null
        }
        ExampleText {
            id: paragraph
            objectName: "columnParagraph"
            visible: column.available
            width: parent.width
            live: column.live
            text: FontProperties.exampleTextPreview
            family: column.available ? column.family : ""
            weight: StyleKeys.weight(column.variant)
            italic: StyleKeys.isItalic(column.variant)
            size: FontProperties.fontSize
            spacing: FontProperties.letterSpacing
            lineHeightFactor: FontProperties.lineHeightFactor
            features: column.features
            tester: column.drawsAxes ? paragraphAxes : null
        }
        PlainText {
            objectName: "columnUnavailable"
            visible: !column.available
            width: parent.width
            wrapMode: Text.Wrap
            text: "The catalogue no longer has this family. It stays in the list until you take it out."
            color: AppTheme.styleCaptionColor
            font.pixelSize: AppTheme.bodyTextSize
        }
    }

    component ColumnButton: IconButton {
        id: button
        property string iconName
        width: AppTheme.iconButtonSize
        height: AppTheme.iconButtonSize
        focusPolicy: Qt.TabFocus
        opacity: enabled ? 1 : 0.35
        contentItem: Icon { name: button.iconName; color: AppTheme.bodyTextColor; size: AppTheme.smallIconSize }
    }
}
