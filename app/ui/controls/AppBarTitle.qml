// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A screen's title in the app bar, drawn in the given family at the app bar's title size.
PlainText {
    id: title
    objectName: "pageTitle"

    property string family

    WebFont {
        id: face
        family: title.family
    }

    color: AppTheme.appBarForegroundColor
    font.family: face.qtFamily
    font.weight: face.resolvedWeight
    font.italic: face.resolvedItalic
    font.pixelSize: AppTheme.appBarTitleSize
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
