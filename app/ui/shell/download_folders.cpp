// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "download_folders.h"

#include "desktop_dialogs.h"

#include <QDir>
#include <QFileInfo>

bool DownloadFolders::desktopChooser() { return DesktopDialogs::offersFileChoosers(); }

QString DownloadFolders::title(const QString &family) { return QStringLiteral("Download %1 into").arg(family); }

QUrl DownloadFolders::startingFolder(const QString &downloads)
{
    return QUrl::fromLocalFile(QFileInfo(downloads).isDir() ? downloads : QDir::homePath());
}

QUrl DownloadFolders::parentFolder(const QUrl &folder)
{
    QDir dir(folder.toLocalFile());
    return dir.cdUp() ? QUrl::fromLocalFile(dir.absolutePath()) : folder;
}

QString DownloadFolders::shownPath(const QUrl &folder) { return QDir::toNativeSeparators(folder.toLocalFile()); }
