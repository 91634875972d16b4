// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The legend of the marks above it: "( ", the Android and Apple marks in the Flutter colour, and
// " : made with Flutter )", centred.
Item {
    objectName: "flutterAppsFooter"
    implicitHeight: legend.height + 2 * AppTheme.settingsHeaderPadding
    Accessible.role: Accessible.StaticText
    Accessible.name: AccessibleNames.flutterLegend

    Row {
        id: legend
        anchors.centerIn: parent

        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: "( "
            color: AppTheme.legendTextColor
            font.pixelSize: AppTheme.bodyTextSize
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "android"
            size: AppTheme.platformIconSize
            color: AppTheme.flutterColor
        }
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "apple"
            size: AppTheme.platformIconSize
            color: AppTheme.flutterColor
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: " : made with Flutter )"
            color: AppTheme.legendTextColor
            font.pixelSize: AppTheme.bodyTextSize
        }
    }
}
