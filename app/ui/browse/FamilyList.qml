// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A list of family cards, one per row of the model (rows carry a `fontInfo`), separated by thin
// lines. It creates cards only for the rows on screen and just beyond, and moves with the wheel
// and the keyboard (see PagedListView).
PagedListView {
    id: list
    objectName: "fontList"

    // Whether the cards follow the preview size (see FontCell.live).
    property bool live: true

    Accessible.role: Accessible.List
    Accessible.name: AccessibleNames.families

    cacheBuffer: 400
    reuseItems: true
    delegate: FontCell {
        required property fontInfo fontInfo
        required property int index
        info: fontInfo
        showSeparator: index > 0
        width: ListView.view.width
        live: list.live
    }
}
