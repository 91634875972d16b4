// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installed_fonts.h"

#include "fonts/sfnt_renamer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>

#include <cstdio>

namespace {

// Lays out a folder of numbered font families and points child processes at it through fontconfig.
// The constructor does the work in a fixed order: it reads the pool, writes renamed copies, writes
// the configuration, has fc-cache list the fonts, and creates a marker file at the end. A later
// run that finds the marker skips all of this. giveToChildProcesses() then puts the
// configuration's path into this process's environment, which children inherit.
QList<QByteArray> poolFiles(const QStringList &poolFolders)
{
    QList<QByteArray> pool;
    for (const QString &folder : poolFolders) {
        // Sorted by name, so that an unchanged pool gives the same file the same place, and so the
        // same installed numbers, each time.
        for (const QFileInfo &info :
             QDir(folder).entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
            QFile file(info.filePath());
            if (info.size() <= InstalledFonts::largestPoolFileBytes && file.open(QIODevice::ReadOnly))
                pool.append(file.readAll());
        }
    }
    return pool;
}

QByteArray configuration(const QString &fonts, const QString &cache)
{
    // The paths go into XML, so characters such as & and < must be escaped. Both are filled in by
    // one arg() call, which leaves a "%2" inside the first path alone.
    return QStringLiteral("<?xml version=\"1.0\"?>\n"
                          "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                          "<fontconfig>\n"
                          "  <dir>%1</dir>\n"
                          "  <cachedir>%2</cachedir>\n"
                          "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                          "</fontconfig>\n")
        .arg(fonts.toHtmlEscaped(), cache.toHtmlEscaped())
        .toUtf8();
}

} // namespace

InstalledFonts::InstalledFonts(int count, const QStringList &poolFolders)
    : m_count(count),
      m_folder(QDir::temp().filePath(QStringLiteral("letterwell-installed-fonts-%1").arg(count))),
      m_configuration(QDir(m_folder).filePath(QStringLiteral("fonts.conf")))
{
    const QDir folder(m_folder);
    // Written last: a folder without it is laid out again.
    const QString complete = folder.filePath(QStringLiteral("complete"));
    // Checked before the pool is read, so a finished layout needs no pool files.
    if (QFile::exists(complete))
        return;
    const QList<QByteArray> pool = poolFiles(poolFolders);
    if (pool.isEmpty())
        qFatal("--installed-fonts needs a --pool with font files of at most %lld bytes", largestPoolFileBytes);
    const QString fonts = folder.filePath(QStringLiteral("fonts"));
    const QString cache = folder.filePath(QStringLiteral("cache"));
    // Clears what an interrupted layout left, so that no half-written font or outdated cache is
    // taken over.
    QDir(fonts).removeRecursively();
    QDir(cache).removeRecursively();
    if (!QDir().mkpath(fonts) || !QDir().mkpath(cache))
        qFatal("cannot make %s", qPrintable(m_folder));
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("Installed %1").arg(i, 5, 10, QChar(u'0'));
        QFile file(QDir(fonts).filePath(QStringLiteral("installed-%1.ttf").arg(i, 5, 10, QChar(u'0'))));
        // The pool is used in turn: with 3 files, fonts 1, 2 and 3 take entries 0, 1 and 2, and
        // font 4 takes entry 0 again, under the family name "Installed 00004".
        if (!file.open(QIODevice::WriteOnly)
            || !writeRenamedSfnt(pool[(i - 1) % pool.size()], name, QStringLiteral("Regular"), file))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    QSaveFile settings(m_configuration);
    if (!settings.open(QIODevice::WriteOnly) || settings.write(configuration(fonts, cache)) < 0 || !settings.commit())
        qFatal("cannot write %s", qPrintable(m_configuration));
    QProcess refresh;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for fc-cache alone, so that it reads this configuration and fills this folder's cache;
    // the environment of the benchmark itself stays as it was.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), m_configuration);
    refresh.setProcessEnvironment(environment);
    refresh.start(QStringLiteral("fc-cache"), {fonts});
    // Waits without a time limit, as listing thousands of fonts can take long.
    if (!refresh.waitForFinished(-1) || refresh.exitCode() != 0)
        qFatal("fc-cache could not list %s", qPrintable(fonts));
    // Only the existence of this file counts, so it stays empty. Creating it any earlier would
    // make a later run accept an unfinished folder.
    QFile marker(complete);
    if (!marker.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(complete));
}

void InstalledFonts::giveToChildProcesses() const
{
    qputenv("FONTCONFIG_FILE", QFile::encodeName(m_configuration));
    std::printf("installed fonts: %d files in %s\n", m_count, qPrintable(m_folder));
    std::fflush(stdout);
}
