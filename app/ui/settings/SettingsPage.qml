// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The settings screen: dark mode, the example-text editor, the integer-size rule and the toolkit
// the copy buttons write code for; the program's platforms and web site, version, contact and its
// About screen; and the maker's other apps, shown from the stored list at once and refreshed from
// the maker's server (SettingsPageState).
AppPage {
    id: page
    objectName: "settingsPage"

    // Set when the screen opens to show the choice of toolkit at once.
    property bool choosingCodeFor: false

    keyboardItem: body

    Component.onCompleted: {
        if (choosingCodeFor)
            codeForChoice.open()
    }

    CodeForChoice {
        id: codeForChoice
    }

    SettingsPageState {
        id: pageState
        sources: SettingsSources
    }

    header: AppBar {
        title: "Settings"
        leading: BackButton {}
    }

    PagedFlickable {
        id: body
        objectName: "settingsBody"
        anchors.fill: parent
        contentHeight: rows.height

        Column {
            id: rows
            width: Math.min(body.width, AppTheme.readableWidth)
            x: (body.width - width) / 2

            SwitchRow {
                objectName: "darkModeSettingRow"
                width: parent.width
                title: "Dark Mode"
                initialValue: ThemeSwitcher.dark
                onChanged: value => ThemeSwitcher.dark = value
            }
            SubPageRow {
                objectName: "exampleTextSettingRow"
                width: parent.width
                title: "Edit Example Text"
                tappable: true
                onTapped: Navigation.editExampleText()
            }
            SwitchRow {
                objectName: "intFontSizeRow"
                width: parent.width
                title: "Restrict Font Size to Integer"
                initialValue: pageState.intFontSize
                onChanged: value => pageState.intFontSize = value
            }
            SubPageRow {
                objectName: "codeForRow"
                width: parent.width
                title: "Code for"
                value: Snippets.codeForLabel
                tappable: true
                Accessible.name: "Code for: " + Snippets.codeForLabel
                onTapped: codeForChoice.open()
            }
            Item { width: 1; height: AppTheme.settingsGap }

            SettingsHeader {
                objectName: "informationHeader"
                width: parent.width
                text: "Letterwell Information"
            }
            SubPageRow {
                objectName: "platformsRow"
                width: parent.width
                title: "Available Platforms"
                value: "iOS/Android/\nMac/Windows/Linux"
                tappable: pageState.siteUrl.length > 0
                onTapped: Links.launchUrlStr(pageState.siteUrl)
            }
            SubPageRow {
                objectName: "versionRow"
                width: parent.width
                title: "Version"
                value: pageState.versionText
            }
            SubPageRow {
                objectName: "developerRow"
                width: parent.width
                title: "Developer"
                value: pageState.developerMail
                tappable: pageState.contactMail.length > 0
                onTapped: Links.launchUrlStr(pageState.contactMail)
            }
            SubPageRow {
                objectName: "aboutRow"
                width: parent.width
                title: "About Letterwell"
                tappable: true
                onTapped: Navigation.showAbout()
            }
            // The maker's other apps, while there is one to list: a build without a built-in
            // entry shows none until a feed has arrived, and a build without a server never.
            Item { width: 1; height: AppTheme.settingsGap; visible: otherApps.count > 0 }

            SettingsHeader {
                objectName: "otherAppsHeader"
                width: parent.width
                text: "Other Apps by Velkamo"
                visible: otherApps.count > 0
            }
            Repeater {
                id: otherApps
                model: pageState.apps
                // Each row takes its app's fields from the model's roles of the same names.
                delegate: AppRow {
                    required title
                    required desc
                    required image
                    required iosUrl
                    required androidUrl
                    required iosFlutter
                    required androidFlutter
                    width: parent ? parent.width : 0
                }
            }
            FlutterAppsFooter {
                width: parent.width
                visible: otherApps.count > 0
            }
        }
    }
}
