// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A family's OpenType features in a few words, once its regular file has told them ("Features:
// Tabular figures, Small caps, 4 stylistic sets"); nothing for a family without any, or while its
// file is not there.
PlainText {
    id: summary
    objectName: "featureSummary"

    property string family

    visible: features.summary.length > 0
    text: visible ? "Features: " + features.summary : ""
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    color: AppTheme.styleCaptionColor
    font.pixelSize: AppTheme.captionTextSize

    WebFont {
        id: regular
        family: summary.family
    }
    FamilyFeatures {
        id: features
        face: regular
    }
}
