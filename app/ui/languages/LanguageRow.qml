// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A language of the choice: a box checked while it is chosen, its English name and its own name,
// and, for a language with a sample, the action that makes the sample the example texts. A click
// on the row chooses the language or takes it out.
Item {
    id: row
    objectName: "languageRow_" + code

    required property int index
    required property string code
    required property string name
    required property string autonym
    required property bool hasSample
    required property bool chosen
    // Whether the list has the keyboard, which marks its current row.
    property bool listHasFocus: false
    readonly property bool isCurrent: ListView.isCurrentItem
    readonly property bool marked: isCurrent && listHasFocus

    signal toggled(int row)
    signal picked(int row)

    function toggle() {
        picked(index)
        toggled(index)
    }

    height: AppTheme.languageRowHeight
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.name: autonym.length > 0 ? name + ", " + autonym : name
    Accessible.onPressAction: toggle()
    Accessible.onToggleAction: toggle()

    // The row's press and hover feedback, and its click.
    ItemDelegate {
        anchors.fill: parent
        focusPolicy: Qt.NoFocus
        highlighted: row.marked
        Accessible.ignored: true
        onClicked: row.toggle()
    }

    CheckBox {
        id: box
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        checked: row.chosen
        focusPolicy: Qt.NoFocus
        // The choice decides: a click asks for the change and the box follows it.
        nextCheckState: () => checkState
        Accessible.ignored: true
        onClicked: row.toggle()
    }

    Column {
        anchors { left: box.right; right: sample.left; verticalCenter: parent.verticalCenter }
        PlainText {
            width: parent.width
            text: row.name
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.bodyTextSize
            elide: Text.ElideRight
        }
        PlainText {
            width: parent.width
            visible: text.length > 0
            text: row.autonym
            // In line with the names above it, whatever its direction.
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.popupCaptionColor
            font.pixelSize: AppTheme.captionTextSize
            elide: Text.ElideRight
        }
    }

    UseSampleButton {
        id: sample
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        code: row.code
        name: row.name
        hasSample: row.hasSample
        // Tab reaches the action of the current row alone.
        focusPolicy: row.isCurrent ? Qt.TabFocus : Qt.NoFocus
    }

    FocusRing { shown: row.marked }
}
