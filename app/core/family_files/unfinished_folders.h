// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The hidden temporary folders of downloads and installs under way (".<Family>-XXXXXX.part"),
// remembered in a small file of their own (`listFile`, a "<process id> <folder>" line each), so
// that none outlives its job: a job that ends removes its folder, the program's end removes those
// still under way (endAllCleanly(), for an end that runs no destructors), and a start removes the
// ones a killed run left, wherever they were.
class UnfinishedFolders {
public:
    // Removes the folders that runs no longer running left; `listFile` empty: remembers nothing.
    explicit UnfinishedFolders(QString listFile);
    // Removes every folder still noted by this object, as endCleanly() does.
    ~UnfinishedFolders();
    UnfinishedFolders(const UnfinishedFolders &) = delete;
    UnfinishedFolders &operator=(const UnfinishedFolders &) = delete;

    void add(const QString &folder);
    // The folder is no longer unfinished (placed, or removed by its job).
    void remove(const QString &folder);

    void endCleanly();
    static void endAllCleanly();

    // Whether a path names a folder these are made as: hidden, ending in "-XXXXXX.part".
    static bool isTemporaryFolderName(const QString &name);

private:
    void write(const QStringList &otherRuns) const;
    QStringList readOtherRuns() const;

    QString m_listFile;
    QStringList m_folders; // this run's
};
