// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The choice of the order every browsing list shows the families in (see ChoicePopup).
ChoicePopup {
    objectName: "sortOrderChoice"
    title: "Sort by"
    names: BrowsingChoices.sortOrderNames
    labels: BrowsingChoices.sortOrderLabels
    current: BrowsingChoices.sortOrder
    optionObjectPrefix: "sortOrder_"
    onChosen: name => BrowsingChoices.sortOrder = name
}
