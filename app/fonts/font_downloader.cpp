#include "font_downloader.h"

#include "font_disk_cache.h"
#include "font_server.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FontDownloader::FontDownloader(QString serverBase, Settings settings, QObject *parent)
    : QObject(parent), m_serverBase(std::move(serverBase)), m_settings(settings)
{
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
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

bool FontDownloader::withdraw(const QString &address)
{
    return m_waiting.removeOne(address);
}

void FontDownloader::refuse(const QString &address)
{
    m_refused.insert(address);
    m_waiting.removeOne(address);
}

bool FontDownloader::failedRecently(const QString &address) const
{
    if (m_refused.contains(address))
        return true;
    const auto it = m_failures.constFind(address);
    return it != m_failures.constEnd() && !it->hasExpired();
}

void FontDownloader::startWaiting()
{
    while (!m_waiting.isEmpty() && m_running.size() < m_settings.concurrentDownloads) {
        const QString address = m_waiting.takeLast();
        QNetworkRequest request(fontFileUrl(m_serverBase, address));
        request.setTransferTimeout(m_settings.transferTimeoutMs);
        QNetworkReply *reply = m_network.get(request);
        m_running.insert(address, reply);
        ++m_started;
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > FontDiskCache::maximumFileSize)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, address] { finish(reply, address); });
    }
}

void FontDownloader::finish(QNetworkReply *reply, const QString &address)
{
    reply->deleteLater();
    m_running.remove(address);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const QByteArray data = ok ? reply->readAll() : QByteArray();
    if (ok) {
        m_failures.remove(address);
        emit downloaded(address, data);
    } else {
        m_failures.insert(address, QDeadlineTimer(m_settings.failureMemoryMs));
        emit failed(address);
    }
    startWaiting();
}
