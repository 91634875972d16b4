// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A row of a menu: its text, greyed while it cannot be chosen, the theme's highlight, and the
// keyboard's ring; Tab reaches it and a screen reader's press chooses it.
ItemDelegate {
    id: row

    focusPolicy: Qt.TabFocus
    FocusRing { shown: row.visualFocus }
    width: parent ? parent.width : 0
    Accessible.onPressAction: clicked()
    background: ButtonHighlight { control: row }
    contentItem: PlainText {
        text: row.text
        color: row.enabled ? AppTheme.bodyTextColor : AppTheme.styleCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
        verticalAlignment: Text.AlignVCenter
    }
}
