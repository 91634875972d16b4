// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The title area of a browsing screen's app bar: the screen's title in the base family, or the
// search field while searching. The typed text is kept while the field is hidden.
Item {
    id: titleOrSearch

    property bool isSearching: false
    property string title: ""
    property alias searchField: field
    signal changed(string text)
    signal cleared()

    AppBarTitle {
        visible: !titleOrSearch.isSearching
        anchors.fill: parent
        text: titleOrSearch.title
        family: BaseFont.fontName
    }

    TextField {
        id: field
        objectName: "searchField"
        visible: titleOrSearch.isSearching
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: AppTheme.searchFieldHeight
        leftPadding: 36
        rightPadding: 32
        topPadding: 0
        bottomPadding: 0
        verticalAlignment: TextInput.AlignVCenter
        color: AppTheme.fieldTextColor
        selectByMouse: true
        font.pixelSize: AppTheme.searchTextSize
        Accessible.name: AccessibleNames.searchField
        Accessible.searchEdit: true
        background: Rectangle {
            color: AppTheme.fieldColor
            radius: 20
            border.color: AppTheme.fieldOutlineColor
            border.width: 2
        }
        onTextEdited: titleOrSearch.changed(text)

        Icon {
            name: "search"
            size: AppTheme.smallIconSize
            color: AppTheme.fieldIconColor
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        }

        IconButton {
            objectName: "clearSearchButton"
            discColour: AppTheme.fieldIconColor
            width: 32
            height: 32
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
            contentItem: Icon { name: "close"; size: 18; color: AppTheme.fieldIconColor }
            Accessible.name: AccessibleNames.clearSearch
            onClicked: {
                field.clear()
                titleOrSearch.cleared()
            }
        }
    }
}
