// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// An image from a web address: a small spinner while it loads, the text "Failed to load image"
// when it cannot be loaded (a tap on the text loads it again), else the image, its corners
// rounded at `radius`. Only http and https addresses are given to it (an empty address fails at
// once); the icons' image provider (controls/app_icons.h) fetches a few at a time through the
// engine's network access, which bounds every download in size and time and caches it
// (network/image_network.h), and decodes only the size drawn, from a source of an icon's size.
Item {
    id: view

    property string source
    property real radius: 0
    // The colour around the view, in which the rounded corners are drawn.
    property color surroundColour: AppTheme.backgroundColor
    readonly property bool failed: source.length === 0 || image.status === Image.Error

    function retry() {
        image.source = ""
        image.source = Qt.binding(() => view.source)
    }

    Image {
        id: image
        objectName: "networkImage"
        anchors.fill: parent
        source: view.source.length > 0 ? "image://appicon/" + encodeURIComponent(view.source) : ""
        sourceSize.width: 2 * view.width
        sourceSize.height: 2 * view.height
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: status === Image.Ready
    }

    // A frame in the surrounding colour whose inner edge is a rectangle with rounded corners.
    Rectangle {
        visible: view.radius > 0 && image.visible
        anchors { fill: parent; margins: -view.radius }
        radius: 2 * view.radius
        color: "transparent"
        border { width: view.radius; color: view.surroundColour }
    }

    BusyIndicator {
        objectName: "imageSpinner"
        anchors.centerIn: parent
        width: AppTheme.spinnerSize
        height: AppTheme.spinnerSize
        padding: 0
        running: image.status === Image.Loading
        visible: running
    }

    PlainText {
        objectName: "imageFailure"
        anchors.fill: parent
        visible: view.failed
        text: "Failed to load image"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: AppTheme.bodyTextColor
        font.pixelSize: AppTheme.imageFailureTextSize
        Accessible.role: Accessible.Button
        Accessible.name: AccessibleNames.loadImageAgain
        Accessible.description: text
        Accessible.onPressAction: view.retry()

        MouseArea {
            anchors.fill: parent
            onClicked: view.retry()
        }
        KeyboardPress { onActivated: view.retry() }
    }
}
