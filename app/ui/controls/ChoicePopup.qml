// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A choice of one among a few options: one round button per option in the middle of the window,
// under a title, the chosen one marked. A choice takes effect (`chosen`) and closes the popup at
// once; a tap outside or Escape closes it without a change. The arrow keys move between the
// options.
AppPopup {
    id: choice

    property string title
    // The options' names and, in the same order, their labels.
    property var names: []
    property var labels: []
    // The name of the option in force.
    property string current
    // Each option's objectName is this prefix followed by its name.
    property string optionObjectPrefix

    signal chosen(string name)

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * AppTheme.settingsRowPadding, 320) : 0
    padding: 0

    background: Rectangle { color: AppTheme.backgroundColor; radius: 4 }

    // The keyboard starts at the option in force, marked when the choice was opened from the
    // keyboard.
    onOpened: {
        for (let row = 0; row < options.count; ++row) {
            const option = options.itemAt(row) as RadioDelegate
            if (option && option.checked)
                option.forceActiveFocus(choice.focusMarkedBefore ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
    }

    Column {
        width: choice.availableWidth
        topPadding: 12
        bottomPadding: 8

        PlainText {
            x: AppTheme.settingsRowPadding
            text: choice.title
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
            font.weight: Font.Medium
            bottomPadding: 8
        }
        Repeater {
            id: options
            model: choice.names
            delegate: RadioDelegate {
                id: option
                required property string modelData
                required property int index
                objectName: choice.optionObjectPrefix + modelData
                width: choice.width
                text: choice.labels[index]
                checked: choice.current === modelData
                focusPolicy: Qt.TabFocus
                background: ButtonHighlight { control: option }
                Keys.onUpPressed: (options.itemAt(Math.max(0, index - 1)) as Item).forceActiveFocus(Qt.TabFocusReason)
                Keys.onDownPressed: (options.itemAt(Math.min(options.count - 1, index + 1)) as Item)
                                    .forceActiveFocus(Qt.TabFocusReason)
                onClicked: {
                    choice.chosen(modelData)
                    choice.close()
                }
                FocusRing { shown: option.visualFocus }
            }
        }
    }
}
