// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A shortlist's comparison: one column a family of the list, in its order, side by side on a wide
// window (as many as fit at a readable width, the rest reached by scrolling across) and stacked on
// a narrow one, over a bar of the shared size, letter spacing and line height. The app bar copies
// the code of every family at once in the chosen toolkit and opens the list's menu (rename, move,
// delete). The screen follows the list as it changes anywhere; deleted, it goes back.
AppPage {
    id: page
    objectName: "shortlistPage"

    // The list shown, by its id (Shortlists.idAt).
    property int listId: 0
    // Columns side by side while two fit.
    readonly property bool across: width >= 2 * AppTheme.shortlistColumnWidth
    readonly property int columnsShown: Math.max(1, Math.min(pageState.count, Math.floor(width / AppTheme.shortlistColumnWidth)))
    readonly property real columnWidth: across ? width / columnsShown : width

    keyboardItem: pageState.count > 0 ? columnArea : emptyNote

    ShortlistPageState {
        id: pageState
        objectName: "shortlistPageState"
        shortlists: Shortlists
        catalogue: Catalogue
        snippets: Snippets
        featureChoices: FeatureChoices
        axisChoices: AxisChoices
        fontProperties: FontProperties
        listId: page.listId
        onListChanged: {
            if (!exists && page.StackView.status === StackView.Active)
                Navigation.back()
        }
    }

    ShortlistMenu {
        id: listMenu
        returnFocusTo: menuButton
    }

    header: AppBar {
        title: pageState.name
        leading: BackButton {}

        AppBarButton {
            id: copyButton
            objectName: "copyShortlistButton"
            iconName: "copy"
            enabled: pageState.canCopy
            opacity: enabled ? 1 : 0.5
            Accessible.name: AccessibleNames.copyShortlist(pageState.name)
            Accessible.description: pageState.copyNote
            ToolTip.visible: pageState.copyNote !== "" && (copyHover.hovered || visualFocus)
            ToolTip.text: pageState.copyNote
            ToolTip.delay: 300
            HoverHandler { id: copyHover }
            onClicked: pageState.copyCode()
        }
        AppBarButton {
            id: menuButton
            objectName: "shortlistMenuButton"
            iconName: "more"
            Accessible.name: AccessibleNames.shortlistMenu(pageState.name)
            onClicked: listMenu.openFor(page.listId)
        }
    }

    Flickable {
        id: columnArea
        objectName: "shortlistColumns"
        anchors.fill: parent
        visible: pageState.count > 0
        contentWidth: grid.width
        contentHeight: grid.height
        flickableDirection: page.across ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar { policy: page.across && columnArea.contentWidth > columnArea.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        ScrollBar.vertical: ScrollBar {}

        // Keeps the column that takes the keyboard in view.
        function reveal(item) {
            const at = item.mapToItem(grid, 0, 0)
            if (page.across)
                contentX = Math.max(0, Math.min(at.x, Math.max(contentX, at.x + item.width - width)))
            else
                contentY = Math.max(0, Math.min(at.y, Math.max(contentY, at.y + item.height - height)))
        }

        Grid {
            id: grid
            columns: page.across ? Math.max(1, pageState.count) : 1
            width: page.across ? page.columnWidth * pageState.count : columnArea.width

            Repeater {
                model: pageState.columns
                delegate: ShortlistColumn {
                    width: page.columnWidth
                    height: page.across ? Math.max(implicitHeight, columnArea.height) : implicitHeight
                    count: pageState.count
                    listName: pageState.name
                    across: page.across
                    onActiveFocusChanged: {
                        if (activeFocus)
                            columnArea.reveal(this)
                    }
                    onMoveRequested: (from, to) => {
                        if (pageState.moveColumn(from, to))
                            Announcements.announce(AccessibleNames.columnMoved(family, to + 1, pageState.count))
                    }
                    onRemoveRequested: row => {
                        const name = family
                        if (pageState.removeColumn(row))
                            Announcements.announce(AccessibleNames.shortlistChanged(name, pageState.name, false))
                    }
                }
            }
        }
    }

    // Side by side, the wheel scrolls across; clicks and hovering reach the columns beneath.
    MouseArea {
        objectName: "shortlistWheelArea"
        anchors.fill: columnArea
        enabled: page.across
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const delta = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x : wheel.angleDelta.y
            const most = Math.max(0, columnArea.contentWidth - columnArea.width)
            columnArea.contentX = Math.max(0, Math.min(most, columnArea.contentX - delta))
        }
    }

    PlainText {
        id: emptyNote
        objectName: "emptyShortlistNote"
        visible: pageState.ready && pageState.count === 0
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, AppTheme.readableWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        activeFocusOnTab: visible
        text: "No families yet. Add one with \u201cAdd to shortlist…\u201d in a card's menu, on a family's sheet or in a row's menu of its detail screen."
        color: AppTheme.styleCaptionColor
        font.pixelSize: AppTheme.bodyTextSize
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: ShortlistBar {
        width: page.width
    }
}
