// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Letterwell

// One row of the detail screen's list, as its state describes it (see DetailPageState): a section
// header, a style row, the gap with its divider before the pairings, or a pairing row.
Loader {
    id: row

    required property var modelData
    property fontInfo info
    property real headerSize
    signal menuRequested()

    readonly property string kind: modelData.kind
    readonly property string text: modelData.text
    // Whether the row is on screen or within half a screenful of it: only such rows follow the
    // detail bar at once; the others catch up as they come near (every row of the list is made).
    readonly property bool live: {
        const view = ListView.view
        if (!view)
            return true
        return y + height >= view.contentY - view.height / 2 && y <= view.contentY + 1.5 * view.height
    }

    sourceComponent: kind === "header" ? headerRow
                   : kind === "style" ? styleRow
                   : kind === "pairing" ? pairingRow
                   : dividerRow

    // The rows read this delegate from inside their components (scopes of their own, which the
    // linter cannot follow).
    // qmllint disable unqualified
    Component {
        id: headerRow
        DetailHeader {
            objectName: "detailHeader"
            text: row.text
            live: row.live
            size: row.headerSize
        }
    }

    Component {
        id: styleRow
        VariantCell {
            info: row.info
            variant: row.text
            live: row.live
            onMenuRequested: row.menuRequested()
        }
    }

    Component {
        id: pairingRow
        PairingCell {
            info: row.info
            pairingFamily: row.text
            live: row.live
            onMenuRequested: row.menuRequested()
        }
    }
    // qmllint enable unqualified

    Component {
        id: dividerRow
        Item {
            objectName: "pairingsDivider"
            implicitHeight: AppTheme.detailSectionGap + 1
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppTheme.listSeparatorColor
            }
        }
    }
}
