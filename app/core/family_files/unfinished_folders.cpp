// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unfinished_folders.h"

#include "fonts/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace {

// A line a folder; a few hundred at the very most.
constexpr qint64 maximumListBytes = 1024 * 1024;

// Guards `live`. A plain QMutex cannot be locked twice by one thread, so endCleanly(), which
// endAllCleanly() calls with it held, must not lock it.
QMutex liveMutex;
QSet<UnfinishedFolders *> live;

// A process id since taken by another program counts as running too, so such a line stays listed
// until a later start finds the id free.
bool isRunning(qint64 pid)
{
    return pid == QCoreApplication::applicationPid() || QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// A real folder (never a link) of a temporary folder's name, removed with what it holds.
void removeFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink() && UnfinishedFolders::isTemporaryFolderName(info.fileName()))
        QDir(path).removeRecursively();
}

} // namespace

bool UnfinishedFolders::isTemporaryFolderName(const QString &name)
{
    // Takes the bare name, not a path: ".My Sans-a1B2c3.part" matches, ".-a1B2c3.part" does not,
    // as something must stand between the dot and the hyphen.
    static const QRegularExpression pattern(QStringLiteral("^\\..+-[A-Za-z0-9]{6}\\.part$"));
    return pattern.match(name).hasMatch();
}

UnfinishedFolders::UnfinishedFolders(QString listFile) : m_listFile(std::move(listFile))
{
    QStringList kept;
    for (const QString &line : readOtherRuns()) {
        bool isPid = false;
        // Only the first space separates, so a folder's own spaces survive: "4711 /f/.My
        // Sans-a1B2c3.part" gives 4711 and "/f/.My Sans-a1B2c3.part".
        const qint64 pid = line.section(u' ', 0, 0).toLongLong(&isPid);
        if (isPid && isRunning(pid))
            kept.append(line);
        else
            removeFolder(line.section(u' ', 1));
    }
    write(kept);
    const QMutexLocker lock(&liveMutex);
    live.insert(this);
}

UnfinishedFolders::~UnfinishedFolders()
{
    endCleanly();
    const QMutexLocker lock(&liveMutex);
    live.remove(this);
}

QStringList UnfinishedFolders::readOtherRuns() const
{
    if (m_listFile.isEmpty())
        return {};
    // The space keeps process 12 from taking "123 ..." for its own line. Own lines are left out
    // because write() makes them anew from `m_folders`.
    const QString own = QString::number(QCoreApplication::applicationPid()) + u' ';
    QStringList lines;
    const QByteArray text = readRegularFile(m_listFile, maximumListBytes).value_or(QByteArray());
    for (const QString &line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(own) && line.contains(u' '))
            lines.append(line);
    }
    return lines;
}

void UnfinishedFolders::write(const QStringList &otherRuns) const
{
    if (m_listFile.isEmpty())
        return;
    QStringList lines = otherRuns;
    for (const QString &folder : m_folders)
        lines.append(QString::number(QCoreApplication::applicationPid()) + u' ' + folder);
    if (lines.isEmpty()) {
        QFile::remove(m_listFile);
        return;
    }
    QDir().mkpath(QFileInfo(m_listFile).absolutePath());
    // The old list is replaced only by commit(), so a failed open or short write leaves it as it
    // was.
    QSaveFile file(m_listFile);
    const QByteArray text = lines.join(u'\n').toUtf8() + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        file.commit();
}

void UnfinishedFolders::add(const QString &folder)
{
    m_folders.append(folder);
    // Read afresh at each change, to carry over what other running processes have noted meanwhile.
    write(readOtherRuns());
}

void UnfinishedFolders::remove(const QString &folder)
{
    if (m_folders.removeAll(folder) > 0)
        write(readOtherRuns());
}

void UnfinishedFolders::endCleanly()
{
    // Makes a second call harmless, as when a destructor follows endAllCleanly().
    if (m_folders.isEmpty())
        return;
    for (const QString &folder : std::as_const(m_folders))
        removeFolder(folder);
    m_folders.clear();
    write(readOtherRuns());
}

void UnfinishedFolders::endAllCleanly()
{
    // Held for the whole walk: a destructor on another thread waits to leave `live`, so no pointer
    // here dangles.
    const QMutexLocker lock(&liveMutex);
    for (UnfinishedFolders *folders : std::as_const(live))
        folders->endCleanly();
}
