// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What an install wrote into a family's folder, kept in the folder as a hidden file
// (`.letterwell-files`) in the form of `sha256sum`, one "<SHA-256 in hexadecimal>  <file name>"
// line a file, so that a removal deletes exactly those files, by name and content, and leaves
// whatever the user put there or changed. `sha256sum -c .letterwell-files` checks the folder.
struct InstalledFile {
    QString name;
    QByteArray hash; // SHA-256; empty when not known (a folder installed before records were kept)
};

namespace InstallRecord {

inline const QString fileName = QStringLiteral(".letterwell-files");

QByteArray text(const QList<InstalledFile> &files);
// The files a folder's record names; nothing when it has none (or one that is not ours). Only
// plain names of the folder itself are taken, never a path.
std::optional<QList<InstalledFile>> read(const QString &folder);

} // namespace InstallRecord

// What a removal did to a family's folder.
struct Removal {
    bool removed = false; // every file of the install is gone
    int filesLeft = 0;    // files the user put there (or changed), left in place with the folder
    QString error;        // why not, in words for the user
};

// Deletes the files an install wrote in `folder`, as its record names them (or, for a folder
// without a record, those of the names in `expected`), each only when it is still a regular file
// with the content it was written with; then the record, and the folder itself when nothing else is
// left in it. Links are never followed. Reads and hashes the files: call it on a worker thread.
Removal removeInstalledFiles(const QString &folder, const QList<InstalledFile> &expected);
