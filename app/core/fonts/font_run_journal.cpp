// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_run_journal.h"

#include "regular_file.h"
#include "util/diagnostics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Remembers across runs which font files were drawn just before a crash. noteDrawn() appends a
// line per file to a journal named after the process, and the signal handler adds a line when the
// process crashes. A clean end deletes the journal, so the constructor treats one left by an ended
// process as evidence: it notes the files as suspects, or refuses those already noted unless a
// clean run has drawn them. The suspect, refused and drawn lists are files in the same folder,
// read and rewritten whole.
const QString journalPrefix = QStringLiteral("run-");
const QString journalSuffix = QStringLiteral(".journal");
const QString suspectsName = QStringLiteral("suspect-fonts");
const QString refusedName = QStringLiteral("refused-fonts");
const QString drawnName = QStringLiteral("drawn-fonts");
const QByteArray crashWord = QByteArrayLiteral("crashed");
// Far more than any run writes: a line per drawn file.
constexpr qint64 maximumListBytes = 16 * 1024 * 1024;

QMutex liveJournalsMutex;
QSet<FontRunJournal *> liveJournals;

// The journals a crash writes its line to, by descriptor (-1: a free place). A signal handler
// reads them without locks.
std::atomic<int> crashLineTargets[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
// previousActions runs parallel to this array: the action saved at index i belongs to the signal
// at index i.
constexpr std::array fatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, fatalSignals.size()> previousActions;

// Writes "<time in ms> crashed" to every open journal, then lets the signal do what it did before
// (end the process, or whatever handler was there). Only calls that are safe in a signal handler.
void onFatalSignal(int signal)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Large enough for any value: a quint64 has at most 20 digits and the word with its space and
    // line break takes 9, so 29 in all.
    char line[40];
    char digits[24];
    int count = 0;
    // Digits come out last first (1705 gives 5, 0, 7, 1) and are turned round below. The count ==
    // 0 test makes a time of 0 still yield one digit.
    for (quint64 ms = quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000; count == 0 || ms > 0; ms /= 10)
        digits[count++] = char('0' + ms % 10);
    int length = 0;
    while (count > 0)
        line[length++] = digits[--count];
    for (const char c : {' ', 'c', 'r', 'a', 's', 'h', 'e', 'd', '\n'})
        line[length++] = c;
    for (const std::atomic<int> &target : crashLineTargets) {
        if (const int fd = target.load(); fd >= 0) [[maybe_unused]]
            const ssize_t written = ::write(fd, line, size_t(length));
    }
    // The earlier action must be back before the raise. The signal is blocked while its handler
    // runs, so the raised one arrives on return and meets that action instead of this handler.
    for (size_t i = 0; i < fatalSignals.size(); ++i) {
        if (fatalSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    }
    ::raise(signal);
}

void watchForCrashes()
{
    // Once per process, however many journals are made: a second installation would save
    // onFatalSignal itself as the previous action, and a crash would then come back here without
    // end.
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < fatalSignals.size(); ++i)
            ::sigaction(fatalSignals[i], &action, &previousActions[i]);
        return true;
    }();
    Q_UNUSED(installed);
}

// Hashes, one in hexadecimal per line, oldest first.
QList<QByteArray> readHashes(const QString &path)
{
    QList<QByteArray> hashes;
    for (const QByteArray &line : readRegularFile(path, maximumListBytes).value_or(QByteArray()).split('\n')) {
        const QByteArray hash = QByteArray::fromHex(line.trimmed());
        // 32 bytes, so 64 hexadecimal digits; empty, cut-off or foreign lines drop out here, and a
        // file that cannot be read gives an empty list.
        if (hash.size() == 32)
            hashes.append(hash);
    }
    return hashes;
}

// Written whole or not at all: every write and the flush are checked before the file replaces
// the old one.
void writeHashes(const QString &path, const QList<QByteArray> &hashes)
{
    QByteArray text;
    for (const QByteArray &hash : hashes)
        text += hash.toHex() + '\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush() || !file.commit())
        qCWarning(lcFonts).noquote() << QStringLiteral("letterwell: cannot write %1: %2").arg(path, file.errorString());
}

