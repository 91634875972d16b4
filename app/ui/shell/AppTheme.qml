// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick
import Letterwell

// Every colour, text size and control size the screens draw with. The roles that differ between
// the light and the dark theme come from the theme on screen, which follows the theme switcher
// (the frame cross-fades each change, see ThemeCrossfade).
QtObject {
    id: appTheme

    // The theme on screen: the switcher's theme at start, then set by the frame's cross-fade
    // after each change.
    property theme current
    Component.onCompleted: current = ThemeSwitcher.theme
    readonly property bool dark: current.dark
    readonly property int animationDuration: 200

    // A colour (a colour value or a name such as "black" or "#9E9E9E") at an opacity between 0
    // and 1.
    function alpha(colour, opacity) {
        const value = Qt.lighter(colour, 1)
        return Qt.rgba(value.r, value.g, value.b, opacity)
    }

    // Roles of the theme.
    readonly property color primaryColor: current.primaryColor
    readonly property color accentColor: current.accentColor
    readonly property color backgroundColor: current.backgroundColor
    readonly property color appBarColor: current.appBarColor
    readonly property color appBarForegroundColor: current.appBarForegroundColor
    readonly property color bottomBarColor: current.bottomBarColor
    readonly property color valueTextColor: current.valueTextColor
    readonly property color bodyTextColor: current.bodyTextColor
    readonly property color largeBodyTextColor: current.largeBodyTextColor
    readonly property color sliderActiveColor: current.sliderActiveColor
    readonly property color sliderInactiveColor: current.sliderInactiveColor
    readonly property color switchThumbColor: current.switchThumbColor
    readonly property color switchTrackColor: current.switchTrackColor
    readonly property int titleTextSize: current.titleTextSize
    readonly property int bodyTextSize: current.bodyTextSize
    readonly property int largeBodyTextSize: current.largeBodyTextSize

    // Colours of the program's own elements.
    readonly property color blue: "#2196F3"
    readonly property color chipBlue: "#1E88E5"        // category chips and the base tag
    readonly property color lightBlue: "#42A5F5"       // the comparison text; switches and boxes when on
    readonly property color onColourColor: "white"     // texts and icons on blue and on the drawer
    readonly property color favoriteColor: "red"
    readonly property color scriptChipColor: dark ? "#616161" : "#90CAF9"
    readonly property color scriptChipTextColor: dark ? "white" : "black"
    readonly property color linkColor: blue
    // The words of a popup's actions: a blue that reads as text on the popup in either theme.
    readonly property color popupActionColor: dark ? "#90CAF9" : "#1565C0"
    // A popup's secondary texts: dimmer than its body text, still as readable as text must be (a
    // contrast of 4.5 or more) on the popup's background in either theme.
    readonly property color popupCaptionColor: alpha(bodyTextColor, 150 / 255)
    readonly property color captionColor: alpha(bodyTextColor, 0.4)
    readonly property color faintIconColor: alpha(largeBodyTextColor, 50 / 255)
    readonly property color listSeparatorColor: alpha(bodyTextColor, 0.12)
    readonly property color cardLineColor: alpha("#9E9E9E", 50 / 255)
    readonly property color barLineColor: "grey"
    readonly property color menuSeparatorColor: alpha(bodyTextColor, 30 / 255)
    readonly property color pressedOverlayColor: alpha(bodyTextColor, 0.08)
    readonly property color scrimColor: alpha("black", 0.32)
    // The screen behind a menu or a choice, in both themes as the light theme's popups have it.
    readonly property color popupDimColor: "#99303030"
    readonly property int popupDimDuration: 150
    readonly property color messageBarColor: "#323232"
    readonly property color drawerLineColor: alpha(dark ? "white" : "black", 0.12)
    // The detail screen: the key of a style row, the swap button while a pairing is swapped, and
    // the captions of the detail bar while their value sits on its default (else captionColor).
    readonly property color styleCaptionColor: alpha(bodyTextColor, 0.5)
    readonly property color swappedIconColor: alpha(largeBodyTextColor, 200 / 255)
    readonly property color activeCaptionColor: dark ? "white" : "black"
    // A caption of the detail bar: the active colour while its value sits on its default.
    function captionColorFor(onDefault) {
        return onDefault ? activeCaptionColor : captionColor
    }
    // Text fields keep a light fill and black text in both themes.
    readonly property color fieldColor: "#EEEEEE"
    readonly property color fieldOutlineColor: "#E0E0E0"
    readonly property color fieldTextColor: "black"
    readonly property color fieldIconColor: "grey"
    readonly property color editorFieldColor: "#F5F5F5"
    readonly property int editorFieldPadding: 12
    readonly property color focusedOutlineColor: "#64B5F6"
    // The keyboard's mark on controls the style draws none for: the light theme's accent blue, and
    // a lighter blue that stands out on the dark theme's greys.
    readonly property color focusRingColor: dark ? "#90CAF9" : "#1E88E5"
    // Icons drawn without a colour of their own (Material's default icon colours).
    readonly property color iconColor: dark ? "white" : alpha("black", 0.87)
    // The settings screen: the platforms an app is made with Flutter for, the other apps' rows,
    // and the legend under them.
    readonly property color flutterColor: "#41D0FD"
    readonly property color appRowColor: "#322196F3"
    readonly property color appRowSurfaceColor: Qt.tint(backgroundColor, appRowColor)
    readonly property color legendTextColor: alpha(bodyTextColor, 150 / 255)

    // Text sizes.
    readonly property int captionTextSize: 12
    readonly property int tagTextSize: 10
    readonly property int scriptChipTextSize: 11
    readonly property int appBarTitleSize: 20
    readonly property int searchTextSize: 16
    readonly property int familyNameSize: 20
    readonly property int drawerTextSize: 20
    readonly property int drawerSmallTextSize: 16   // drawer entries of a longer text
    readonly property int editorHeaderSize: 30
    readonly property int imageFailureTextSize: 10
    readonly property int glyphPairSize: 14
    readonly property int smallValueTextSize: 12

    // Control sizes.
    readonly property int appBarHeight: 56
    readonly property int appBarButtonSize: 56
    readonly property int iconButtonSize: 36
    readonly property int iconSize: 24
    readonly property int smallIconSize: 20
    readonly property int stateIconSize: 14
    readonly property int bannerHeight: 30
    readonly property int searchFieldHeight: 35
    readonly property int baseTagHeight: 16
    readonly property int chipHeight: 32
    readonly property int barRowHeight: 48
    readonly property int valueCellWidth: 35
    readonly property int menuSeparatorHeight: 3
    // A menu that opens where it was asked for (on a wide window): its width, and its least
    // distance from the window's edges and from the pointer's corner of a card.
    readonly property int menuWidth: 280
    readonly property int menuMargin: 8
    // The program's own folder chooser: at most this size, less the menus' margin on a smaller
    // window.
    readonly property int folderChooserWidth: 560
    readonly property int folderChooserHeight: 720
    readonly property int drawerWidth: 304
    // On a wide window, the information sheet, the settings, the editor and the bottom bars'
    // controls keep to this width, centred: lines of text and sliders a reader can follow.
    readonly property int readableWidth: 640
    // The choice of languages: at most this large, in the middle of the window.
    readonly property int languageChoiceWidth: 420
    readonly property int languageChoiceHeight: 640
    readonly property int languageRowHeight: 52
    // A shortlist's comparison stands its columns side by side while two fit at least this wide,
    // each with this room round its content.
    readonly property int shortlistColumnWidth: 300
    readonly property int shortlistColumnPadding: 12
    // A family list takes as many columns as fit cards this wide: one at the designed width of
    // 480, two from 800, three from 1200.
    readonly property int minimumCardWidth: 400
    readonly property int settingsRowHeight: 44
    readonly property int settingsSwitchRowHeight: 48
    readonly property int settingsGap: 20
    readonly property int settingsRowPadding: 16
    // The end of a settings row, where a switch or a chevron brings its own space.
    readonly property int settingsRowEndPadding: 10
    readonly property int settingsRowSpacing: 8
    readonly property int settingsHeaderPadding: 8
    readonly property int appRowHeight: 60
    // The About screen: the program's icon and name above its version, and the inset of its texts.
    readonly property int aboutIconSize: 96
    readonly property int aboutNameSize: 28
    readonly property int aboutTextInset: 16
    readonly property int appIconSize: 44
    readonly property int appIconRadius: 8
    readonly property int appRowGap: 10
    readonly property int platformIconSize: 18
    readonly property int platformIconSpacing: 4
    readonly property int spinnerSize: 20
    // The copy confirmation: its distance from the window's edges and its inner space.
    readonly property int messageBarMargin: 8
    readonly property int messageBarPadding: 14
    // The information sheet: the inset of its previews, chips and facts from the panel's sides.
    readonly property int sheetInset: 10
    // The detail screen: the margins of its rows and headers, the gap before the pairings, the
    // pairing row's label line and buttons, and the bar's gaps, icons and italic boxes.
    readonly property int detailRowMargin: 20
    readonly property int detailHeaderVerticalMargin: 10
    readonly property int detailSectionGap: 30
    readonly property int featureSampleSize: 20      // the before-and-after samples of a feature
    readonly property int pairingLabelMinHeight: 44
    readonly property int pairingButtonsWidth: 80
    readonly property int swapIconSize: 25
    readonly property int barGap: 20
    readonly property int barEndGap: 15
    readonly property int barIconSize: 18
    readonly property int italicBoxWidth: 75
    // The bar's axes: the cell that names an axis over its value, the space a cell that a long name
    // makes taller keeps above and below it (room for the keyboard's ring), the space above their
    // heading, and the mark of an axis's default under its slider's track.
    readonly property int axisCellWidth: 80
    readonly property int axisRowPadding: 8
    // How far the keyboard's ring reaches beyond a control of the bar: a control brought into view
    // shows its ring too.
    readonly property int barRingRoom: 6
    readonly property int axesHeadingPadding: 6
    readonly property int axisDefaultMarkGap: 4
    readonly property int axisDefaultMarkWidth: 2
    readonly property int axisDefaultMarkHeight: 6
    readonly property int focusRingWidth: 2
    // A display margin beyond the height of any detail screen's rows (a list with it makes all
    // of its rows).
    readonly property int everyRowMargin: 1000000
    readonly property int focusRingRadius: 4
    // How far the keyboard's ring around a chip stands out of it.
    readonly property int chipRingRoom: focusRingWidth + 1
    // The space between a slider's handle and its ring.
    readonly property int sliderRingGap: 5
}
