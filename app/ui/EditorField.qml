// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Letterwell

// A one-line field of the example-text editor: black text on a very light fill in every theme,
// a rounded outline that turns light blue while the field has focus, no hint and no automatic
// correction.
TextField {
    id: field

    color: AppTheme.fieldTextColor
    padding: 12
    selectByMouse: true
    maximumLength: ExampleTextEditor.maximumTextLength
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    background: EditorFieldBackground { focused: field.activeFocus }
}
