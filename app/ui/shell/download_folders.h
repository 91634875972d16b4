// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// What the chooser of the folder a family is downloaded into starts from: the desktop's own
// chooser where the desktop has one, else the program's (FolderChooser.qml), opened at the
// Downloads folder, or at the home folder where there is no Downloads folder.
class DownloadFolders : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool desktopChooser READ desktopChooser CONSTANT)

public:
    using QObject::QObject;

    static bool desktopChooser();
    // What every chooser of the folder asks: "Download Lato into".
    Q_INVOKABLE static QString title(const QString &family);
    // The folder the chooser opens at, given the Downloads folder.
    Q_INVOKABLE static QUrl startingFolder(const QString &downloads);
    // The folder a folder is in, or the folder itself at the root.
    Q_INVOKABLE static QUrl parentFolder(const QUrl &folder);
    // A folder's path as the chooser shows it.
    Q_INVOKABLE static QString shownPath(const QUrl &folder);
};
