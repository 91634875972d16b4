// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

// Keeps a font that made the program crash from crashing it again at every start.
//
// Text is drawn with a font right after its file is registered, so a file that crashes the
// renderer crashes the run within moments of its registration, and, once cached, the next run as
// soon as its card is on screen again. So each run notes the files it registers, with the time
// and the hash of each, in a journal of its own (in a folder beside the cache files), which it
// removes when it ends cleanly. A journal whose run is gone (its process no longer exists) tells of a run that
// ended uncleanly, and at the next start:
// - the files that run registered in its last `suspectWindowMs` are suspects: their cache files
//   are dropped before any use, and their hashes noted (at most `rememberedSuspects` of them);
// - a suspect whose hash was noted already (it was registered shortly before two unclean ends)
//   is refused from then on: that exact file is never registered again, from the cache or the
//   server; a changed file on the server is a new file.
// A run killed or cut off by a power loss costs at most some downloads; a file has to be in at
// the end of two such runs to be refused.
class FontRunJournal {
public:
    static constexpr qint64 suspectWindowMs = 30 * 1000;
    static constexpr int rememberedSuspects = 500;

    // Reads the journals that runs which ended uncleanly left in `folder`, and removes them.
    explicit FontRunJournal(QString folder);
    // Removes this run's journal: the run ended cleanly.
    ~FontRunJournal();
    FontRunJournal(const FontRunJournal &) = delete;
    FontRunJournal &operator=(const FontRunJournal &) = delete;

    // The addresses whose cache files must be dropped before use (once; empty afterwards).
    QStringList takeSuspectAddresses() { return std::exchange(m_suspectAddresses, {}); }
    bool isRefused(const QByteArray &fontHash) const { return m_refused.contains(fontHash); }
    // Notes files this run registered: address and hash of each.
    void record(const QList<std::pair<QString, QByteArray>> &registered);

    // Removes every journal of this process, as its destructor would: for an end
    // of the program that runs no destructors.
    static void endAllCleanly();

private:
    void readUncleanEnds();

    QString m_folder;
    QString m_path; // this run's journal
    QStringList m_suspectAddresses;
    QSet<QByteArray> m_refused;
};
