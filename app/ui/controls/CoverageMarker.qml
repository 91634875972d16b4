// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// A small, quiet note on a card or row whose font has no glyph for some characters of the text it
// draws ("3 missing"); its tooltip, and its text for a screen reader, name them. A pairing's row
// gives the coverage of both its texts. Nothing shows while every character is there, or while
// the font's own file is not drawn with yet, or while the texts are the ones the program starts
// with: the marker speaks of the user's own texts, and the screens look as they always did until
// there are some. A marker of the chosen languages (ofExampleTexts false) names them ("6 missing
// for Polish") and shows whatever the texts.
PlainText {
    id: marker
    objectName: "coverageMarker"

    property CharacterCoverage coverage
    property CharacterCoverage secondCoverage
    // Whether the marker speaks of the example texts; otherwise `missingFor` names what it does.
    property bool ofExampleTexts: true
    property string missingFor
    readonly property int missingCount: (coverage ? coverage.missingCount : 0)
                                        + (secondCoverage ? secondCoverage.missingCount : 0)
    readonly property string details: {
        const first = marker.coverage ? marker.coverage.description : ""
        const second = marker.secondCoverage ? marker.secondCoverage.description : ""
        return first.length > 0 && second.length > 0 ? first + "\n" + second : first + second
    }

    readonly property bool ownTexts: FontProperties.exampleText !== ExampleTextEditor.defaultExampleText
                                     || FontProperties.pairingTitleText !== ExampleTextEditor.defaultPairingTitleText
                                     || FontProperties.pairingSubText !== ExampleTextEditor.defaultPairingSubText

    visible: (ownTexts || !ofExampleTexts) && missingCount > 0
    text: missingCount + " missing" + (missingFor.length > 0 ? " for " + missingFor : "")
    color: AppTheme.captionColor
    font.pixelSize: AppTheme.captionTextSize

    Accessible.role: Accessible.StaticText
    Accessible.name: details
    Accessible.ignored: !visible

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && visible
    ToolTip.text: details
    ToolTip.delay: 300
}
