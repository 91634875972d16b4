// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The drawer's entry to the OpenType feature the families must have: "Has feature: Any feature",
// or "Has feature: Tabular figures" over the count of the families listed, which says how many of
// them have no file loaded yet to tell ("124 families, 1,700 not checked yet"). A click asks for
// the choice (FeatureFilterChoice), which the drawer shows over itself.
DrawerButton {
    id: entry
    objectName: "featureFilterEntry"

    // The list the drawer's screen shows.
    property FamilyFilterModel families

    iconName: "features"
    text: "Has feature: " + BrowsingChoices.featureFilterLabel
    textSize: AppTheme.drawerSmallTextSize

    // The count under the entry's text, while a feature is chosen.
    PlainText {
        objectName: "featureFilterCount"
        visible: text.length > 0
        anchors { left: parent.left; leftMargin: entry.leftPadding + AppTheme.iconSize + 5; bottom: parent.bottom
                  bottomMargin: 2 }
        text: entry.families ? entry.families.featureCount : ""
        color: AppTheme.onColourColor
        opacity: 0.8
        font.pixelSize: AppTheme.captionTextSize
    }
    bottomPadding: topPadding + (entry.families && entry.families.featureCount.length > 0 ? AppTheme.captionTextSize : 0)
}
