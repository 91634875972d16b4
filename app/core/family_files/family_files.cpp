// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_files.h"

#include "catalogue/font_info.h"
#include "family_file_job.h"
#include "family_licence.h"
#include "fonts/family_file_names.h"
#include "fonts/sha256.h"
#include "fonts/web_font_loader.h"
#include "install_record.h"
#include "platform/platform_services.h"
#include "variable_fonts/variable_file_manifest.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcFamilyFiles, "letterwell.familyfiles")

namespace {

// The files a family's folder holds: every static style, and for a download the variable files
// too, upright and italic, one per script subset, so that code that loads them (the Qt Quick
// snippet's FontLoader) finds them beside the static ones. Installed families keep to the static
// styles: the variable files name the same family, which the user's programs would list twice.
QList<FamilyFileJob::File> familyFiles(const FontInfo &info, const FontManifest &manifest, bool withVariableFiles)
{
    QList<FamilyFileJob::File> files;
    for (const FontManifest::File &file : manifest.files(info.name))
        files.append({file.address, familyFileName(info.name, file.style)});
    if (!withVariableFiles || !info.axes)
        return files;
    QStringList tags;
    for (const FontAxis &axis : *info.axes)
        tags.append(axis.tag);
    const VariableFileManifest &variable = VariableFileManifest::shipped();
    for (const bool italic : {false, true}) {
        for (const VariableFontFile &file : variable.files(info.name, italic))
            files.append({file.address, variableFileName(info.name, tags, italic, file.subset)});
    }
    return files;
}

} // namespace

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
      m_settings(std::move(settings)),
      m_unfinished(m_settings.unfinishedFoldersFile)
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

QList<InstalledFile> FamilyFiles::filesOf(const QString &family) const
{
    QList<InstalledFile> files;
    for (const FontManifest::File &file : m_loader.manifest().files(family))
        files.append({familyFileName(family, file.style), {}});
    // The licence is one of those the program writes, by its text.
    for (const char *code : {"ofl", "apache2", "ufl"}) {
        if (const auto licence = licenceText(QString::fromLatin1(code)))
            files.append({licence->fileName, sha256(licence->text)});
    }
    return files;
}

bool FamilyFiles::isInstalled(const QString &family) const
{
    // A folder of the family's that holds the record of an install, or (installed before records
    // were kept) every font file an install writes; not one a removal left with the user's files.
    const QString folder = installedPath(family);
    if (!isRealFolder(folder))
        return false;
    if (QFileInfo(QDir(folder).filePath(InstallRecord::fileName)).isFile())
        return true;
    const QList<FontManifest::File> fonts = m_loader.manifest().files(family);
    return !fonts.isEmpty() && std::all_of(fonts.begin(), fonts.end(), [&](const FontManifest::File &font) {
        return QFileInfo(QDir(folder).filePath(familyFileName(family, font.style))).isFile();
    });
}

QStringList FamilyFiles::busyFamilies() const
{
    QStringList families = m_jobs.keys();
    for (const QString &family : m_removing)
        families.append(family);
    return families;
}

QStringList FamilyFiles::installedFamilies() const
{
    const QStringList folders = QDir(m_installFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    const QSet<QString> present(folders.begin(), folders.end());
    QStringList families;
    for (const QString &family : m_loader.manifest().families()) {
        if (present.contains(familyFolderName(family)) && isInstalled(family))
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
    const Action action = install ? Action::Install : Action::Download;
    FamilyFileJob::Request request{name,
                                   familyFiles(*family.info(), m_loader.manifest(), !install),
                                   family.info()->license,
                                   parentFolder,
                                   !install,
                                   install};
    auto *job = new FamilyFileJob(m_loader, m_unfinished, std::move(request), this);
    m_jobs.insert(name, job);
    emit busyChanged();
    connect(job, &FamilyFileJob::progress, this,
            [this, name](int done, int total) { emit progress(name, done, total); });
    connect(
        job, &FamilyFileJob::finished, this,
        [this, name, action, install, job](bool ok, const QString &folder, const QString &error) {
            m_jobs.remove(name);
            job->deleteLater();
            emit busyChanged();
            if (ok)
                m_writtenFolders.insert(folder);
            if (!ok || !install) {
                const Outcome outcome = ok ? Outcome::Done : job->cancelled() ? Outcome::Cancelled : Outcome::Failed;
                emit finished(name, action, outcome, folder, error);
                return;
            }
            announceInstalledChange();
            refreshFontCache(folder,
                             [this, name, action, folder] { emit finished(name, action, Outcome::Done, folder, {}); });
        });
    job->start();
    return true;
}

bool FamilyFiles::remove(const QString &family)
{
    const QString path = installedPath(family);
    if (isBusy(family) || !isInstalled(family))
        return false;
    m_removing.insert(family);
    emit busyChanged();
    // Reading and hashing the family's files takes a while for a large family: a worker does it.
    auto *watcher = new QFutureWatcher<Removal>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, family, path] {
        watcher->deleteLater();
        const Removal removal = watcher->result();
        m_removing.remove(family);
        emit busyChanged();
        if (!removal.removed) {
            emit finished(family, Action::Remove, Outcome::Failed, {}, removal.error);
            return;
        }
        announceInstalledChange();
        const QString kept = removal.filesLeft > 0 ? path : QString();
        if (!kept.isEmpty())
            m_writtenFolders.insert(kept); // shown on request, with what was left in it
        refreshFontCache(kept.isEmpty() ? m_installFolder : kept, [this, family, kept, left = removal.filesLeft] {
            emit finished(family, Action::Remove, Outcome::Done, kept, {}, left);
        });
    });
    watcher->setFuture(
        QtConcurrent::run([path, expected = filesOf(family)] { return removeInstalledFiles(path, expected); }));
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
