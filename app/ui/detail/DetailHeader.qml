// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A section header of the detail screen, in Bebas Neue at the given size, with the detail rows'
// margins at the sides.
PlainText {
    id: header

    property real size: AppTheme.titleTextSize
    // While not live the header keeps its size (see ExampleText).
    property bool live: true

    WebFont {
        id: face
        family: "Bebas Neue"
        pixelSize: header.size
    }

    Binding on font {
        value: face.font
        when: header.live
        restoreMode: Binding.RestoreNone
    }
    color: AppTheme.bodyTextColor
    leftPadding: AppTheme.detailRowMargin
    rightPadding: AppTheme.detailRowMargin
    topPadding: AppTheme.detailHeaderVerticalMargin
    bottomPadding: AppTheme.detailHeaderVerticalMargin
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
