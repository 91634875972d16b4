// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The cell that begins a row of a bottom bar: a caption (or an icon, or other content, in its
// place) over the value, both centred in the theme's value-cell width. A tap runs `tapped` when
// `tappable`. A caption too long for the width is cut short, or wrapped onto further lines where
// `captionWraps` (the cell then grows).
Item {
    id: cell

    property string caption
    property string iconName
    // Drawn in place of the caption text, like the icon.
    property alias captionContent: captionSlot.data
    property color captionColor: AppTheme.captionColor
    property bool captionWraps: false
    property string captionObjectName
    property string value
    property string valueObjectName
    property int valueTextSize: AppTheme.bodyTextSize
    property bool tappable: false
    signal tapped()

    readonly property bool hasCaptionContent: captionSlot.children.length > 0

    width: AppTheme.valueCellWidth
    height: column.height

    // A tappable cell is a button (its name given where it is used); the others only repeat their
    // slider's value, which the slider's own name carries.
    Accessible.role: Accessible.Button
    Accessible.ignored: !tappable
    Accessible.onPressAction: if (tappable) tapped()

    Column {
        id: column
        width: parent.width

        PlainText {
            objectName: cell.captionObjectName
            visible: !cell.iconName && !cell.hasCaptionContent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: cell.captionWraps ? Text.ElideNone : Text.ElideRight
            wrapMode: cell.captionWraps ? Text.Wrap : Text.NoWrap
            text: cell.caption
            color: cell.captionColor
            font.pixelSize: AppTheme.captionTextSize
        }
        Icon {
            visible: cell.iconName.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            name: cell.iconName
            size: AppTheme.barIconSize
            color: cell.captionColor
        }
        Item {
            id: captionSlot
            visible: cell.hasCaptionContent
            anchors.horizontalCenter: parent.horizontalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
        PlainText {
            objectName: cell.valueObjectName
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.value
            color: AppTheme.valueTextColor
            font.pixelSize: cell.valueTextSize
        }
    }

    // Tap feedback.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 4
        color: AppTheme.pressedOverlayColor
        visible: touch.pressed
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: cell.tappable
        onClicked: cell.tapped()
    }

    KeyboardPress {
        enabled: cell.tappable
        ringOutset: 4
        onActivated: cell.tapped()
    }
}
