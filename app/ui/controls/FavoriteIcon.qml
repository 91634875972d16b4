// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A filled heart: in activeHeartColor (red unless given) for a favourite, faint otherwise.
Icon {
    property bool isFavorite: false
    property color activeHeartColor: AppTheme.favoriteColor

    name: "favorite"
    size: AppTheme.smallIconSize
    color: isFavorite ? activeHeartColor : AppTheme.faintIconColor
}
