// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A section header of the detail screen, in Bebas Neue at the given size (fractions kept, as the
// rows draw them), with the detail rows' margins at the sides.
Item {
    id: header

    property alias text: title.text
    property real size: AppTheme.titleTextSize
    // While not live the header keeps its size (see ExampleText).
    property alias live: title.live
    readonly property alias font: title.font

    implicitHeight: title.implicitHeight + 2 * AppTheme.detailHeaderVerticalMargin
    Accessible.role: Accessible.Heading
    Accessible.name: text

    ExampleText {
        id: title
        objectName: "detailHeaderText"
        x: AppTheme.detailRowMargin
        y: AppTheme.detailHeaderVerticalMargin
        width: parent.width - 2 * AppTheme.detailRowMargin
        family: "Bebas Neue"
        size: header.size
    }
}
