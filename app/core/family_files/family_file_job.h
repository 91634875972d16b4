// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "install_record.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class UnfinishedFolders;
class WebFontLoader;

// Writes one family's files into a new folder: TTF files named by family_file_names.h (every
// style, and the variable files where asked for), and the licence text its record names
// (family_licence.h).
//
// Each file comes from the web-font loader (its disk cache, else the file server), checked as
// every file the loader draws. Everything is written into a hidden temporary folder beside the
// destination, which takes the family's name only once complete (folder_placement.h); a failure,
// a cancel or the end of the job's life removes it, and so does the program's end or its next
// start after a kill (unfinished_folders.h), so no half-written folder is ever left.
class FamilyFileJob : public QObject {
    Q_OBJECT

public:
    // A file of the family: its address on the file server and the name it takes in the folder.
    struct File {
        QString address;
        QString name;
    };

    struct Request {
        QString family;
        QList<File> files;
        QString licence;       // the catalogue's licence code
        QString parentFolder;  // where the family's folder goes; it must exist
        bool numbered = true;  // a taken name becomes "Family (2)"; otherwise the job fails
        bool recorded = false; // the folder keeps a record of its files (install_record.h)
    };

    // The job notes its temporary folder in `unfinished` while it exists.
    FamilyFileJob(WebFontLoader &loader, UnfinishedFolders &unfinished, Request request, QObject *parent = nullptr);
    ~FamilyFileJob() override;

    // Starts fetching; the answer comes later, as finished().
    void start();
    // Ends the job as failed; nothing is left on disk.
    void cancel();
    // Whether the job ended because it was cancelled.
    bool cancelled() const { return m_cancelled; }

    int filesDone() const { return m_done; }
    int filesTotal() const { return int(m_request.files.size()); }

signals:
    void progress(int done, int total);
    // `folder` is the complete folder when `ok`; otherwise `error` says why in words for the user.
    void finished(bool ok, const QString &folder, const QString &error);

private:
    void arrived(const File &file, const QByteArray &font, const QString &problem);
    void complete();
    void fail(const QString &error);

    // Removes the temporary folder, if any, and forgets it.
    void dropFolder();

    WebFontLoader &m_loader;
    UnfinishedFolders &m_unfinished;
    Request m_request;
    std::unique_ptr<QTemporaryDir> m_folder;
    QList<InstalledFile> m_written;
    int m_done = 0;
    bool m_ended = false;
    bool m_cancelled = false;
};
