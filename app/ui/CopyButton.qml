// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Letterwell

// The copy button of cards and rows: a faint copy icon.
IconButton {
    width: AppTheme.iconButtonSize
    height: AppTheme.iconButtonSize
    contentItem: Icon {
        name: "copy"
        size: AppTheme.smallIconSize
        color: AppTheme.faintIconColor
    }
}
