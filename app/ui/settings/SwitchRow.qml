// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Letterwell

// A settings row with a title and a switch at its end, light blue when on. The row takes its
// state from `initialValue` once, when it is made, and keeps its own from then on. Flipping the
// switch, or a tap anywhere else on the row, first reports the new state (`changed`) and then
// shows it.
ItemDelegate {
    id: row

    property string title
    property bool initialValue: false
    // The state shown.
    property bool on: false
    signal changed(bool value)

    function setEnable(value) {
        row.changed(value)
        on = value
    }

    Component.onCompleted: on = initialValue

    height: AppTheme.settingsSwitchRowHeight
    leftPadding: AppTheme.settingsRowPadding
    rightPadding: AppTheme.settingsRowEndPadding
    topPadding: 0
    bottomPadding: 0
    Accessible.name: title
    Accessible.onPressAction: clicked()
    onClicked: setEnable(!on)
    background: ButtonHighlight { control: row }

    contentItem: RowLayout {
        spacing: AppTheme.settingsRowSpacing

        PlainText {
            Layout.fillWidth: true
            text: row.title
            elide: Text.ElideRight
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
        }

        AppSwitch {
            objectName: "rowSwitch"
            // The row takes the keyboard (Space flips it), the switch only the mouse.
            focusPolicy: Qt.NoFocus
            checkedColour: AppTheme.lightBlue
            checked: row.on
            Accessible.name: row.title
            Accessible.onToggleAction: {
                toggle()
                toggled()
            }
            onToggled: {
                row.setEnable(checked)
                checked = Qt.binding(() => row.on)
            }
        }
    }

    // Tab reaches the row (Space flips it); the mouse leaves the keyboard where it is.
    focusPolicy: Qt.TabFocus
    FocusRing { shown: row.visualFocus }
}
