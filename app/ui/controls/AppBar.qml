// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unbound: a Loader of Qt 6.4 makes its item in a context of its own, where a bound component
// refuses to be made.
pragma ComponentBehavior: Unbound

import QtQuick
import QtQuick.Controls
import Letterwell

// The app bar of every screen, in the theme's app-bar colours: an optional leading control, the
// title (or content that replaces it) and actions at the end. A plain title is drawn in the base
// family unless `titleFamily` names another.
ToolBar {
    id: bar
    objectName: "appBar"

    property string title: ""
    property string titleFamily: BaseFont.fontName
    property alias leading: leadingSlot.data
    property alias titleContent: titleSlot.data
    default property alias actions: actionRow.data

    height: AppTheme.appBarHeight
    background: Rectangle { color: AppTheme.appBarColor }

    Row {
        id: leadingSlot
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
    }

    Item {
        id: titleSlot
        anchors {
            left: leadingSlot.right
            leftMargin: leadingSlot.width > 0 ? 8 : 16
            right: actionRow.left
            top: parent.top
            bottom: parent.bottom
        }

        // Screens with a title content of their own have no title of their own.
        Loader {
            anchors.fill: parent
            active: bar.title.length > 0
            sourceComponent: AppBarTitle {}
            onLoaded: {
                item.text = Qt.binding(() => bar.title)
                item.family = Qt.binding(() => bar.titleFamily)
            }
        }
    }

    Row {
        id: actionRow
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
    }
}
