// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// Messages for screen readers about what just happened (a copy, a favourite added, a pairing
// swapped); the frame's Announcer says them.
QtObject {
    signal announced(string message)

    function announce(message) {
        announced(message)
    }
}
