// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// The home screen's side panel: a chip for every category and every script, each opening the
// families of that category or script, and below them the languages the families must be able to
// set and the OpenType feature they must have, and the user's shortlists (when there are any);
// then the order of the lists and the switch that keeps only the families that can draw the
// example text, the entries for the favourites, the families installed for this user and the
// settings, and the dark mode switch. It slides in from the leading edge over the home screen (a
// tap outside it closes it) and belongs to that screen, so a screen opened from a chip slides in
// over it and the drawer is still open on the way back. While open it holds the keyboard (Tab goes
// round its chips and entries); closed, it gives the keyboard back to what had it before.
FocusScope {
    id: drawer
    objectName: "drawer"

    // The screen the drawer belongs to, and the families it lists.
    property AppPage page
    property FamilyFilterModel families
    // Whether the drawer is open, or opening.
    property bool shown: false
    // How far the panel has slid in, 0 to 1.
    property real progress: shown ? 1 : 0
    // What had the keyboard when the drawer opened, and whether it showed the keyboard's mark.
    property Item focusBefore: null
    property bool focusMarkedBefore: false
    Behavior on progress { NumberAnimation { duration: AppTheme.animationDuration; easing.type: Easing.OutCubic } }

    function open() {
        if (shown)
            return
        focusBefore = Navigation.focusedItem()
        focusMarkedBefore = Navigation.showsFocusMark(focusBefore)
        shown = true
        page.overlay = drawer
        // The keyboard starts at the first chip (marked once Tab moves it).
        const first = categoryChips.children.length > 0 ? categoryChips.children[0] : panel
        first.forceActiveFocus()
    }

    function close() {
        if (!shown)
            return
        shown = false
        if (page.overlay === drawer)
            page.overlay = null
        Navigation.giveFocusBack(focusBefore, focusMarkedBefore)
    }

    // Whether the axes beyond the common ones are shown, and the axis whose chip was last chosen.
    property bool moreAxesShown: false
    property string chosenAxis: ""

    // A chip that opens the families having an axis.
    component AxisChip: SheetChip {
        required property string modelData
        objectName: "drawerAxisChip_" + modelData
        ringColour: AppTheme.onColourColor
        text: Vocabularies.axisName(modelData)
        textSize: AppTheme.scriptChipTextSize
        color: AppTheme.scriptChipColor
        textColor: AppTheme.scriptChipTextColor
        Accessible.description: AccessibleNames.variableFamilies(text)
        onActiveFocusChanged: if (activeFocus) drawer.showInChipArea(this)
        onClicked: {
            drawer.chosenAxis = modelData
            Navigation.showVariable(modelData, Vocabularies.axisTitle(modelData))
        }
    }

    // The item of the chip area that the keyboard moved to, kept in view while the chips are laid
    // out (a drawer opened for the first time lays them out after its first frame).
    property Item chipAreaFocus: null

    // Scrolls the chip area so that an item of it is in view.
    function showInChipArea(item: Item) {
        chipAreaFocus = item
        const top = item.mapToItem(chipArea.contentItem, 0, 0).y
        if (top < chipArea.contentY)
            chipArea.contentY = top
        else if (top + item.height > chipArea.contentY + chipArea.height)
            chipArea.contentY = top + item.height - chipArea.height
    }

    // Flips the theme in force, which the switcher stores; the drawer redraws in the new theme.
    function switchTheme() {
        ThemeSwitcher.dark = !ThemeSwitcher.dark
    }

    anchors.fill: parent
    visible: progress > 0

    Rectangle {
        objectName: "drawerScrim"
        anchors.fill: parent
        color: AppTheme.scrimColor
        opacity: drawer.progress
        // A tap closes the drawer; neither the wheel nor the pointer's hover reaches
        // anything behind it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: drawer.close()
            onWheel: wheel => wheel.accepted = true
        }
    }

    SortOrderChoice {
        id: sortOrderChoice
        returnFocusTo: sortOrderEntry
    }

    FeatureFilterChoice {
        id: featureFilterChoice
        returnFocusTo: featureFilterEntry
    }

    Rectangle {
        id: panel
        objectName: "drawerPanel"
        width: Math.min(AppTheme.drawerWidth, drawer.width - AppTheme.appBarHeight)
        height: parent.height
        x: -width * (1 - drawer.progress)
        color: AppTheme.primaryColor
        // A dialog by name: as the keyboard moves into it, a screen reader says the menu has opened.
        Accessible.role: Accessible.Dialog
        Accessible.name: AccessibleNames.menu

        // Swallows taps and the pointer's hover on the panel's own background, and the wheel once the
        // chips are at an end.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }

        Column {
            anchors { fill: parent; leftMargin: 5; rightMargin: 5; topMargin: 10; bottomMargin: 10 }

            Flickable {
                id: chipArea
                objectName: "drawerChipArea"
                width: parent.width
                height: parent.height - entries.height
                contentHeight: chips.height
                onContentHeightChanged: {
                    if (drawer.chipAreaFocus && drawer.chipAreaFocus.activeFocus)
                        drawer.showInChipArea(drawer.chipAreaFocus)
                }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { Accessible.name: AccessibleNames.categoriesAndScripts }

                Column {
                    id: chips
                    x: 8
                    width: parent.width - 16
                    spacing: 12

                    ChipWrap {
                        id: categoryChips
                        objectName: "categoryChips"
                        width: parent.width
                        Repeater {
                            model: Vocabularies.categories
                            delegate: SheetChip {
                                required property string modelData
                                objectName: "drawerCategoryChip"
                                ringColour: AppTheme.onColourColor
                                text: modelData
                                Accessible.description: AccessibleNames.categoryFamilies(text)
                                onClicked: Navigation.showCategory(modelData)
                            }
                        }
                    }

                    Rectangle {
                        objectName: "drawerDivider"
                        width: parent.width
                        height: 1
                        color: AppTheme.drawerLineColor
                    }

                    ChipWrap {
                        id: scriptChips
                        objectName: "scriptChips"
                        width: parent.width
                        Repeater {
                            model: Vocabularies.scripts
                            delegate: SheetChip {
                                required property string modelData
                                objectName: "drawerScriptChip"
                                ringColour: AppTheme.onColourColor
                                text: Vocabularies.scriptTitle(modelData)
                                textSize: AppTheme.scriptChipTextSize
                                color: AppTheme.scriptChipColor
                                textColor: AppTheme.scriptChipTextColor
                                Accessible.description: AccessibleNames.scriptFamilies(text)
                                onClicked: Navigation.showScript(modelData, text)
                            }
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: AppTheme.drawerLineColor
                    }

                    // The variable families, and those having an axis, each list of its own. Below
                    // the scripts, so that the drawer looks as it always did until one scrolls there;
                    // the keyboard brings a chip into view.
                    ChipWrap {
                        objectName: "axisChips"
                        width: parent.width
                        SheetChip {
                            objectName: "drawerVariableChip"
                            ringColour: AppTheme.onColourColor
                            text: "Variable families"
                            textSize: AppTheme.scriptChipTextSize
                            color: AppTheme.scriptChipColor
                            textColor: AppTheme.scriptChipTextColor
                            Accessible.description: AccessibleNames.variableFamilies("")
                            onActiveFocusChanged: if (activeFocus) drawer.showInChipArea(this)
                            onClicked: Navigation.showVariable("", text)
                        }
                        Repeater {
                            model: Vocabularies.commonAxes
                            delegate: AxisChip {}
                        }
                        // The other axes, shown on request; the one last chosen stays in sight.
                        SheetChip {
                            objectName: "drawerMoreAxesChip"
                            ringColour: AppTheme.onColourColor
                            text: drawer.moreAxesShown ? "Fewer axes" : "More axes"
                            textSize: AppTheme.scriptChipTextSize
                            color: AppTheme.drawerLineColor
                            textColor: AppTheme.onColourColor
                            Accessible.description: AccessibleNames.moreAxes(drawer.moreAxesShown)
                            onActiveFocusChanged: if (activeFocus) drawer.showInChipArea(this)
                            onClicked: drawer.moreAxesShown = !drawer.moreAxesShown
                        }
                        Repeater {
                            model: Vocabularies.moreAxes
                            delegate: AxisChip {
                                visible: drawer.moreAxesShown || modelData === drawer.chosenAxis
                            }
                        }
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: AppTheme.drawerLineColor
                    }

                    // Below the chips, so that the drawer looks as it always did until one scrolls
                    // there; the keyboard brings it into view.
                    LanguagesEntry {
                        x: -8
                        width: parent.width + 16
                        onActiveFocusChanged: if (activeFocus) drawer.showInChipArea(this)
                    }

                    FeatureFilterEntry {
                        id: featureFilterEntry
                        x: -8
                        width: parent.width + 16
                        families: drawer.families
                        onClicked: featureFilterChoice.open()
                        onActiveFocusChanged: {
                            if (activeFocus)
                                chipArea.contentY = Math.max(0, chipArea.contentHeight - chipArea.height)
                        }
                    }

                    ShortlistsEntry {
                        x: -8
                        width: parent.width + 16
                        onOpening: drawer.close()
                        onActiveFocusChanged: {
                            if (activeFocus)
                                chipArea.contentY = Math.max(0, chipArea.contentHeight - chipArea.height)
                        }
                    }
                }
            }

            Column {
                id: entries
                width: parent.width
                topPadding: 8

                DrawerButton {
                    id: sortOrderEntry
                    objectName: "sortOrderEntry"
                    width: parent.width
                    iconName: "sort"
                    text: "Sort: " + BrowsingChoices.sortOrderLabel
                    onClicked: sortOrderChoice.open()
                }
                DrawerButton {
                    id: onlyDrawableRow
                    objectName: "onlyDrawableRow"
                    width: parent.width
                    iconName: "translate"
                    text: "Only families that can draw my text"
                    textSize: AppTheme.drawerSmallTextSize
                    trailingSpace: onlyDrawableSwitch.width
                    onClicked: BrowsingChoices.onlyDrawable = !BrowsingChoices.onlyDrawable

                    AppSwitch {
                        id: onlyDrawableSwitch
                        objectName: "onlyDrawableSwitch"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        checked: BrowsingChoices.onlyDrawable
                        checkedColour: AppTheme.lightBlue
                        Accessible.name: onlyDrawableRow.text
                        Accessible.onToggleAction: {
                            toggle()
                            toggled()
                        }
                        onToggled: {
                            BrowsingChoices.onlyDrawable = checked
                            checked = Qt.binding(() => BrowsingChoices.onlyDrawable)
                        }
                    }
                }
                DrawerButton {
                    objectName: "favoritesEntry"
                    width: parent.width
                    iconName: "favorite"
                    text: "Favorites"
                    onClicked: {
                        drawer.close()
                        Navigation.showFavorites()
                    }
                }
                DrawerButton {
                    objectName: "installedEntry"
                    width: parent.width
                    iconName: "installed"
                    text: "Installed Families"
                    onClicked: {
                        drawer.close()
                        Navigation.showInstalledFamilies()
                    }
                }
                DrawerButton {
                    objectName: "settingsEntry"
                    width: parent.width
                    iconName: "settings"
                    text: "Settings"
                    onClicked: {
                        drawer.close()
                        Navigation.showSettings()
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: AppTheme.alpha(AppTheme.onColourColor, 50 / 255)
                }
                Item { width: 1; height: 8 }
                DrawerButton {
                    id: darkModeRow
                    objectName: "darkModeRow"
                    width: parent.width
                    iconName: "brightness"
                    text: "Dark Mode"
                    onClicked: drawer.switchTheme()

                    AppSwitch {
                        objectName: "darkModeSwitch"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        checked: ThemeSwitcher.dark
                        checkedColour: AppTheme.lightBlue
                        Accessible.name: darkModeRow.text
                        Accessible.onToggleAction: {
                            toggle()
                            toggled()
                        }
                        onToggled: {
                            drawer.switchTheme()
                            // Shows the theme from now on, whoever changes it.
                            checked = Qt.binding(() => ThemeSwitcher.dark)
                        }
                    }
                }
            }
        }
    }
}
