// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// About Letterwell: its icon, name and version, the project's address when the build names one,
// its licence (a notice, with the whole text on demand) and the credits of the fonts and data it
// carries.
AppPage {
    id: page
    objectName: "aboutPage"

    property bool licenceShown: false

    keyboardItem: body

    AboutState {
        id: about
        sources: SettingsSources
    }

    header: AppBar {
        title: "About Letterwell"
        leading: BackButton {}
    }

    component AboutText: Text {
        x: AppTheme.aboutTextInset
        width: parent.width - 2 * AppTheme.aboutTextInset
        wrapMode: Text.Wrap
        color: AppTheme.bodyTextColor
        linkColor: AppTheme.linkColor
        font.pixelSize: AppTheme.bodyTextSize
        onLinkActivated: link => Links.launchUrlStr(link)
    }

    PagedFlickable {
        id: body
        objectName: "aboutBody"
        anchors.fill: parent
        contentHeight: rows.height

        Column {
            id: rows
            width: Math.min(body.width, AppTheme.readableWidth)
            x: (body.width - width) / 2
            topPadding: AppTheme.settingsGap
            bottomPadding: AppTheme.settingsGap
            spacing: AppTheme.settingsRowSpacing

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: AppTheme.aboutIconSize
                height: AppTheme.aboutIconSize
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/icons/letterwell-256.png"
                Accessible.ignored: true
            }
            PlainText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Letterwell"
                color: AppTheme.bodyTextColor
                font.pixelSize: AppTheme.aboutNameSize
            }
            PlainText {
                objectName: "aboutVersion"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Version " + about.versionText
                color: AppTheme.bodyTextColor
                font.pixelSize: AppTheme.bodyTextSize
            }
            AboutText {
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                text: "A browser for the font families of Google Fonts, made for app developers choosing a typeface."
            }
            SubPageRow {
                objectName: "projectRow"
                width: parent.width
                visible: about.projectUrl.length > 0
                title: "Web site"
                value: about.projectUrl
                tappable: true
                onTapped: Links.launchUrlStr(about.projectUrl)
            }

            SettingsHeader {
                width: parent.width
                text: "Licence"
            }
            AboutText {
                objectName: "licenceNotice"
                textFormat: Text.PlainText
                text: "Letterwell is free software: you can redistribute it and/or modify it under the terms of "
                      + "the GNU General Public License as published by the Free Software Foundation, either "
                      + "version 3 of the License, or (at your option) any later version. It is distributed in "
                      + "the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied "
                      + "warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE."
            }
            SubPageRow {
                objectName: "licenceRow"
                width: parent.width
                title: page.licenceShown ? "Hide the licence" : "Show the licence"
                tappable: true
                onTapped: page.licenceShown = !page.licenceShown
            }
            AboutText {
                objectName: "licenceText"
                visible: page.licenceShown
                textFormat: Text.PlainText
                text: page.licenceShown ? about.licenceText : ""
                font.pixelSize: AppTheme.smallValueTextSize
            }

            SettingsHeader {
                width: parent.width
                text: "Credits"
            }
            AboutText {
                objectName: "credits"
                textFormat: Text.MarkdownText
                text: about.creditsText
            }
        }
    }
}
