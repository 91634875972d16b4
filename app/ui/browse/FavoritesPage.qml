// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The user's favourite families, in the order they were made favourites, with the same cards and
// bottom bar as the home screen. The list is the one of the moment the screen opened: a heart
// pressed here leaves its card in place until the screen is opened again.
AppPage {
    id: page
    objectName: "favoritesPage"

    keyboardItem: list

    FavoritesPageState {
        id: pageState
        favorites: Favorites
        catalogue: Catalogue
    }

    header: AppBar {
        title: "Favorites"
        leading: BackButton {}
    }

    FamilyList {
        id: list
        anchors.fill: parent
        families: pageState.favoriteFonts
    }

    footer: BottomPropertiesBar {
        width: page.width
    }
}
