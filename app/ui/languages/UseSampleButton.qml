// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Letterwell

// "Use this language's sample as the example text": a quiet button, shown for a language that has
// a sample, that makes it the example texts everywhere (see LanguageSamples).
IconButton {
    id: button
    objectName: "useSampleButton"

    property string code
    property string name
    property bool hasSample

    visible: hasSample
    width: AppTheme.iconButtonSize
    height: AppTheme.iconButtonSize
    contentItem: Icon {
        name: "useSample"
        size: AppTheme.smallIconSize
        color: AppTheme.alpha(AppTheme.bodyTextColor, 0.6)
    }
    Accessible.name: "Use this language's sample as the example text"
    Accessible.description: button.name

    ToolTip.visible: hovered || visualFocus
    ToolTip.text: "Use this language's sample as the example text"
    ToolTip.delay: 300

    onClicked: {
        if (LanguageSamples.use(code))
            Announcements.announce(AccessibleNames.sampleUsed(name))
    }
}
