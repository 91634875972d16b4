// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_downloader.h"

#include "font_server.h"
#include "network/reply_guard.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>

namespace {

// What Qt buffers of a reply before the downloader writes it out.
constexpr qint64 readBufferBytes = 256 * 1024;
// What the downloader reads of it at a time.
constexpr qsizetype readPieceBytes = 64 * 1024;

// Why a download failed, as the user is told.
QString failureText(const QNetworkReply *reply, bool refused)
{
    if (refused)
        return QStringLiteral("The font server sent more than a font file.");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299))
        return QStringLiteral("The font server answered with an error (HTTP %1).").arg(status);
    switch (reply->error()) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("The font server did not answer in time.");
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("The font server cannot be reached. Is the computer online?");
    default:
        return QStringLiteral("The font could not be downloaded.");
    }
}

bool isSuccess(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace

FontDownloader::FontDownloader(QString serverBase, QString spoolDirectory, Settings settings,
                               std::function<bool(const QString &)> wanted, QObject *parent)
    : QObject(parent),
      m_serverBase(std::move(serverBase)),
      m_spoolDirectory(std::move(spoolDirectory)),
      m_settings(settings),
      m_wanted(std::move(wanted))
{
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_recheck.setSingleShot(true);
    connect(&m_recheck, &QTimer::timeout, this, &FontDownloader::startWaiting);
}

FontDownloader::~FontDownloader()
{
    // Replies are children of the network access manager; their spool files go with them.
    for (const Download &download : std::as_const(m_running))
        download.reply->disconnect(this);
}

bool FontDownloader::request(const QString &address)
{
    if (failedRecently(address))
        return false;
    if (m_running.contains(address))
        return true;
    m_waiting.removeOne(address);
    m_waiting.append(address);
    startWaiting();
    return true;
}

bool FontDownloader::withdraw(const QString &address) { return m_waiting.removeOne(address); }

void FontDownloader::refuse(const QString &address, const QString &reason)
{
    m_refused.insert(address);
    m_waiting.removeOne(address);
    if (!reason.isEmpty())
        m_refusalReasons.insert(address, reason);
}

void FontDownloader::forgive(const QString &address)
{
    m_refused.remove(address);
    m_refusalReasons.remove(address);
    m_failures.remove(address);
}

QString FontDownloader::failureReason(const QString &address) const
{
    if (m_serverBase.isEmpty())
        return QStringLiteral("No font server is set for this run.");
    if (m_refused.contains(address))
        return m_refusalReasons.value(address, QStringLiteral("The font server sent a file that is not a sound font."));
    return m_failureReasons.value(address);
}

bool FontDownloader::failedRecently(const QString &address) const
{
    // Without a server (the one named in the environment was refused) nothing is ever sent.
    if (m_refused.contains(address) || m_serverBase.isEmpty())
        return true;
    const auto it = m_failures.constFind(address);
    return it != m_failures.constEnd() && !it->hasExpired();
}

void FontDownloader::startWaiting()
{
    const int screenSlots = std::clamp(m_settings.screenSlots, 0, m_settings.concurrentDownloads - 1);
    const int openSlots = m_settings.concurrentDownloads - screenSlots;
    const auto wanted = [this](const QString &address) { return m_wanted && m_wanted(address); };
    while (!m_waiting.isEmpty()) {
        int inOpenSlots = 0;
        int inScreenSlots = 0;
        QString givesWay; // a download in a screen slot that yields to a wanted request
        bool requeue = false;
        for (auto it = m_running.cbegin(); it != m_running.cend(); ++it) {
            if (!it->screenSlot) {
                ++inOpenSlots;
            } else if (++inScreenSlots; !wanted(it.key())) {
                givesWay = it.key();
                requeue = false;
            } else if (givesWay.isEmpty() && crawls(*it)) {
                givesWay = it.key();
                requeue = true;
            }
        }
        // The newest waiting request takes an open slot; failing that, the newest wanted one
        // takes a screen slot, freed for it if need be.
        if (inOpenSlots < openSlots) {
            start(m_waiting.takeLast(), false);
            continue;
        }
        const auto newestWanted = std::find_if(m_waiting.crbegin(), m_waiting.crend(), wanted);
        if (newestWanted == m_waiting.crend())
            return;
        if (inScreenSlots == screenSlots && givesWay.isEmpty()) {
            // Looked at again once a download there may have become slow.
            if (!m_recheck.isActive())
                m_recheck.start(std::max(100, m_settings.screenTurnMs / 5));
            return;
        }
        const QString address = *newestWanted;
        if (inScreenSlots == screenSlots) {
            drop(givesWay);
            if (requeue)
                m_waiting.prepend(givesWay); // its turn comes after every newer request
        }
        m_waiting.removeOne(address);
        start(address, true);
    }
}

bool FontDownloader::crawls(const Download &download) const
{
    const qint64 elapsed = download.clock.elapsed();
    return elapsed >= m_settings.screenTurnMs
        && download.file->size() * 1000 < qint64(m_settings.slowBytesPerSecond) * elapsed;
}

void FontDownloader::drop(const QString &address)
{
    const Download download = m_running.take(address);
    download.reply->disconnect(this);
    download.reply->abort();
    download.reply->deleteLater();
}

void FontDownloader::start(const QString &address, bool screenSlot)
{
    // The spool file is made before the request, so a server's reply never lands in memory.
    // When the cache folder cannot take it (read-only, full), the system's temporary folder does.
    auto *file = new QTemporaryFile(QDir(m_spoolDirectory).filePath(QStringLiteral("download-XXXXXX.part")));
    if (!QDir().mkpath(m_spoolDirectory) || !file->open()) {
        delete file;
        file = new QTemporaryFile(QDir(QDir::tempPath()).filePath(QStringLiteral("letterwell-download-XXXXXX.part")));
        file->open();
    }

    QNetworkRequest request(fontFileUrl(m_serverBase, address));
    request.setTransferTimeout(m_settings.transferTimeoutMs);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    // Setting the header also stops Qt from unpacking compressed replies by itself.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply *reply = m_network.get(request);
    reply->setReadBufferSize(readBufferBytes);
    file->setParent(reply);
    Download download{reply, file, !file->isOpen(), screenSlot, {}};
    download.clock.start();
    m_running.insert(address, download);
    ++m_started;
    if (!file->isOpen())
        QTimer::singleShot(0, reply, &QNetworkReply::abort);

    abortAtDeadline(reply, m_settings.deadlineMs);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, address] { checkHeaders(address); });
    connect(reply, &QNetworkReply::readyRead, this, [this, address] { receive(address); });
    connect(reply, &QNetworkReply::finished, this, [this, address] { finish(address); });
}

