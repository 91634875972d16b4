// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The look of the example-text editor's fields.
Rectangle {
    property bool focused: false

    color: AppTheme.editorFieldColor
    radius: 10
    border.width: focused ? 2 : 1
    border.color: focused ? AppTheme.focusedOutlineColor : AppTheme.fieldOutlineColor
}
