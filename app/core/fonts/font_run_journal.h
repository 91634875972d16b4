// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// Keeps a font that made the program crash from crashing it again at every start, without
// distrusting fonts for what was not a crash.
//
// Text is drawn with a font moments after a card first shows it, so a file that crashes the
// renderer crashes the run within seconds of its first drawing. So each run notes the files it
// draws, each once, with the time and the file's hash, in a journal of its own (in a folder beside
// the cache files); a crash (a fault signal: SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) adds its
// time as the journal's last line, and a run that ends cleanly removes its journal. At the next
// start, a journal whose run is gone (its process no longer exists) is read:
// - after a crash, the files first drawn in its last `suspectWindowMs` are suspects: wherever they
//   are cached (under any address: a file is known by its content), they are fetched and checked
//   anew before they are drawn, and their hashes noted (`suspect-fonts`, at most
//   `rememberedSuspects` of them);
// - a suspect noted already (it was first drawn shortly before two crashes) is refused
//   (`refused-fonts`): that exact file is set aside and not drawn again until the user asks for it
//   (forgive()); a changed file on the server is a new file;
// - a run killed or cut off by a power loss, which leaves no crash line, costs nothing.
// A run that ends cleanly clears the files it drew from the suspects and remembers them
// (`drawn-fonts`, the latest `rememberedDrawn`): a file drawn in a run that ended cleanly is never
// refused.
//
// Files written by older versions read the same: every list holds one hash in hexadecimal per
// line, and a journal a line "<time in ms> <hash> <address>" per file (its crash line,
// "<time in ms> crashed", is one an older version skips).
class FontRunJournal {
public:
    static constexpr qint64 suspectWindowMs = 10 * 1000;
    static constexpr int rememberedSuspects = 500;
    static constexpr int rememberedDrawn = 4000;

    // Reads the journals that runs which ended uncleanly left in `folder`, and removes them.
    explicit FontRunJournal(QString folder);
    // The run ended cleanly (see endCleanly()).
    ~FontRunJournal();
    FontRunJournal(const FontRunJournal &) = delete;
    FontRunJournal &operator=(const FontRunJournal &) = delete;

    // A file first drawn shortly before a crash of the last runs: it is not used from the cache
    // until a fresh copy passed the checks (cleared()).
    bool isSuspect(const QByteArray &fontHash) const { return m_suspects.contains(fontHash); }
    void cleared(const QByteArray &fontHash) { m_suspects.remove(fontHash); }
    bool isRefused(const QByteArray &fontHash) const { return m_refused.contains(fontHash); }
    // The user asks for a set-aside file once more: it is no longer refused, and a suspect again.
    void forgive(const QByteArray &fontHash);
    // Notes a file this run draws, the first time only.
    void noteDrawn(const QString &address, const QByteArray &fontHash);

    // Clears the suspects this run drew, remembers them as drawn in a clean run, and removes this
    // run's journal. Called once; later calls do nothing.
    void endCleanly();
    // Ends every journal of this process cleanly, as their destructors would: for an end of the
    // program that runs no destructors.
    static void endAllCleanly();

private:
    void readUncleanEnds();
    QString listPath(const QString &name) const;

    QString m_folder;
    QString m_path; // this run's journal
    int m_fd = -1;  // open while the journal exists
    bool m_ended = false;
    QSet<QByteArray> m_suspects;
    QSet<QByteArray> m_refused;
    QSet<QByteArray> m_drawn; // this run's
};
