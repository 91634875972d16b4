// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// The root of the application: the frame whose home is the main screen, drawn in the theme on
// screen. Theme changes cross-fade over 200 ms. Escape and Alt+Left act on what is on top: an open
// information sheet or drawer first, then the search field, then the screen itself (back).
Item {
    id: root
    objectName: "myApp"

    readonly property string title: "Letterwell"

    Material.theme: AppTheme.dark ? Material.Dark : Material.Light
    Material.primary: AppTheme.primaryColor
    Material.accent: AppTheme.accentColor
    Material.background: AppTheme.backgroundColor
    Material.foreground: AppTheme.bodyTextColor

    Item {
        id: frame
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: AppTheme.backgroundColor
        }

        StackView {
            id: navigator
            objectName: "navigator"
            anchors.fill: parent
            initialItem: MainPage {
                isHome: true
                title: root.title
            }
            pushEnter: Transition {
                XAnimator { from: navigator.width; to: 0; duration: 200; easing.type: Easing.Linear }
            }
            pushExit: Transition {}
            popEnter: Transition {}
            popExit: Transition {
                XAnimator { from: 0; to: navigator.width; duration: 200; easing.type: Easing.Linear }
            }
            Component.onCompleted: Navigation.stack = navigator
        }
    }

    ThemeCrossfade {
        frame: frame
    }

    FamilyFilesPanel {
        id: familyFiles
        Component.onCompleted: Navigation.familyFiles = familyFiles
    }
    ShortlistChoice {
        id: shortlistChoice
        Component.onCompleted: Navigation.shortlistChoice = shortlistChoice
    }
    MessageBar {}
    PreferencesNotice {}

    Announcer {}
    TabChain {}

    // Modal menus and the drawer block these while they are open and close themselves on Escape.
    Shortcut {
        sequence: "Escape"
        onActivated: Navigation.closeTopmost()
    }
    Shortcut {
        sequences: ["Alt+Left", "Back"]
        onActivated: Navigation.back()
    }
}