// The latest `keep` of a list with `added` appended, each hash once.
QList<QByteArray> appended(QList<QByteArray> hashes, const QSet<QByteArray> &added, int keep)
{
    // Taking the added hashes out first moves a known one to the newest end. With keep = 3, [A, B,
    // C] and {B} give [A, C, B]; adding {D} to that drops A.
    hashes.removeIf([&](const QByteArray &hash) { return added.contains(hash); });
    for (const QByteArray &hash : added)
        hashes.append(hash);
    if (hashes.size() > keep)
        hashes.remove(0, hashes.size() - keep);
    return hashes;
}

bool isRunning(qint64 pid)
{
    // The process's own journal is never taken for a leftover. A number reused by another process
    // also counts as running, so that journal waits for a later start.
    return pid == QCoreApplication::applicationPid() || QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The files a journal's run drew shortly before it crashed; none when it did not crash.
QSet<QByteArray> drawnBeforeCrash(const QByteArray &journal, qint64 windowMs)
{
    struct Drawn {
        qint64 time;
        QByteArray hash;
    };
    QList<Drawn> drawn;
    std::optional<qint64> crash;
    for (const QByteArray &text : journal.split('\n')) {
        const QList<QByteArray> fields = text.split(' ');
        bool isTime = false;
        const qint64 time = fields.value(0).toLongLong(&isTime);
        if (!isTime)
            continue;
        const QByteArray hash = QByteArray::fromHex(fields.value(1));
        // A drawn line is "time hash address" and a crash line "time crashed". A line cut short in
        // writing fits neither form and is skipped.
        if (fields.size() == 3 && hash.size() == 32 && fields[2].startsWith('/'))
            drawn.append({time, hash});
        else if (fields.size() == 2 && fields[1] == crashWord)
            crash = time;
    }
    QSet<QByteArray> suspects;
    for (const Drawn &file : std::as_const(drawn)) {
        // Both ends count: with a window of 5000 and a crash at 20000, files drawn from 15000 to
        // 20000 are suspects, one at 14999 is not. Without a crash line, as after a kill, there
        // are none.
        if (crash && file.time >= *crash - windowMs && file.time <= *crash)
            suspects.insert(file.hash);
    }
    return suspects;
}

} // namespace

FontRunJournal::FontRunJournal(QString folder)
    : m_folder(std::move(folder)),
      m_path(
          QDir(m_folder).filePath(journalPrefix + QString::number(QCoreApplication::applicationPid()) + journalSuffix))
{
    // Must come before the refused list is read, since it may add to that list; this run then
    // refuses those files already.
    readUncleanEnds();
    for (const QByteArray &hash : readHashes(listPath(refusedName)))
        m_refused.insert(hash);
    watchForCrashes();
    const QMutexLocker lock(&liveJournalsMutex);
    liveJournals.insert(this);
}

FontRunJournal::~FontRunJournal()
{
    endCleanly();
    const QMutexLocker lock(&liveJournalsMutex);
    liveJournals.remove(this);
}

QString FontRunJournal::listPath(const QString &name) const { return QDir(m_folder).filePath(name); }

// Holds the mutex throughout, so endCleanly() must not take it; the destructor locks only after
// its own call to endCleanly().
void FontRunJournal::endAllCleanly()
{
    const QMutexLocker lock(&liveJournalsMutex);
    for (FontRunJournal *journal : std::as_const(liveJournals))
        journal->endCleanly();
}

void FontRunJournal::endCleanly()
{
    // Only the first call does anything, so the destructor may follow endAllCleanly(); noteDrawn()
    // ignores files from here on.
    if (std::exchange(m_ended, true))
        return;
    if (m_fd >= 0) {
        // Withdrawn before the close, as the number may be reused for another file, which a crash
        // would then write into. A failed exchange overwrites fd, hence a fresh copy for each
        // place.
        for (std::atomic<int> &target : crashLineTargets) {
            int fd = m_fd;
            target.compare_exchange_strong(fd, -1);
        }
        ::close(m_fd);
        QFile::remove(m_path);
    }
    if (m_drawn.isEmpty())
        return;
    // Having been drawn in a run that ended well clears a file of suspicion, and the drawn list
    // keeps it from being refused after later crashes while it is remembered there.
    QList<QByteArray> suspects = readHashes(listPath(suspectsName));
    if (suspects.removeIf([this](const QByteArray &hash) { return m_drawn.contains(hash); }) > 0)
        writeHashes(listPath(suspectsName), suspects);
    writeHashes(listPath(drawnName), appended(readHashes(listPath(drawnName)), m_drawn, rememberedDrawn));
}

