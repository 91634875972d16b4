// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// One row of a family list laid out as a grid: the cards of a few families side by side, each
// column equally wide, the row as tall as its tallest card. Rows after the first draw the list's
// separator over each card, and columns are parted by a line of the same kind. With one column
// the row is exactly the one card.
Item {
    id: row

    // The row's families (fontInfo values) and the place of the first in the whole list.
    required property var rowFamilies
    required property int firstFamily
    required property int index
    property int columns: 1
    // Whether the cards follow the preview size (see FontCell.live).
    property bool live: true

    // Gives the keyboard to the card in `column`, if the row has one.
    function focusCard(column) {
        const card = cards.itemAt(column)
        if (card)
            card.forceActiveFocus(Qt.TabFocusReason)
    }

    // The column of the card that has the keyboard, or -1.
    function focusedColumn() {
        for (let column = 0; column < cards.count; ++column) {
            const card = cards.itemAt(column)
            if (card && card.activeFocus)
                return column
        }
        return -1
    }

    // An arrow key on a focused card: which family, relative to it, takes the keyboard.
    signal moveFocus(int from, int by)
    // A card of the row showed another family, and let go of the keyboard it held for the old one.
    signal keyboardLost()

    implicitHeight: {
        let tallest = 0
        for (let column = 0; column < cards.count; ++column) {
            const card = cards.itemAt(column)
            if (card)
                tallest = Math.max(tallest, card.implicitHeight)
        }
        return tallest
    }

    Keys.onPressed: event => {
        const column = focusedColumn()
        if (column < 0)
            return
        const by = event.key === Qt.Key_Left ? -1
                 : event.key === Qt.Key_Right ? 1
                 : event.key === Qt.Key_Up ? -row.columns
                 : event.key === Qt.Key_Down ? row.columns : 0
        if (by === 0)
            return
        row.moveFocus(row.firstFamily + column, by)
        event.accepted = true
    }

    Repeater {
        id: cards
        model: row.rowFamilies.length

        FontCell {
            id: card
            required property int index
            // Whole pixels, so that texts and lines stay sharp whatever the width.
            x: Math.round(index * row.width / row.columns)
            width: Math.round((index + 1) * row.width / row.columns) - x
            height: row.height
            // A row that loses families tells its new families before its cards go.
            Binding on info {
                when: card.index < row.rowFamilies.length
                value: row.rowFamilies[card.index]
            }
            showSeparator: row.index > 0
            live: row.live
            onKeyboardLost: row.keyboardLost()
        }
    }

    Repeater {
        model: row.columns - 1

        Rectangle {
            required property int index
            x: Math.round((index + 1) * row.width / row.columns)
            y: 8
            width: 1
            height: Math.max(0, row.height - 16)
            color: AppTheme.listSeparatorColor
        }
    }
}
