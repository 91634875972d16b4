// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick

// Lays its children out in lines, as many to a line as fit: `spacing` between the chips of a
// line and `lineSpacing` between lines, and no gap after the last chip of a line or the last line.
Item {
    id: wrap

    property real spacing: 5
    property real lineSpacing: 12

    function layout() {
        let x = 0
        let y = 0
        let lineHeight = 0
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible || child.width <= 0)
                continue
            if (x > 0 && x + child.width > width) {
                x = 0
                y += lineHeight + lineSpacing
                lineHeight = 0
            }
            child.x = x
            child.y = y
            x += child.width + spacing
            lineHeight = Math.max(lineHeight, child.height)
        }
        implicitHeight = y + lineHeight
    }

    // The size and visibility of every child: the chips are laid out again whenever one comes,
    // goes, or changes.
    readonly property var childSizes: {
        const sizes = []
        for (let i = 0; i < children.length; ++i)
            sizes.push([children[i].width, children[i].height, children[i].visible])
        return sizes
    }

    onWidthChanged: layout()
    onChildSizesChanged: layout()
}