void FontRunJournal::readUncleanEnds()
{
    const QDir folder(m_folder);
    QSet<QByteArray> suspected;
    for (const QString &name : folder.entryList({journalPrefix + u'*' + journalSuffix}, QDir::Files | QDir::System)) {
        bool isPid = false;
        // "run-4321.journal" has 16 characters; less 4 and 8 that leaves "4321". A name without a
        // number there is treated as an ended run's.
        const qint64 pid = name.mid(journalPrefix.size(), name.size() - journalPrefix.size() - journalSuffix.size())
                               .toLongLong(&isPid);
        if (isPid && isRunning(pid))
            continue;
        // The files of all leftover journals join one set, so a file in two of them still counts
        // as suspected once. Each journal is then removed, crash or not, and is not counted again
        // at the next start.
        suspected += drawnBeforeCrash(readRegularFile(folder.filePath(name), maximumListBytes).value_or(QByteArray()),
                                      suspectWindowMs);
        QFile::remove(folder.filePath(name));
    }
    if (suspected.isEmpty())
        return;
    m_suspects = suspected;

    const QList<QByteArray> drawnCleanly = readHashes(listPath(drawnName));
    const QList<QByteArray> noted = readHashes(listPath(suspectsName));
    QSet<QByteArray> refused;
    for (const QByteArray &hash : std::as_const(suspected)) {
        // The list was read before this start's suspects are written, so a hash found in it was
        // noted earlier: the second crash refuses the file, the first only notes it.
        if (noted.contains(hash) && !drawnCleanly.contains(hash))
            refused.insert(hash);
    }
    QSet<QByteArray> stillSuspected = suspected;
    stillSuspected.subtract(refused);
    QList<QByteArray> suspects = noted;
    suspects.removeIf([&](const QByteArray &hash) { return refused.contains(hash); });
    writeHashes(listPath(suspectsName), appended(suspects, stillSuspected, rememberedSuspects));
    if (!refused.isEmpty()) {
        // INT_MAX: refused files are not dropped for age, unlike the entries of the other two
        // lists.
        writeHashes(listPath(refusedName), appended(readHashes(listPath(refusedName)), refused, INT_MAX));
        qCWarning(lcFonts).noquote() << QStringLiteral("letterwell: %1 font file(s) were drawn just before the program "
                                                       "crashed twice; they are set aside")
                                            .arg(refused.size());
    }
}

// Puts a refused file back among the suspects rather than clearing it: another crash soon after
// drawing it refuses it again, unless the drawn list holds it, while a clean end after drawing it
// clears it.
void FontRunJournal::forgive(const QByteArray &fontHash)
{
    if (!m_refused.remove(fontHash))
        return;
    QList<QByteArray> refused = readHashes(listPath(refusedName));
    refused.removeAll(fontHash);
    writeHashes(listPath(refusedName), refused);
    writeHashes(listPath(suspectsName), appended(readHashes(listPath(suspectsName)), {fontHash}, rememberedSuspects));
}

void FontRunJournal::noteDrawn(const QString &address, const QByteArray &fontHash)
{
    if (m_ended || fontHash.isEmpty() || m_drawn.contains(fontHash))
        return;
    // Noted even if the journal cannot be opened, so a clean end still counts the file; the next
    // new file tries to open it again.
    m_drawn.insert(fontHash);
    if (m_fd < 0) {
        if (!QDir().mkpath(m_folder))
            return;
        // Opened at the first drawn file, so a run that draws none leaves no journal. O_APPEND
        // puts both these lines and the crash line at the end.
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        // Takes the first free place. With all eight taken the journal gets no crash line, and its
        // files would not become suspects.
        for (std::atomic<int> &target : crashLineTargets) {
            int free = -1;
            if (target.compare_exchange_strong(free, m_fd))
                break;
        }
    }
    const QByteArray line = QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' + fontHash.toHex() + ' '
        + address.toUtf8() + '\n';
    // Written straight to the descriptor, with no buffer in the process that a crash could lose.
    [[maybe_unused]] const ssize_t written = ::write(m_fd, line.constData(), size_t(line.size()));
}
