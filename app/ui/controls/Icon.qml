// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// An icon by meaning, drawn from the Material Icons font, or from the community set ("Material
// Design Icons") for the marks the standard set lacks.
PlainText {
    id: icon

    property string name
    property real size: AppTheme.iconSize

    readonly property var glyphs: ({
        "favorite": "\ue87d",
        "copy": "\ue14d",
        "search": "\ue8b6",
        "close": "\ue5cd",
        "compare": "\ue3b9",
        "download": "\ue2c4",
        "menu": "\ue5d2",
        "back": "\ue5c4",
        "clipboardCheck": "\ue862",
        "settings": "\ue8b8",
        "brightness": "\ue3ab",
        "openDetail": "\ueaaa",
        "home": "\ue88a",
        "swap": "\ue8d4",
        "cloudDownload": "\ue2c0",
        "cloudOff": "\ue2c1",
        "installed": "\ue86c",
        "install": "\ueb71",
        "remove": "\ue872",
        "folderOpen": "\ue2c8",
        "folder": "\ue2c7",
        "folderUp": "\ue5d8",
        "sort": "\ue164",
        "translate": "\ue8e2",
        "language": "\ue894",
        // A shortlist: columns side by side ("view_column"); adding to one ("playlist_add"); a
        // list's menu ("more_vert"); moving a column or list ("chevron_left", "expand_less", …).
        "shortlist": "\ue8ec",
        "addToShortlist": "\ue03b",
        "more": "\ue5d4",
        "moveLeft": "\ue5cb",
        "moveRight": "\ue5cc",
        "moveUp": "\ue5ce",
        "moveDown": "\ue5cf",
        // Letters of two sizes ("text_fields"): what a family's font can do beyond its letters.
        "features": "\ue262",
        // Lines of text ("subject"): a sample made the example text.
        "useSample": "\ue8d2",
        // A vertical double-headed arrow between two bars ("height"); turned a quarter for the
        // horizontal one, which the font does not have.
        "expandVertical": "\uea16",
        "expandHorizontal": "\uea16"
    })
    readonly property var communityGlyphs: ({
        "android": "\uf032",
        "apple": "\uf035",
        "chevronRight": "\uf142",
        "swapHorizontal": "\uf4e1",
        // Small filled triangles ("menu-up", "menu-down").
        "triangleUp": "\uf360",
        "triangleDown": "\uf35d"
    })
    readonly property bool community: communityGlyphs[name] !== undefined

    text: (community ? communityGlyphs[name] : glyphs[name]) || ""
    font.family: community ? "Material Design Icons" : "Material Icons"
    font.pixelSize: size
    rotation: name === "expandHorizontal" ? 90 : 0
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
