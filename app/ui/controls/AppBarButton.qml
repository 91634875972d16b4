// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// An icon button of the app bar, in the app bar's foreground colour (also its highlight's).
IconButton {
    id: button

    property string iconName

    discColour: AppTheme.appBarForegroundColor
    ringColour: AppTheme.appBarForegroundColor

    width: AppTheme.appBarButtonSize
    height: AppTheme.appBarButtonSize
    contentItem: Icon { name: button.iconName; color: AppTheme.appBarForegroundColor }
}
