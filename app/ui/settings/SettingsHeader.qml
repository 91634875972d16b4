// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The heading of a group of settings rows: its title centred, in the body style set in italic.
PlainText {
    topPadding: AppTheme.settingsHeaderPadding
    bottomPadding: AppTheme.settingsHeaderPadding
    horizontalAlignment: Text.AlignHCenter
    elide: Text.ElideRight
    color: AppTheme.bodyTextColor
    font.pixelSize: AppTheme.bodyTextSize
    font.italic: true
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
