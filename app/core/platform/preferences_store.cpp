// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preferences_store.h"

#include "util/diagnostics.h"
#include "write_failure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void warn(const QString &text) { qCWarning(lcPreferences).noquote() << text; }

// The preferences are usually a few kilobytes; at their largest they hold three example texts of
// the editor's longest (a few MB at worst, see ExampleTextEditor) and a downloaded feed of at most
// 1 MiB. A larger file is not one this program wrote, and is never read whole.
constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

struct FileContents {
    enum Result { Read, NotRegular, TooLarge, Unreadable } result = Read;
    QByteArray data;
    QString error;
};

// Reads the file at most up to the bound, and only a regular file: a FIFO, device or socket in its
// place (or a link to one) is never read, and opening never blocks. A link to a regular file is
// followed, since a preferences file kept with other settings files often is one.
FileContents readFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto unreadable = [] {
        return FileContents{FileContents::Unreadable, {}, QString::fromLocal8Bit(std::strerror(errno))};
    };
    const auto check = [](const struct stat &info) {
        if (!S_ISREG(info.st_mode))
            return FileContents::NotRegular;
        return info.st_size > maximumFileSize ? FileContents::TooLarge : FileContents::Read;
    };
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return unreadable();
    if (const auto result = check(info); result != FileContents::Read)
        return {result, {}, {}};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable();
    FileContents contents;
    // What was opened is looked at again: the entry may have been replaced in between.
    if (::fstat(fd, &info) != 0) {
        contents = unreadable();
    } else if (contents.result = check(info); contents.result == FileContents::Read) {
        // Sized by what the file says it holds, and read one byte beyond the bound at most.
        contents.data.resize(qMin<qint64>(info.st_size, maximumFileSize) + 1);
        qsizetype filled = 0;
        for (;;) {
            const ssize_t got = ::read(fd, contents.data.data() + filled, size_t(contents.data.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                contents = unreadable();
                break;
            }
            filled += got;
            if (got == 0 || filled > maximumFileSize)
                break;
            if (filled == contents.data.size())
                contents.data.resize(qMin<qint64>(contents.data.size() * 2, maximumFileSize + 1));
        }
        contents.data.truncate(filled);
        if (filled > maximumFileSize)
            contents = {FileContents::TooLarge, {}, {}};
    }
    ::close(fd);
    return contents;
}

// Writes the text as the whole file, or leaves the old file as it is; returns why it failed, or
// nothing. Each step is checked where it happens, errno included: QSaveFile buffers writes and
// does not notice a failed flush when it commits, so the flush is done and checked first.
std::optional<QString> writeWhole(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    errno = 0;
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
    const int error = errno;
    if (written && file.commit())
        return std::nullopt;
    const QString reason =
        writeFailureReason(written ? errno : error, QStringLiteral("the preferences folder"), file.errorString());
    file.cancelWriting();
    return reason;
}

} // namespace

PreferencesStore::PreferencesStore(QString filePath, QObject *parent) : QObject(parent), m_filePath(std::move(filePath))
{}

PreferencesStore::~PreferencesStore() { flush(); }

void PreferencesStore::open(std::function<void(const QString &)> done)
{
    QTimer::singleShot(0, this, [this, done = std::move(done)] {
        const QString error = openFile();
        m_open = error.isEmpty();
        done(error);
    });
}

QString PreferencesStore::openFile()
{
    const QFileInfo info(m_filePath);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("cannot create the folder %1").arg(info.absolutePath());
    if (info.isDir())
        return QStringLiteral("%1 is a folder, not a file").arg(m_filePath);
    if (!info.exists())
        return {};

    const FileContents contents = readFile(m_filePath);
    switch (contents.result) {
    case FileContents::Unreadable:
        warn(QStringLiteral("cannot read %1 (%2); using defaults and leaving the file untouched")
                 .arg(m_filePath, contents.error));
        m_readOnly = true;
        return {};
    case FileContents::NotRegular:
        warn(QStringLiteral("%1 is not a regular file; using defaults and leaving it untouched").arg(m_filePath));
        m_readOnly = true;
        return {};
    case FileContents::TooLarge:
        break; // not a preferences file: kept aside below
    case FileContents::Read: {
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(contents.data, &parseError);
        if (parseError.error == QJsonParseError::NoError && document.isObject()) {
            m_snapshot = document.object();
            return {};
        }
        break;
    }
    }

    const QString keptAs = m_filePath + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(m_filePath, keptAs)) {
        warn(QStringLiteral("%1 is damaged; kept it as %2 and started with defaults").arg(m_filePath, keptAs));
    } else {
        warn(QStringLiteral("%1 is damaged and cannot be moved aside; using defaults without saving").arg(m_filePath));
        m_readOnly = true;
    }
    return {};
}

std::optional<QString> PreferencesStore::text(const QString &key) const
{
    const QJsonValue value = m_snapshot.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> PreferencesStore::boolean(const QString &key) const
{
    const QJsonValue value = m_snapshot.value(key);
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

void PreferencesStore::setText(const QString &key, const QString &value) { setValue(key, value); }

void PreferencesStore::setBoolean(const QString &key, bool value) { setValue(key, value); }

void PreferencesStore::setValue(const QString &key, const QJsonValue &value)
{
    m_snapshot.insert(key, value);
    m_dirty = true;
    if (m_flushScheduled)
        return;
    m_flushScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_flushScheduled = false;
        flush();
    });
}

void PreferencesStore::flush()
{
    if (!m_dirty || m_readOnly || !m_open)
        return;
    const std::optional<QString> failure =
        writeWhole(m_filePath, QJsonDocument(m_snapshot).toJson(QJsonDocument::Indented));
    // A failed write stays pending: the next change writes every value again.
    m_dirty = failure.has_value();
    const QString problem = failure ? QStringLiteral("Preferences could not be saved: ") + *failure : QString();
    if (problem == m_saveProblem)
        return;
    if (failure && m_saveProblem.isEmpty())
        warn(QStringLiteral("cannot write %1: %2").arg(m_filePath, *failure));
    m_saveProblem = problem;
    emit saveProblemChanged();
}
