// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Letterwell

// A one-line field of the example-text editor: black text on a very light fill in every theme,
// a rounded outline that turns light blue while the field has focus, no hint and no automatic
// correction.
TextField {
    id: field

    color: AppTheme.fieldTextColor
    padding: AppTheme.editorFieldPadding
    selectByMouse: true
    maximumLength: ExampleTextEditor.maximumTextLength
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    background: EditorFieldBackground { focused: field.activeFocus }
    // The caret and the selection in the blue of the focused outline, on the light field of
    // either theme.
    Material.accent: AppTheme.focusedOutlineColor
}
