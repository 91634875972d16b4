// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A separator inside a card: 5 units of space, a faint grey line, 5 units of space.
Item {
    width: parent ? parent.width : 0
    height: 11

    Rectangle {
        y: 5
        width: parent.width
        height: 1
        color: AppTheme.cardLineColor
    }
}
