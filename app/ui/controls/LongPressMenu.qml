// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The menu of a card or row, from the bottom of the window: "Set as Base Font" (cards only),
// "Edit Example Text", "Add to shortlist…" (for a card, and a row of a detail screen), for a card
// "Download family…" and "Install for this user" (or "Remove" when the family is installed), a
// separator and "Cancel". A tap outside or Escape closes it without a
// change. On a window wider than the readable width it opens instead at a menu's width where it
// was asked for (the pointer's place, or the card's), under the name of its family.
AppPopup {
    id: menu

    property bool showSetAsBase: false
    signal setAsBase()
    // The family whose files the menu offers; none for a row's menu.
    property fontInfo family
    // The family the menu adds to a shortlist ("Add to shortlist…"); none, no such row, when empty.
    property string shortlistFamily: family.valid ? family.name : ""
    readonly property bool showFamilyFiles: family.valid
    readonly property bool familyBusy: FamilyFiles.busyFamilies.length >= 0 && FamilyFiles.isBusy(family.name)
    readonly property bool familyInstalled: FamilyFiles.installedChanges >= 0 && FamilyFiles.isInstalled(family.name)

    // The name the menu shows at its top when it opens beside what it is for.
    property string title
    readonly property bool floating: parent !== null && parent.width > AppTheme.readableWidth
    // Where the menu was asked for, in the window: it opens there when it floats.
    property point anchor

    // Opens the menu at a point of the window (a click's), or else beside an item (a card that
    // has the keyboard).
    function openAt(at, beside) {
        anchor = at ?? (beside ? beside.mapToItem(null, AppTheme.menuMargin, AppTheme.menuMargin)
                               : Qt.point(0, 0))
        open()
    }

    width: !parent ? 0 : floating ? AppTheme.menuWidth : parent.width
    // How far the menu has risen out of the bottom edge, 0 to 1: animated instead of y itself, so
    // the menu's place follows its height, which is final only after its first layout. An
    // explicit height keeps the popup from shrinking itself to fit the window while it rises.
    property real rise: 1
    height: implicitHeight
    // A floating menu stays inside the window: left of its anchor when it would pass the right
    // edge, above it when it would pass the foot.
    x: !parent || !floating ? 0
       : Math.max(AppTheme.menuMargin, Math.min(anchor.x, parent.width - width - AppTheme.menuMargin))
    y: !parent ? 0
       : !floating ? parent.height - height * rise
       : anchor.y + height + AppTheme.menuMargin <= parent.height ? anchor.y
       : Math.max(AppTheme.menuMargin, anchor.y - height)
    padding: 0

    background: Rectangle {
        color: AppTheme.bottomBarColor
        radius: menu.floating ? 4 : 0
        border.width: menu.floating ? 1 : 0
        border.color: AppTheme.listSeparatorColor
    }

    enter: Transition {
        NumberAnimation { property: "rise"; from: 0; to: 1; duration: 150 }
    }

    contentItem: Column {
        PlainText {
            objectName: "menuTitle"
            visible: menu.floating && menu.title !== ""
            width: menu.width
            padding: AppTheme.settingsRowPadding
            bottomPadding: 8
            text: menu.title
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.bodyTextSize
            font.weight: Font.Medium
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        MenuRow {
            objectName: "setAsBaseRow"
            visible: menu.showSetAsBase
            text: "Set as Base Font"
            onClicked: {
                menu.close()
                menu.setAsBase()
            }
        }
        MenuRow {
            objectName: "editExampleTextRow"
            text: "Edit Example Text"
            onClicked: {
                menu.close()
                Navigation.editExampleText()
            }
        }
        MenuRow {
            objectName: "addToShortlistRow"
            visible: menu.shortlistFamily !== ""
            text: "Add to shortlist…"
            onClicked: {
                menu.close()
                Navigation.addToShortlist(menu.shortlistFamily)
            }
        }
        MenuRow {
            objectName: "downloadFamilyRow"
            visible: menu.showFamilyFiles
            enabled: !menu.familyBusy
            text: "Download family…"
            onClicked: {
                menu.close()
                Navigation.familyFiles.download(menu.family)
            }
        }
        MenuRow {
            objectName: "installFamilyRow"
            visible: menu.showFamilyFiles
            enabled: !menu.familyBusy
            text: menu.familyInstalled ? "Remove" : "Install for this user"
            Accessible.name: menu.familyInstalled ? "Remove " + menu.family.name + " from this user's fonts" : text
            onClicked: {
                menu.close()
                if (menu.familyInstalled)
                    Navigation.familyFiles.remove(menu.family)
                else
                    Navigation.familyFiles.install(menu.family)
            }
        }
        Rectangle {
            width: menu.width
            height: AppTheme.menuSeparatorHeight
            color: AppTheme.menuSeparatorColor
        }
        MenuRow {
            objectName: "cancelRow"
            text: "Cancel"
            onClicked: menu.close()
        }
    }
}
