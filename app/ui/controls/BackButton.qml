// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Letterwell

// The app bar's back control: returns to the screen before.
AppBarButton {
    objectName: "backButton"
    iconName: "back"
    Accessible.name: AccessibleNames.back
    onClicked: Navigation.back()
}
