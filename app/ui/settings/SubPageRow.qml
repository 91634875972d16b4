// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Letterwell

// A settings row 44 high: the title (one line, cut with an ellipsis), then the value at the end
// when there is one, and a chevron when the row can be tapped. A row that cannot be tapped is
// inert.
ItemDelegate {
    id: row

    property string title
    property string value
    property bool tappable: false
    signal tapped()

    height: AppTheme.settingsRowHeight
    enabled: tappable
    leftPadding: AppTheme.settingsRowPadding
    rightPadding: AppTheme.settingsRowEndPadding
    topPadding: 0
    bottomPadding: 0
    Accessible.name: title
    Accessible.description: AccessibleNames.oneLine(value)
    Accessible.onPressAction: if (enabled) clicked()
    onClicked: tapped()
    background: ButtonHighlight { control: row }

    contentItem: RowLayout {
        spacing: AppTheme.settingsRowSpacing

        PlainText {
            objectName: "rowTitle"
            Layout.fillWidth: true
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
        }

        PlainText {
            objectName: "rowValue"
            visible: row.value.length > 0
            Layout.maximumWidth: row.availableWidth / 2
            text: row.value
            elide: Text.ElideLeft
            horizontalAlignment: Text.AlignRight
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.bodyTextSize
        }

        Icon {
            objectName: "rowChevron"
            visible: row.tappable
            name: "chevronRight"
            color: AppTheme.iconColor
        }
    }

    // Tab reaches the row (Space or Enter presses it); the mouse leaves the keyboard where it is.
    focusPolicy: Qt.TabFocus
    FocusRing { shown: row.visualFocus }
}
