// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Letterwell

// A row of the detail bar: after a gap, a value cell and its slider (and what follows them),
// ending a little before the bar's edge.
RowLayout {
    width: parent ? parent.width - AppTheme.barEndGap : 0
    height: AppTheme.barRowHeight
    spacing: 0

    Item { Layout.preferredWidth: AppTheme.barGap }
}
