// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_files.h"

#include "catalogue/font_info.h"
#include "family_file_job.h"
#include "family_licence.h"
#include "fonts/family_file_names.h"
#include "fonts/web_font_loader.h"
#include "platform/platform_services.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcFamilyFiles, "letterwell.familyfiles")

QString localFolder(const QString &folder)
{
    const QUrl url(folder);
    return url.isLocalFile() ? url.toLocalFile() : folder;
}

// A real folder, not a link to one: what is removed is the folder itself, never a link's target.
bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

} // namespace

FamilyFiles::FamilyFiles(WebFontLoader &loader, LinkOpener &opener, QString userFontsFolder, QString downloadsFolder,
                         Settings settings, QObject *parent)
    : QObject(parent),
      m_loader(loader),
      m_opener(opener),
      m_installFolder(QDir(userFontsFolder).filePath(QStringLiteral("Letterwell"))),
      m_downloadsFolder(std::move(downloadsFolder)),
      m_settings(std::move(settings))
{
    removeLeftovers();
}

void FamilyFiles::removeLeftovers() const
{
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-leftoverAgeMs);
    const QFileInfoList folders =
        QDir(m_installFolder)
            .entryInfoList({QStringLiteral(".*.part"), QStringLiteral(".removing-*")},
                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        if (folder.lastModified() < before)
            QDir(folder.filePath()).removeRecursively();
    }
}

// Jobs are children: a job still running removes its temporary folder as it goes.
FamilyFiles::~FamilyFiles() = default;

QString FamilyFiles::installedPath(const QString &family) const
{
    return QDir(m_installFolder).filePath(familyFolderName(family));
}

bool FamilyFiles::isInstalled(const QString &family) const { return isRealFolder(installedPath(family)); }

QStringList FamilyFiles::installedFamilies() const
{
    const QStringList folders = QDir(m_installFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const QSet<QString> present(folders.begin(), folders.end());
    QStringList families;
    for (const QString &family : m_loader.manifest().families()) {
        if (present.contains(familyFolderName(family)))
            families.append(family);
    }
    return families;
}

void FamilyFiles::announceInstalledChange()
{
    ++m_installedChanges;
    emit installedChanged();
}

QString FamilyFiles::licenceFileName(const FontInfoView &family) const
{
    const auto licence = family.valid() ? licenceText(family.info()->license) : std::nullopt;
    return licence ? licence->fileName : QString();
}

bool FamilyFiles::download(const FontInfoView &family, const QString &folder)
{
    return startJob(family, localFolder(folder), false);
}

bool FamilyFiles::install(const FontInfoView &family)
{
    if (!family.valid() || isInstalled(family.name()))
        return false;
    QDir().mkpath(m_installFolder);
    return startJob(family, m_installFolder, true);
}

bool FamilyFiles::startJob(const FontInfoView &family, const QString &parentFolder, bool install)
{
    if (!family.valid() || m_jobs.contains(family.name()))
        return false;
    const QString name = family.name();
    const QString action = install ? QStringLiteral("install") : QStringLiteral("download");
    FamilyFileJob::Request request{name, m_loader.manifest().files(name), family.info()->license, parentFolder,
                                   !install};
    auto *job = new FamilyFileJob(m_loader, std::move(request), this);
    m_jobs.insert(name, job);
    emit busyChanged();
    connect(job, &FamilyFileJob::progress, this,
            [this, name](int done, int total) { emit progress(name, done, total); });
    connect(job, &FamilyFileJob::finished, this,
            [this, name, action, install, job](bool ok, const QString &folder, const QString &error) {
                m_jobs.remove(name);
                job->deleteLater();
                emit busyChanged();
                if (ok)
                    m_writtenFolders.insert(folder);
                if (!ok || !install) {
                    emit finished(name, action, ok, folder, error);
                    return;
                }
                announceInstalledChange();
                refreshFontCache(folder,
                                 [this, name, action, folder] { emit finished(name, action, true, folder, {}); });
            });
    job->start();
    return true;
}

bool FamilyFiles::remove(const QString &family)
{
    const QString path = installedPath(family);
    if (m_jobs.contains(family) || !isRealFolder(path))
        return false;
    // The folder leaves its place in one step, into a hidden temporary folder beside it, which is
    // then removed with what it holds (links inside are removed, never followed).
    QTemporaryDir bin(QDir(m_installFolder).filePath(QStringLiteral(".removing-XXXXXX")));
    const QString moved = bin.filePath(QStringLiteral("family"));
    if (!bin.isValid() || !QDir().rename(path, moved)) {
        QTimer::singleShot(0, this, [this, family] {
            emit finished(family, QStringLiteral("remove"), false, {},
                          QStringLiteral("%1 could not be removed from %2.").arg(family, m_installFolder));
        });
        return true;
    }
    bin.remove();
    announceInstalledChange();
    refreshFontCache(m_installFolder,
                     [this, family] { emit finished(family, QStringLiteral("remove"), true, {}, {}); });
    return true;
}

bool FamilyFiles::openFolder(const QString &folder)
{
    if (!m_writtenFolders.contains(folder) || !isRealFolder(folder))
        return false;
    return m_opener.open(QUrl::fromLocalFile(folder));
}

void FamilyFiles::cancel(const QString &family)
{
    if (FamilyFileJob *job = m_jobs.value(family))
        job->cancel();
}

void FamilyFiles::refreshFontCache(const QString &folder, std::function<void()> done)
{
    // fc-cache scans the folders it is given and writes fontconfig's cache of them; other
    // programs' fontconfig then sees the change at once. A failure only delays that until
    // fontconfig rescans by itself, so it is logged, not reported.
    auto *process = new QProcess(this);
    process->setProgram(m_settings.fontCacheProgram);
    process->setArguments({folder});
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    auto *deadline = new QTimer(process);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, process, &QProcess::kill);
    connect(process, &QProcess::finished, this, [process, folder, done](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            qCWarning(lcFamilyFiles) << process->program() << "failed for" << folder;
        process->deleteLater();
        done();
    });
    connect(process, &QProcess::errorOccurred, this, [process, folder, done](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return; // a crash or a kill ends in finished() as well
        qCWarning(lcFamilyFiles) << process->program() << "could not be started for" << folder;
        process->deleteLater();
        done();
    });
    deadline->start(m_settings.fontCacheTimeoutMs);
    process->start();
}