void FontDownloader::checkHeaders(const QString &address)
{
    const auto it = m_running.find(address);
    if (it == m_running.end())
        return;
    Download &download = *it;
    QNetworkReply *reply = download.reply;
    if (!isSuccess(reply))
        return; // a redirection or an error page: judged when it ends
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if ((!encoding.isEmpty() && encoding != "identity") || announced > m_settings.maximumFileBytes) {
        download.refused = true;
        reply->abort();
    }
}

void FontDownloader::receive(const QString &address)
{
    const auto it = m_running.find(address);
    if (it == m_running.end())
        return;
    Download &download = *it;
    QNetworkReply *reply = download.reply;
    if (!reply->isOpen())
        return; // aborted: nothing more to read
    // A buffer of its own for each piece would be a fresh mapping of memory each time: pieces of a
    // quarter of a megabyte are beyond what the allocator serves from its heaps.
    if (m_readBuffer.isEmpty())
        m_readBuffer.resize(readPieceBytes);
    for (qint64 got; (got = reply->read(m_readBuffer.data(), m_readBuffer.size())) > 0;) {
        if (download.refused || !isSuccess(reply))
            continue; // read and let go of
        if (download.file->pos() + got > m_settings.maximumFileBytes
            || download.file->write(m_readBuffer.constData(), got) != got) {
            download.refused = true;
            reply->abort();
            return;
        }
    }
}

void FontDownloader::finish(const QString &address)
{
    receive(address); // what is left in Qt's buffer
    const Download download = m_running.take(address);
    QNetworkReply *reply = download.reply;
    reply->deleteLater(); // and the spool file with it
    const bool ok =
        reply->error() == QNetworkReply::NoError && isSuccess(reply) && !download.refused && download.file->flush();
    if (ok) {
        m_failures.remove(address);
        m_failureReasons.remove(address);
        emit downloaded(address, download.file->fileName());
    } else {
        m_failures.insert(address, QDeadlineTimer(m_settings.failureMemoryMs));
        m_failureReasons.insert(address, failureText(reply, download.refused));
        emit failed(address);
    }
    startWaiting();
}
