// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The strip that announces a newer version of the program; a tap opens its download page when
// the update check gave one that the program opens. Without such a link, the strip offers none.
ItemDelegate {
    id: banner
    objectName: "updateBanner"

    property string newVersion
    property string downloadUrl

    height: AppTheme.bannerHeight
    Accessible.name: AccessibleNames.downloadUpdate(newVersion)
    Accessible.onPressAction: clicked()
    background: Rectangle { color: AppTheme.blue }
    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: 4
            PlainText {
                objectName: "updateBannerText"
                anchors.verticalCenter: parent.verticalCenter
                text: "Update " + banner.newVersion + (banner.downloadUrl.length ? " available. Download" : " available.")
                color: AppTheme.onColourColor
                font.pixelSize: AppTheme.bodyTextSize
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: banner.downloadUrl.length > 0
                name: "download"
                size: 18
                color: AppTheme.onColourColor
            }
        }
    }
    onClicked: {
        if (downloadUrl.length)
            Links.launchUrlStr(downloadUrl)
    }
}
