// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell
import QtQuick.Controls

// A family's information sheet, rising from the bottom of its screen: the name in the family
// itself, previews of its most telling styles, chips for its category and scripts, its
// designers, licence and web page, and buttons to mark it as a favourite or open its details;
// then the family's files: "Download family…" and "Install for this user" (or, with a mark that
// the family is installed, "Remove"), and once the user has a shortlist "Add to shortlist…".
// Below them, for a family whose copied code would not work as it stands, a note saying so. With
// languages chosen, a line of each in the family follows the chips.
// The sheet is as tall as its content (up to nearly the whole screen). A tap outside it, or
// Escape, closes it. While open it holds the keyboard (Tab goes round its controls); closed, it
// gives the keyboard back to what had it before.
FocusScope {
    id: sheet
    objectName: "fontBottomSheet"

    property fontInfo info
    // The screen the sheet is open on.
    property AppPage page
    readonly property bool isFavorite: favoriteMark.contains
    // Re-read whenever a family's files are written or removed.
    readonly property bool isInstalled: FamilyFiles.installedChanges >= 0 && FamilyFiles.isInstalled(info.name)
    readonly property bool filesBusy: FamilyFiles.busyFamilies.length >= 0 && FamilyFiles.isBusy(info.name)
    // A file of the family was drawn just before two crashes and is not drawn until asked for.
    readonly property bool fileSetAside: WebFonts.setAsideChanges >= 0 && WebFonts.isSetAside(info.name)
    // The size and text of the moment the sheet opened: read once, when it is made (see
    // Component.onCompleted), and kept while the sheet is open.
    property real previewSize: FontProperties.fontSize
    property string exampleText: FontProperties.exampleTextPreview
    property bool closing: false
    // What had the keyboard when the sheet opened, and whether it showed the keyboard's mark.
    property Item focusBefore: null
    property bool focusMarkedBefore: false

    FavoriteMark {
        id: favoriteMark
        favorites: Favorites
        method: sheet.info.method
    }

    // Slides the sheet away, then gives the keyboard back to what had it before.
    function close() {
        if (closing)
            return
        closing = true
        destroyTimer.start()
        if (page && page.overlay === sheet)
            page.overlay = null
        Navigation.giveFocusBack(focusBefore, focusMarkedBefore)
    }

    anchors.fill: parent
    z: 100
    // Keeps the keyboard from the screen beneath while open; Escape reaches the frame's handler.
    // Enter or Space opens the family's detail screen (a focused button of the sheet takes its own
    // keys first).
    focus: true
    // Named, the sheet is announced when it opens and takes the keyboard.
    Accessible.role: Accessible.Dialog
    Accessible.name: AccessibleNames.familySheet(info.name)
    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        Navigation.showDetail(sheet.info)
        event.accepted = true
    }
    Component.onCompleted: {
        // Plain values from now on: these assignments end the bindings above.
        previewSize = FontProperties.fontSize
        exampleText = FontProperties.exampleTextPreview
        focusBefore = Navigation.focusedItem()
        focusMarkedBefore = Navigation.showsFocusMark(focusBefore)
        forceActiveFocus()
    }

    Timer {
        id: destroyTimer
        interval: AppTheme.animationDuration
        onTriggered: sheet.destroy()
    }

    // The dimmed screen behind the sheet; a tap on it closes the sheet.
    Rectangle {
        objectName: "sheetScrim"
        anchors.fill: parent
        color: AppTheme.scrimColor
        opacity: sheet.closing ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: AppTheme.animationDuration } }
        // A tap closes the sheet; neither the wheel nor the pointer's hover reaches
        // anything behind it.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: sheet.close()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: box
        width: Math.min(parent.width, AppTheme.readableWidth)
        x: (parent.width - width) / 2
        height: Math.min(upper.height + facts.height + fileActions.height + 45 + (packageNote.text !== "" ? packageNote.height : 0)
                         + (axesLine.visible ? axesLine.height : 0),
                         sheet.height * 0.95)
        y: sheet.height
        Component.onCompleted: y = Qt.binding(() => sheet.closing ? sheet.height
                                                                   : sheet.height - height + dragDown.offset)
        Behavior on y {
            enabled: !dragDown.active
            NumberAnimation { duration: AppTheme.animationDuration; easing.type: Easing.OutCubic }
        }

        // Swallows taps and the pointer's hover on the sheet's own background, and the wheel once its
        // content is at an end.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }

        // Dragging the sheet down far enough closes it; a shorter drag lets it spring back.
        DragHandler {
            id: dragDown
            readonly property real offset: active ? Math.max(0, translation.y) : 0
            target: null
            xAxis.enabled: false
            onActiveChanged: {
                if (!active && translation.y > 80)
                    sheet.close()
            }
        }

        PanelShadow { anchors.fill: panel }

        Pane {
            id: panel
            objectName: "sheetPanel"
            anchors.fill: parent
            anchors.margins: 8
            padding: 0
            background: Rectangle { color: AppTheme.backgroundColor; radius: 2 }

            Flickable {
                anchors.fill: parent
                contentHeight: content.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: content
                    width: parent.width

                    Column {
                        id: upper
                        width: parent.width

                        Item {
                            width: parent.width
                            height: upperTapArea.height

                            MouseArea {
                                objectName: "sheetUpperArea"
                                anchors.fill: parent
                                onClicked: Navigation.showDetail(sheet.info)
                            }

                            Column {
                                id: upperTapArea
                                width: parent.width

                                Item {
                                    width: parent.width
                                    height: 50

                                    // The buttons' icons sit 10 units from the edges; the
                                    // buttons reach 8 units beyond their icons.
                                    IconButton {
                                        objectName: "sheetFavoriteButton"
                                        x: 10 - 8
                                        y: 10 - 8
                                        width: AppTheme.iconButtonSize
                                        height: AppTheme.iconButtonSize
                                        contentItem: FavoriteIcon { isFavorite: sheet.isFavorite }
                                        Accessible.name: AccessibleNames.favoriteButton(sheet.info.name, sheet.isFavorite)
                                        onClicked: {
                                            Announcements.announce(AccessibleNames.favoriteChanged(sheet.info.name, !sheet.isFavorite))
                                            Favorites.toggle(sheet.info.method)
                                        }
                                    }

                                    WebFont {
                                        id: nameFace
                                        family: sheet.info.name
                                        pixelSize: AppTheme.familyNameSize
                                    }
                                    PlainText {
                                        objectName: "sheetFamilyName"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        y: 22 - height / 2
                                        text: sheet.info.name
                                        font: nameFace.font
                                        color: AppTheme.bodyTextColor
                                        Accessible.role: Accessible.Heading
                                        Accessible.name: text
                                    }

                                    IconButton {
                                        objectName: "sheetOpenButton"
                                        x: parent.width - width - 10 + 8
                                        y: 10 - 8
                                        width: AppTheme.iconButtonSize
                                        height: AppTheme.iconButtonSize
                                        contentItem: Icon {
                                            name: "openDetail"
                                            size: AppTheme.smallIconSize
                                            color: AppTheme.bodyTextColor
                                        }
                                        Accessible.name: AccessibleNames.openDetail(sheet.info.name)
                                        onClicked: Navigation.showDetail(sheet.info)
                                    }
                                }

                                Item { width: 1; height: 10 }

                                Repeater {
                                    model: sheet.info.bestVariants
                                    delegate: StylePreview {
                                        required property string modelData
                                        x: AppTheme.sheetInset
                                        width: upperTapArea.width - 2 * AppTheme.sheetInset
                                        family: sheet.info.name
                                        styleKey: modelData
                                        size: sheet.previewSize
                                        text: sheet.exampleText
                                    }
                                }

                                FeatureSummary {
                                    x: AppTheme.sheetInset
                                    width: upperTapArea.width - 2 * AppTheme.sheetInset
                                    topPadding: 5
                                    family: sheet.info.name
                                }

                                Item { width: 1; height: 10 }
                            }
                        }

                        CardInternalLine {}

                        FamilyChips {
                            width: parent.width
                            info: sheet.info
                        }

                        // For each chosen language, a line of it in the family.
                        CardInternalLine { visible: languageLines.visible }
                        LanguageLines {
                            id: languageLines
                            width: parent.width
                            info: sheet.info
                            size: sheet.previewSize
                        }
                    }

                    CardInternalLine {}
                    Item { width: 1; height: 8 }

                    FamilyFacts {
                        id: facts
                        width: parent.width
                        info: sheet.info
                    }

                    // A variable family's axes with their ranges.
                    PlainText {
                        id: axesLine
                        objectName: "sheetAxesLine"
                        visible: sheet.info.variable
                        x: 10
                        width: parent.width - 20
                        bottomPadding: 8
                        text: "Axes: " + sheet.info.axesLine
                        color: AppTheme.bodyTextColor
                        font.pixelSize: AppTheme.captionTextSize
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }

                    Column {
                        objectName: "sheetSetAsideNote"
                        visible: sheet.fileSetAside
                        x: AppTheme.sheetInset
                        width: parent.width - 2 * AppTheme.sheetInset
                        spacing: 4
                        PlainText {
                            objectName: "sheetSetAsideText"
                            width: parent.width
                            text: WebFonts.setAsideReason
                            color: AppTheme.styleCaptionColor
                            font.pixelSize: AppTheme.captionTextSize
                            wrapMode: Text.Wrap
                        }
                        TextAction {
                            objectName: "sheetTryAgainButton"
                            colour: AppTheme.linkColor
                            text: "Try again"
                            onClicked: WebFonts.tryAgain(sheet.info.name)
                        }
                    }

                    Flow {
                        id: fileActions
                        objectName: "sheetFileActions"
                        x: AppTheme.sheetInset
                        width: parent.width - 2 * AppTheme.sheetInset
                        spacing: 8

                        Row {
                            objectName: "sheetInstalledMark"
                            visible: sheet.isInstalled
                            height: downloadButton.height
                            spacing: 4
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "installed"
                                size: AppTheme.smallIconSize
                                color: AppTheme.styleCaptionColor
                            }
                            PlainText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Installed"
                                color: AppTheme.styleCaptionColor
                                font.pixelSize: AppTheme.bodyTextSize
                            }
                        }
                        TextAction {
                            id: downloadButton
                            objectName: "sheetDownloadButton"
                            colour: AppTheme.linkColor
                            enabled: !sheet.filesBusy
                            text: "Download family…"
                            onClicked: Navigation.familyFiles.download(sheet.info)
                        }
                        TextAction {
                            objectName: "sheetInstallButton"
                            colour: AppTheme.linkColor
                            enabled: !sheet.filesBusy
                            text: sheet.isInstalled ? "Remove" : "Install for this user"
                            Accessible.name: sheet.isInstalled ? "Remove " + sheet.info.name + " from this user's fonts" : text
                            onClicked: sheet.isInstalled ? Navigation.familyFiles.remove(sheet.info)
                                                         : Navigation.familyFiles.install(sheet.info)
                        }
                        TextAction {
                            objectName: "sheetShortlistButton"
                            // Once there is a shortlist: until then the sheet stays as it was (a
                            // card's menu makes the first).
                            visible: Shortlists.count > 0
                            colour: AppTheme.linkColor
                            text: "Add to shortlist…"
                            onClicked: Navigation.addToShortlist(sheet.info.name)
                        }
                    }

                    // A quiet word on a family whose copied code would not work as it stands.
                    PlainText {
                        id: packageNote
                        objectName: "packageNote"
                        visible: text !== ""
                        x: 10
                        width: parent.width - 20
                        text: Snippets.copyNote(sheet.info, Snippets.codeFor)
                        color: AppTheme.styleCaptionColor
                        font.pixelSize: AppTheme.captionTextSize
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
