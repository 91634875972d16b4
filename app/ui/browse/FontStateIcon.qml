// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// Tells, discreetly, that a family's own font is not drawn yet: a small cloud while its file is on
// its way (only after a moment, so that quick loads and a fast scroll show nothing), a crossed-out
// cloud when it could not be had. The tooltip says why. The preview meanwhile shows the fallback
// family, and fills in by itself when the file arrives.
Icon {
    id: icon
    objectName: "fontStateIcon"

    property WebFont face
    // "loading", "unavailable" or "" when nothing is to be said, and why in a sentence.
    readonly property string fontState: face ? face.shownState : ""
    readonly property string explanation: face ? face.shownStateSentence : ""

    visible: fontState !== ""
    name: fontState === "unavailable" ? "cloudOff" : "cloudDownload"
    size: AppTheme.stateIconSize
    color: AppTheme.captionColor

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && visible
    ToolTip.text: explanation
    ToolTip.delay: 300
}
