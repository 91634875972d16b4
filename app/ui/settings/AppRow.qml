// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// One of the maker's other apps: its icon, its name above its description, and in the top-right
// corner a mark for each store it is in (Android first), in the Flutter colour when the app is
// made with Flutter for that platform. A tap on a mark opens the store page; a tap elsewhere shows
// the press and does nothing else.
Item {
    id: row
    objectName: "appRow"

    property string title
    property string desc
    property string image
    property string iosUrl
    property string androidUrl
    property bool iosFlutter: false
    property bool androidFlutter: false
    property color backgroundColor: AppTheme.appRowColor
    signal tapped()

    height: AppTheme.appRowHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: AccessibleNames.otherApp(title, desc)

    Rectangle {
        anchors.fill: parent
        color: row.backgroundColor
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: row.tapped()
    }

    NetworkImage {
        id: icon
        objectName: "appIcon"
        x: (AppTheme.appRowHeight - AppTheme.appIconSize) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: AppTheme.appIconSize
        height: AppTheme.appIconSize
        radius: AppTheme.appIconRadius
        surroundColour: AppTheme.appRowSurfaceColor
        source: row.image
    }

    Column {
        anchors {
            left: icon.right
            leftMargin: AppTheme.appRowGap
            right: marks.left
            rightMargin: AppTheme.platformIconSpacing
            verticalCenter: parent.verticalCenter
        }

        PlainText {
            objectName: "appTitle"
            width: parent.width
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.bodyTextSize
        }
        PlainText {
            objectName: "appDesc"
            width: parent.width
            text: row.desc
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.largeBodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
        }
    }

    Row {
        id: marks
        anchors { top: parent.top; right: parent.right; margins: AppTheme.platformIconSpacing }
        spacing: AppTheme.platformIconSpacing

        PlatformMark {
            objectName: "androidMark"
            name: "android"
            appTitle: row.title
            url: row.androidUrl
            flutter: row.androidFlutter
        }
        PlatformMark {
            objectName: "appleMark"
            name: "apple"
            appTitle: row.title
            url: row.iosUrl
            flutter: row.iosFlutter
        }
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.pressedOverlayColor
        visible: touch.pressed
    }

    component PlatformMark: Icon {
        id: mark
        property string url
        property bool flutter: false
        property string appTitle
        visible: url.length > 0
        width: visible ? size : 0
        size: AppTheme.platformIconSize
        color: flutter ? AppTheme.flutterColor : AppTheme.iconColor
        Accessible.role: Accessible.Link
        Accessible.name: AccessibleNames.storePage(appTitle, name)
        Accessible.description: url
        Accessible.onPressAction: Links.launchUrlStr(mark.url)

        MouseArea {
            anchors { fill: parent; margins: -AppTheme.platformIconSpacing / 2 }
            onClicked: Links.launchUrlStr(mark.url)
        }
        KeyboardPress {
            ringOutset: AppTheme.platformIconSpacing / 2
            onActivated: Links.launchUrlStr(mark.url)
        }
    }
}
