// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The choice of toolkit the copy buttons write code for (see ChoicePopup).
ChoicePopup {
    objectName: "codeForChoice"
    title: "Code for"
    names: Snippets.toolkitNames
    labels: Snippets.toolkitLabels
    current: Snippets.codeFor
    optionObjectPrefix: "codeFor_"
    onChosen: name => Snippets.codeFor = name
}
