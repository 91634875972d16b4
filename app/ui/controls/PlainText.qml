// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick

// Text drawn exactly as it stands: tags, entities and anything else in it are data, never markup.
// Every text of the program that shows data is one of these.
Text {
    textFormat: Text.PlainText
}
