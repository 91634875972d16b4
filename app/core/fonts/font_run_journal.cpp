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
#include <QMutex>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString journalPrefix = QStringLiteral("run-");
const QString journalSuffix = QStringLiteral(".journal");
const QString suspectsName = QStringLiteral("suspect-fonts");
const QString refusedName = QStringLiteral("refused-fonts");
// Far more than any run writes: a line per registered file.
constexpr qint64 maximumListBytes = 16 * 1024 * 1024;

QMutex liveJournalsMutex;
QSet<QString> liveJournals;

// Hashes, one in hexadecimal per line, oldest first.
QList<QByteArray> readHashes(const QString &path)
{
    QList<QByteArray> hashes;
    for (const QByteArray &line : readRegularFile(path, maximumListBytes).value_or(QByteArray()).split('\n')) {
        const QByteArray hash = QByteArray::fromHex(line.trimmed());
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

bool isRunning(qint64 pid)
{
    return pid == QCoreApplication::applicationPid() || QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

} // namespace

FontRunJournal::FontRunJournal(QString folder)
    : m_folder(std::move(folder)),
      m_path(
          QDir(m_folder).filePath(journalPrefix + QString::number(QCoreApplication::applicationPid()) + journalSuffix))
{
    readUncleanEnds();
    for (const QByteArray &hash : readHashes(QDir(m_folder).filePath(refusedName)))
        m_refused.insert(hash);
    const QMutexLocker lock(&liveJournalsMutex);
    liveJournals.insert(m_path);
}

FontRunJournal::~FontRunJournal()
{
    QFile::remove(m_path);
    const QMutexLocker lock(&liveJournalsMutex);
    liveJournals.remove(m_path);
}

void FontRunJournal::endAllCleanly()
{
    const QMutexLocker lock(&liveJournalsMutex);
    for (const QString &path : std::as_const(liveJournals))
        QFile::remove(path);
    liveJournals.clear();
}

void FontRunJournal::readUncleanEnds()
{
    const QDir folder(m_folder);
    QList<QByteArray> suspected;
    for (const QString &name : folder.entryList({journalPrefix + u'*' + journalSuffix}, QDir::Files | QDir::System)) {
        bool isPid = false;
        const qint64 pid = name.mid(journalPrefix.size(), name.size() - journalPrefix.size() - journalSuffix.size())
                               .toLongLong(&isPid);
        if (isPid && isRunning(pid))
            continue;
        // Lines of "<time in ms> <hash> <address>", in the order the files were registered.
        struct Line {
            qint64 time;
            QByteArray hash;
            QString address;
        };
        QList<Line> lines;
        const auto journal = readRegularFile(folder.filePath(name), maximumListBytes);
        for (const QByteArray &text : journal.value_or(QByteArray()).split('\n')) {
            const QList<QByteArray> fields = text.split(' ');
            bool isTime = false;
            const qint64 time = fields.value(0).toLongLong(&isTime);
            const QByteArray hash = QByteArray::fromHex(fields.value(1));
            if (fields.size() == 3 && isTime && hash.size() == 32 && fields[2].startsWith('/'))
                lines.append({time, hash, QString::fromUtf8(fields[2])});
        }
        const qint64 end =
            lines.isEmpty() ? 0 : std::max_element(lines.begin(), lines.end(), [](const Line &a, const Line &b) {
                                      return a.time < b.time;
                                  })->time;
        for (const Line &line : std::as_const(lines)) {
            if (line.time < end - suspectWindowMs)
                continue;
            if (!m_suspectAddresses.contains(line.address))
                m_suspectAddresses.append(line.address);
            if (!suspected.contains(line.hash))
                suspected.append(line.hash);
        }
        QFile::remove(folder.filePath(name));
    }
    if (suspected.isEmpty())
        return;

    const QString suspectsPath = folder.filePath(suspectsName);
    QList<QByteArray> suspects = readHashes(suspectsPath);
    QList<QByteArray> refused;
    for (const QByteArray &hash : std::as_const(suspected)) {
        if (suspects.removeAll(hash) > 0)
            refused.append(hash);
        else
            suspects.append(hash);
    }
    if (suspects.size() > rememberedSuspects)
        suspects.remove(0, suspects.size() - rememberedSuspects);
    writeHashes(suspectsPath, suspects);
    if (!refused.isEmpty()) {
        const QString refusedPath = folder.filePath(refusedName);
        writeHashes(refusedPath, readHashes(refusedPath) + refused);
        qCWarning(lcFonts).noquote() << QStringLiteral("letterwell: %1 font file(s) were in use when the program ended "
                                                       "unexpectedly twice; they are not used again")
                                            .arg(refused.size());
    }
}

void FontRunJournal::record(const QList<std::pair<QString, QByteArray>> &registered)
{
    if (registered.isEmpty() || !QDir().mkpath(m_folder))
        return;
    const QByteArray time = QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    QByteArray lines;
    for (const auto &[address, hash] : registered)
        lines += time + ' ' + hash.toHex() + ' ' + address.toUtf8() + '\n';
    QFile journal(m_path);
    if (journal.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        journal.write(lines);
}
