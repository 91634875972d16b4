// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// Shown instead of the application when the preferences store cannot be opened. It stands alone,
// without the theme, so it is plain black on white.
Rectangle {
    objectName: "preferencesError"
    property string message: ""
    color: "white"

    PlainText {
        objectName: "preferencesErrorText"
        anchors.fill: parent
        anchors.margins: 24
        text: parent.message
        color: "black"
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 16
    }
}
