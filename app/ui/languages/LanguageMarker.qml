// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// A card's note that its font lacks characters of chosen languages ("12 missing for Polish"); its
// tooltip names them, a line a language.
CoverageMarker {
    id: marker
    objectName: "languageMarker"

    property WebFont face

    ofExampleTexts: false
    missingFor: languageCoverage.lacking
    coverage: LanguageCoverage {
        id: languageCoverage
        face: marker.face
        support: LanguageSupport
    }
}
