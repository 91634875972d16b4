// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info_view.h"
#include "unfinished_folders.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class FamilyFileJob;
struct InstalledFile;
class LinkOpener;
class WebFontLoader;

// A family's files for the user: downloaded into a folder of the user's choice, or installed for
// this user so that every program finds the family through fontconfig.
//
// Installed families live in `installFolder` ($XDG_DATA_HOME/fonts/Letterwell), one folder each,
// named as family_file_names.h names them, with a record of the files the install wrote
// (install_record.h); whether a family is installed is read from there each time, never kept.
// Nothing outside that folder is written or removed by an install or a removal, except
// fontconfig's own cache, which `fc-cache` refreshes for the folder concerned; a removal deletes
// only what the install wrote, and leaves the folder with what the user put there.
//
// The files written are those the previews draw: each passed the loader's checks, and where the
// sanitizer is installed they are its output, the form a browser's own sanitizer would accept.
//
// One job runs per family at a time; its progress and end are announced with the family's name.
class FamilyFiles : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString downloadsFolder READ downloadsFolder CONSTANT)
    Q_PROPERTY(QString installFolder READ installFolder CONSTANT)
    // The catalogue families installed now, sorted; re-read at every change.
    Q_PROPERTY(QStringList installedFamilies READ installedFamilies NOTIFY installedChanged)
    // Counts this run's installs and removals: a binding that asks isInstalled() reads it to be
    // evaluated again at each change, without listing the installed families (which reads the
    // folder and names every catalogue family) for every card.
    Q_PROPERTY(int installedChanges READ installedChanges NOTIFY installedChanged)
    // The families whose download or install runs now, in no particular order.
    Q_PROPERTY(QStringList busyFamilies READ busyFamilies NOTIFY busyChanged)

public:
    // What a job does with a family's files, and how it ended.
    enum class Action { Download, Install, Remove };
    Q_ENUM(Action)
    enum class Outcome { Done, Failed, Cancelled };
    Q_ENUM(Outcome)

    // A temporary folder under installFolder older than this was left by a run that was killed
    // (a job takes seconds): fontconfig would list its fonts, so the next run removes it.
    static constexpr qint64 leftoverAgeMs = 60 * 60 * 1000;

    struct Settings {
        // Refreshes fontconfig's cache for the folders it is given.
        QString fontCacheProgram = QStringLiteral("fc-cache");
        int fontCacheTimeoutMs = 60 * 1000;
        // Where the temporary folders of jobs under way are remembered (unfinished_folders.h);
        // empty: nowhere, and a killed run's are left.
        QString unfinishedFoldersFile;
    };

    // `opener` shows a family's folder in the desktop's file manager.
    FamilyFiles(WebFontLoader &loader, LinkOpener &opener, QString userFontsFolder, QString downloadsFolder,
                Settings settings, QObject *parent = nullptr);
    FamilyFiles(WebFontLoader &loader, LinkOpener &opener, QString userFontsFolder, QString downloadsFolder)
        : FamilyFiles(loader, opener, std::move(userFontsFolder), std::move(downloadsFolder), Settings())
    {}
    ~FamilyFiles() override;

    QString downloadsFolder() const { return m_downloadsFolder; }
    QString installFolder() const { return m_installFolder; }
    QStringList installedFamilies() const;
    int installedChanges() const { return m_installedChanges; }
    QStringList busyFamilies() const;

    // Writes the family's files into a new folder in `folder` (a path or a file: URL, as a folder
    // chooser gives it), named after the family, "Lato (2)" when "Lato" is taken. False when a
    // job for the family runs already.
    Q_INVOKABLE bool download(const FontInfoView &family, const QString &folder);
    // Places the family's files in its folder under installFolder and refreshes fontconfig's
    // cache for it. False when the family is installed or a job for it runs already.
    Q_INVOKABLE bool install(const FontInfoView &family);
    // Removes the files the install wrote into the family's folder under installFolder, and the
    // folder when nothing else is in it. False when the family is not installed or a job for it
    // runs.
    Q_INVOKABLE bool remove(const QString &family);
    // Ends the family's download or install as cancelled, leaving nothing behind.
    Q_INVOKABLE void cancel(const QString &family);

    Q_INVOKABLE bool isInstalled(const QString &family) const;
    Q_INVOKABLE bool isBusy(const QString &family) const
    {
        return m_jobs.contains(family) || m_removing.contains(family);
    }
    // Shows a folder that a download or install of this run wrote in the desktop's file manager;
    // any other path is refused (false), so the screens cannot open arbitrary places.
    Q_INVOKABLE bool openFolder(const QString &folder);
    // The licence file a family's folder gets ("OFL.txt"); empty when the catalogue names none.
    Q_INVOKABLE QString licenceFileName(const FontInfoView &family) const;

signals:
    // Files written of the family's total, from 0.
    void progress(const QString &family, int done, int total);
    // The end of a download, install or removal: the family's folder when it is done (for a
    // removal, the folder left with `filesLeft` files of the user's own, or none), the reason in
    // words for the user when it failed.
    void finished(const QString &family, FamilyFiles::Action action, FamilyFiles::Outcome outcome,
                  const QString &folder, const QString &error, int filesLeft = 0);
    void installedChanged();
    void busyChanged();

private:
    void announceInstalledChange();
    bool startJob(const FontInfoView &family, const QString &parentFolder, bool install);
    void refreshFontCache(const QString &folder, std::function<void()> done);
    QString installedPath(const QString &family) const;
    // The files an install of the family writes, by name (the fonts) or by name and content (the
    // licence), for a folder installed before records were kept.
    QList<InstalledFile> filesOf(const QString &family) const;
    void removeLeftovers() const;

    WebFontLoader &m_loader;
    LinkOpener &m_opener;
    QString m_installFolder;
    QString m_downloadsFolder;
    Settings m_settings;
    UnfinishedFolders m_unfinished;
    QHash<QString, FamilyFileJob *> m_jobs;
    QSet<QString> m_removing;
    QSet<QString> m_writtenFolders;
    int m_installedChanges = 0;
};
