// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_file_job.h"

#include "family_licence.h"
#include "folder_placement.h"
#include "fonts/family_file_names.h"
#include "fonts/sha256.h"
#include "fonts/web_font_loader.h"
#include "platform/write_failure.h"
#include "unfinished_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>

namespace {

// Writes a new file; the reason in words when it fails (a full disk, a folder that went away),
// from the errno of the step that failed.
QString writeNewFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // Successful calls need not reset errno, so an old value could otherwise pass for the cause.
    errno = 0;
    // NewOnly makes open() fail when the file exists, so nothing is overwritten. flush() belongs
    // to the test because write() may only fill a buffer, and a full disk would show up later.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(data) == data.size() && file.flush())
        return {};
    // Copied at once, before the calls that build the message can change it.
    const int error = errno;
    return QStringLiteral("%1 could not be written: %2")
        .arg(QFileInfo(path).fileName(), writeFailureReason(error, QStringLiteral("the folder"), file.errorString()));
}

} // namespace

// The destructor still uses the loader and the list of unfinished folders, so both must outlive
// the job.
FamilyFileJob::FamilyFileJob(WebFontLoader &loader, UnfinishedFolders &unfinished, Request request, QObject *parent)
    : QObject(parent),
      m_loader(loader),
      m_unfinished(unfinished),
      m_request(std::move(request))
{}

FamilyFileJob::~FamilyFileJob()
{
    // An ended job has no fetches to take back: fail() withdrew them, or every file had arrived.
    if (!m_ended)
        m_loader.withdrawFetches(this);
    dropFolder();
}

// Takes the folder off the unfinished list and lets go of it. A second call does nothing, as
// m_folder is null by then, so the destructor may follow fail().
void FamilyFileJob::dropFolder()
{
    if (!m_folder)
        return;
    // start() lists a folder only once it is valid, so an invalid one has no entry to remove.
    if (m_folder->isValid())
        m_unfinished.remove(m_folder->path());
    m_folder.reset(); // removes the temporary folder and what it holds
}

void FamilyFileJob::start()
{
    if (m_request.files.isEmpty()) {
        // Problems found within start() are reported from the event loop, so finished is not
        // emitted before start() returns. With `this` as the context, the call is dropped if the
        // job is deleted first.
        QTimer::singleShot(0, this,
                           [this] { fail(QStringLiteral("Letterwell knows no files of %1.").arg(m_request.family)); });
        return;
    }
    const QString name = familyFolderName(m_request.family);
    const QFileInfo parent(m_request.parentFolder);
    if (parent.isDir()) {
        // QTemporaryDir replaces the XXXXXX with a unique part, so two jobs for one family do not
        // share a folder. The leading dot hides it on Unix-like systems while it fills.
        m_folder = std::make_unique<QTemporaryDir>(
            QDir(m_request.parentFolder).filePath(u'.' + name + QStringLiteral("-XXXXXX.part")));
    }
    if (!m_folder || !m_folder->isValid()) {
        const QString reason = m_folder ? m_folder->errorString() : QStringLiteral("it is not a folder");
        QTimer::singleShot(0, this, [this, reason] {
            fail(QStringLiteral("%1 cannot take the files: %2").arg(m_request.parentFolder, reason));
        });
        return;
    }
    // Listed before any file is requested, so the folder is on record for as long as it is being
    // filled.
    m_unfinished.add(m_folder->path());
    emit progress(0, filesTotal());
    for (const File &file : std::as_const(m_request.files)) {
        // The callback keeps its own copy of `file`, as the answer may come after this loop has
        // ended.
        m_loader.fetchFile(file.address, this, [this, file](const QByteArray &font, const QString &problem) {
            arrived(file, font, problem);
        });
    }
}

void FamilyFileJob::cancel()
{
    if (m_ended)
        return;
    // Set before fail(), so that it already holds when finished is emitted.
    m_cancelled = true;
    fail(QStringLiteral("Cancelled."));
}

void FamilyFileJob::arrived(const File &file, const QByteArray &font, const QString &problem)
{
    // Once the job has ended m_folder is null, so a late answer must stop here.
    if (m_ended)
        return;
    const QString &fileName = file.name;
    // Empty data counts as a failed download, even if `problem` is empty too.
    if (font.isEmpty()) {
        fail(QStringLiteral("%1 could not be downloaded. %2").arg(fileName, problem));
        return;
    }
    if (const QString error = writeNewFile(m_folder->filePath(fileName), font); !error.isEmpty()) {
        fail(error);
        return;
    }
    // The hash is of the bytes received, not of the file read back. Entries stand in order of
    // arrival, which may differ from the order of the request.
    m_written.append({fileName, sha256(font)});
    ++m_done;
    emit progress(m_done, filesTotal());
    // A failed file ends the job, so the count reaches the total only when every file has been
    // written.
    if (m_done == filesTotal())
        complete();
}

// Adds the licence and the record, and places the folder last, so a failure on the way leaves only
// the temporary folder, which fail() drops.
void FamilyFileJob::complete()
{
    if (const auto licence = licenceText(m_request.licence)) {
        if (const QString error = writeNewFile(m_folder->filePath(licence->fileName), licence->text);
            !error.isEmpty()) {
            fail(error);
            return;
        }
        m_written.append({licence->fileName, sha256(licence->text)});
    }
    // Written after the licence so that the record lists it too; the record has no entry for
    // itself.
    if (m_request.recorded) {
        const QString error = writeNewFile(m_folder->filePath(InstallRecord::fileName), InstallRecord::text(m_written));
        if (!error.isEmpty()) {
            fail(error);
            return;
        }
    }
    // A temporary folder is the owner's alone; the family's folder is as readable as any other.
    QFile::setPermissions(m_folder->path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther);
    const Placement placement = placeFolder(m_folder->path(), familyFolderName(m_request.family), m_request.numbered);
    if (!placement.placed) {
        fail(placement.error);
        return;
    }
    // Must precede dropFolder(), whose reset would otherwise delete whatever stands at the
    // temporary path. That call then only clears the unfinished entry and frees the object.
    m_folder->setAutoRemove(false);
    dropFolder();
    m_ended = true;
    emit finished(true, placement.path, {});
}

void FamilyFileJob::fail(const QString &error)
{
    // Set first, so that arrived() and cancel() do nothing if the steps below lead back to them.
    m_ended = true;
    m_loader.withdrawFetches(this);
    dropFolder();
    emit finished(false, {}, error);
}
