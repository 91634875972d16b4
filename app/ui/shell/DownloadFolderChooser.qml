// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Dialogs
import Letterwell

// The desktop's folder chooser through Qt's platform theme, where no portal answers and the theme
// has one, for the folder a family is downloaded into. A file of its own, loaded at the first
// download: Qt's dialogs come with it.
FolderDialog {
    objectName: "downloadFolderDialog"

    property fontInfo family

    title: DownloadFolders.title(family.name)
}
