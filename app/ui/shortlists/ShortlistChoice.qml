// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Letterwell

// "Add to shortlist": a family's place in the user's shortlists, in the middle of the window. Each
// list is a box, checked while the family is in it: a tap adds the family to the list or takes it
// out, at once (a full list takes no more). Below them a field names a new list; Enter or "Create"
// makes it with the family in it. A tap outside or Escape closes the popup; the arrow keys move
// between the lists.
AppPopup {
    id: choice
    objectName: "shortlistChoice"

    // The family's name, as the lists keep it.
    property string family

    function openFor(name) {
        family = name
        newName.text = ""
        open()
    }

    function create() {
        const row = Shortlists.create(newName.text)
        if (row < 0)
            return
        Shortlists.add(row, family)
        Announcements.announce(AccessibleNames.shortlistChanged(family, Shortlists.nameAt(row), true))
        close()
    }

    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(parent.width - 2 * AppTheme.settingsRowPadding, 360) : 0
    padding: 0

    background: Rectangle { color: AppTheme.backgroundColor; radius: 4 }

    // The keyboard starts at the first list, or at the field when there is none.
    onOpened: {
        const first = lists.count > 0 ? lists.itemAt(0) as Item : null
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
        else
            newName.forceActiveFocus(Qt.TabFocusReason)
    }

    Column {
        width: choice.availableWidth
        topPadding: 12
        bottomPadding: 12

        PlainText {
            objectName: "shortlistChoiceTitle"
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * x
            text: "Add " + choice.family + " to a shortlist"
            elide: Text.ElideRight
            color: AppTheme.bodyTextColor
            font.pixelSize: AppTheme.largeBodyTextSize
            font.weight: Font.Medium
            bottomPadding: 8
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flickable {
            width: parent.width
            height: Math.min(listColumn.implicitHeight, 320)
            contentHeight: listColumn.implicitHeight
            clip: contentHeight > height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: listColumn
                width: parent.width

                Repeater {
                    id: lists
                    model: Shortlists
                    delegate: CheckDelegate {
                        id: listBox
                        required property int index
                        required property string name
                        required property int familyCount
                        readonly property bool inList: Shortlists.revision >= 0 && Shortlists.contains(index, choice.family)
                        readonly property bool full: familyCount >= Shortlists.maximumFamilies
                        objectName: "shortlistOption_" + index
                        width: listColumn.width
                        text: full && !inList ? name + " (full)" : name
                        checked: inList
                        enabled: inList || !full
                        focusPolicy: Qt.TabFocus
                        background: ButtonHighlight { control: listBox }
                        Accessible.name: AccessibleNames.shortlistEntry(name, familyCount)
                        Keys.onUpPressed: (lists.itemAt(Math.max(0, index - 1)) as Item).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onDownPressed: {
                            if (index + 1 < lists.count)
                                (lists.itemAt(index + 1) as Item).forceActiveFocus(Qt.TabFocusReason)
                            else
                                newName.forceActiveFocus(Qt.TabFocusReason)
                        }
                        onClicked: {
                            const adding = !inList
                            if (adding)
                                Shortlists.add(index, choice.family)
                            else
                                Shortlists.removeFamily(index, choice.family)
                            Announcements.announce(AccessibleNames.shortlistChanged(choice.family, name, adding))
                            checked = Qt.binding(() => listBox.inList)
                        }
                        FocusRing { shown: listBox.visualFocus }
                    }
                }
            }
        }
        RowLayout {
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * x
            spacing: 8

            TextField {
                id: newName
                objectName: "newShortlistName"
                Layout.fillWidth: true
                placeholderText: "New shortlist"
                placeholderTextColor: AppTheme.popupCaptionColor
                maximumLength: Shortlists.maximumNameLength
                enabled: Shortlists.count < Shortlists.maximumLists
                Accessible.name: "Name of a new shortlist"
                Keys.onUpPressed: {
                    if (lists.count > 0)
                        (lists.itemAt(lists.count - 1) as Item).forceActiveFocus(Qt.TabFocusReason)
                }
                onAccepted: choice.create()
            }
            TextAction {
                objectName: "createShortlistButton"
                colour: AppTheme.popupActionColor
                enabled: newName.text.length > 0 && problem.text === ""
                text: "Create"
                onClicked: choice.create()
            }
        }
        PlainText {
            id: problem
            objectName: "shortlistNameProblem"
            x: AppTheme.settingsRowPadding
            width: parent.width - 2 * x
            visible: text !== ""
            text: newName.text.length > 0 && Shortlists.revision >= 0 ? Shortlists.nameProblem(newName.text) : ""
            wrapMode: Text.Wrap
            color: AppTheme.popupCaptionColor
            font.pixelSize: AppTheme.captionTextSize
        }
    }
}
