// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>

#include "font_disk_cache.h"

class QNetworkReply;
class QTemporaryFile;

// Fetches font files from the file server.
//
// - Two requests for one address make one download.
// - At most `Settings::concurrentDownloads` run at once; waiting requests start newest first, and
//   asking again for a waiting address makes it the newest (the rows on screen win).
// - `Settings::screenSlots` of those slots are kept for the rows on screen: only a file wanted on
//   screen (as the owner's `wanted` function tells) starts in one, and a download there that
//   nobody wants any more gives way to one that is wanted (it is dropped without counting as a
//   failure). So does one that is still wanted but crawls: after `Settings::screenTurnMs` at less
//   than `Settings::slowBytesPerSecond` on average it goes back to the end of the queue. So slow
//   downloads, left behind by a scroll or not, never keep the rows on screen waiting.
// - A failed address is remembered for `Settings::failureMemoryMs`; asking for it in that time
//   fails at once without a request, so a missing network does not cause request storms. An
//   address whose file was refused (see refuse) is not fetched again in this run.
// - A transfer that makes no progress for `Settings::transferTimeoutMs` fails, and so does one
//   still running `Settings::deadlineMs` after it started (a server sending a byte a second makes
//   progress for ever), so nothing waits for ever; a reply announcing or sending more than
//   `Settings::maximumFileBytes` fails at once.
// - Replies are streamed to a file in the spool folder (the disk cache's own folder, so that a
//   kept file is moved into place, not copied), never held in memory. Only the identity encoding
//   is asked for; a reply compressed all the same is refused, never unpacked.
// Certificates of https servers are verified (Qt's default, never turned off here).
class FontDownloader : public QObject {
    Q_OBJECT
public:
    struct Settings {
        int concurrentDownloads = 6; // within the 6 connections Qt opens to one HTTP/1.1 host
        int failureMemoryMs = 60 * 1000;
        int transferTimeoutMs = 20 * 1000;
        // Enough for the largest file of the manifest (about 28 MB, a traditional Chinese family)
        // at 2 Mbit/s.
        int deadlineMs = 2 * 60 * 1000;
        // Slots kept for files wanted on screen; at least one slot stays open to any request.
        int screenSlots = 1;
        // A font arrives in well under a second at any usable speed; a download that averaged
        // under 2 KiB/s over 5 s is a server dripping bytes.
        int screenTurnMs = 5 * 1000;
        int slowBytesPerSecond = 2 * 1024;
        qint64 maximumFileBytes = FontDiskCache::defaultMaximumFileSize;
    };

    // `wanted` tells whether a file is wanted on screen now; none means no file is.
    FontDownloader(QString serverBase, QString spoolDirectory, Settings settings,
                   std::function<bool(const QString &address)> wanted = {}, QObject *parent = nullptr);
    ~FontDownloader() override;

    // Returns false, and starts nothing, when the address failed recently or was refused, or when
    // there is no server (an empty server base).
    bool request(const QString &address);
    // Drops a request that has not started yet; returns whether there was one.
    bool withdraw(const QString &address);
    // Remembers, for the rest of the run, that the file of an address is unusable (a reply or a
    // cached copy that is not an intact font): it is never fetched again. `reason` is what the
    // user reads of it, when not the usual words.
    void refuse(const QString &address, const QString &reason = {});
    // Forgets a refusal: the address may be fetched again.
    void forgive(const QString &address);
    bool failedRecently(const QString &address) const;
    // Why the last download of an address failed, in words for the user; empty when it did not.
    QString failureReason(const QString &address) const;
    // Whether the address is refused for the rest of the run (its file was not a sound font, or
    // there is no server).
    bool isRefused(const QString &address) const { return m_refused.contains(address) || m_serverBase.isEmpty(); }

    QString serverBase() const { return m_serverBase; }
    const Settings &settings() const { return m_settings; }
    int downloadsStarted() const { return m_started; }
    int downloadsRunning() const { return int(m_running.size()); }

signals:
    // The file at `filePath` holds the complete reply while this signal is delivered, and is
    // removed afterwards unless a receiver moved it away (into the cache).
    void downloaded(const QString &address, const QString &filePath);
    void failed(const QString &address);

private:
    struct Download {
        QNetworkReply *reply = nullptr;
        QTemporaryFile *file = nullptr;
        bool refused = false; // too large, compressed or not writable: fails whatever the status
        bool screenSlot = false;
        QElapsedTimer clock;
    };

    void startWaiting();
    void start(const QString &address, bool screenSlot);
    bool crawls(const Download &download) const;
    void drop(const QString &address);
    void receive(const QString &address);
    void checkHeaders(const QString &address);
    void finish(const QString &address);

    QString m_serverBase;
    QString m_spoolDirectory;
    Settings m_settings;
    std::function<bool(const QString &)> m_wanted;
    QNetworkAccessManager m_network;
    QList<QString> m_waiting; // newest last
    QHash<QString, Download> m_running;
    QHash<QString, QDeadlineTimer> m_failures;
    QHash<QString, QString> m_failureReasons;
    QSet<QString> m_refused;
    QHash<QString, QString> m_refusalReasons;
    QTimer m_recheck; // while wanted requests wait for a busy screen slot
    int m_started = 0;
    // Every reply is read through this one buffer on its way to its file.
    QByteArray m_readBuffer;
};
