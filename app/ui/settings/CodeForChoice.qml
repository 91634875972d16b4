// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The choice of toolkit the copy buttons write code for: one round button per toolkit in the
// middle of the window, the chosen one marked. A choice takes effect and closes the popup at once;
// a tap outside or Escape closes it without a change. The arrow keys move between the choices.
Popup {
    id: choice
    objectName: "codeForChoice"

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * AppTheme.settingsRowPadding, 320) : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle { color: AppTheme.backgroundColor; radius: 4 }

    // The keyboard starts at the chosen toolkit.
    onOpened: {
        for (let row = 0; row < toolkits.count; ++row) {
            const option = toolkits.itemAt(row) as RadioDelegate
            if (option && option.checked)
                option.forceActiveFocus(Qt.TabFocusReason)
        }
    }
    onClosed: Navigation.restoreFocus()

    Column {
        width: choice.availableWidth
        topPadding: 12
        bottomPadding: 8

        PlainText {
            x: AppTheme.settingsRowPadding
            text: "Code for"
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
            font.weight: Font.Medium
            bottomPadding: 8
        }
        Repeater {
            id: toolkits
            model: Snippets.toolkitNames
            delegate: RadioDelegate {
                id: option
                required property string modelData
                required property int index
                objectName: "codeFor_" + modelData
                width: choice.width
                text: Snippets.toolkitLabels[index]
                checked: Snippets.codeFor === modelData
                focusPolicy: Qt.TabFocus
                Keys.onUpPressed: (toolkits.itemAt(Math.max(0, index - 1)) as Item).forceActiveFocus(Qt.TabFocusReason)
                Keys.onDownPressed: (toolkits.itemAt(Math.min(toolkits.count - 1, index + 1)) as Item)
                                    .forceActiveFocus(Qt.TabFocusReason)
                onClicked: {
                    Snippets.codeFor = modelData
                    choice.close()
                }
                FocusRing { shown: option.visualFocus }
            }
        }
    }
}
