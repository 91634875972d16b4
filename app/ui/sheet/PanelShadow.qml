// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick

// The shadow under a raised panel with corners of radius 2: anchor it to fill the panel and put it
// before the panel. The image is the Material style's shadow for elevation 4, taken from the
// style's own drawing, so it looks the same. Unlike the style's shadow, which is a shader effect
// on an offscreen layer, it is drawn by every Qt Quick renderer (the software one included) and
// costs no layer while the panel moves.
BorderImage {
    // The image is 124 pixels square: the shadow reaches 12 pixels beyond the panel's edges, and
    // its corners take 24 pixels of each side.
    anchors.margins: -12
    border { left: 24; right: 24; top: 24; bottom: 24 }
    source: "images/panel-shadow.png"
}
