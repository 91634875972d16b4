// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Letterwell

// An icon button of the app bar, in the app bar's foreground colour.
ToolButton {
    id: button

    property string iconName

    width: AppTheme.appBarButtonSize
    height: AppTheme.appBarButtonSize
    // A screen reader's press acts as a click (buttons of this Qt version leave it unanswered).
    Accessible.onPressAction: clicked()
    contentItem: Icon { name: button.iconName; color: AppTheme.appBarForegroundColor }
}
