// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// One style of a family in the information sheet: the style key as a caption and the example
// text drawn in that style on one line as wide as the sheet, cut off at the edge.
Column {
    id: preview

    property string family
    property string styleKey
    property real size: 20
    property string text

    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: AccessibleNames.styleName(styleKey)

    PlainText {
        objectName: "styleCaption"
        width: parent.width
        topPadding: 5
        horizontalAlignment: Text.AlignHCenter
        text: preview.styleKey
        color: AppTheme.alpha(AppTheme.bodyTextColor, 0.5)
        font.pixelSize: AppTheme.captionTextSize
    }

    WebFont {
        id: face
        family: preview.family
        weight: StyleKeys.weight(preview.styleKey)
        italic: StyleKeys.isItalic(preview.styleKey)
        pixelSize: preview.size
        lineHeightFactor: (preview.size + 10) / preview.size
    }

    PlainText {
        objectName: "stylePreviewText"
        width: parent.width
        text: preview.text
        font: face.font
        lineHeight: face.lineHeight
        color: AppTheme.bodyTextColor
        wrapMode: Text.NoWrap
        clip: true
    }
}
