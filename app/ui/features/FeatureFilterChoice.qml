// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The choice of the OpenType feature every browsing list's families must have (see ChoicePopup).
ChoicePopup {
    objectName: "featureFilterChoice"
    title: "Has feature"
    names: BrowsingChoices.featureFilterNames
    labels: BrowsingChoices.featureFilterLabels
    current: BrowsingChoices.featureFilter
    optionObjectPrefix: "featureFilter_"
    onChosen: name => BrowsingChoices.featureFilter = name
}
