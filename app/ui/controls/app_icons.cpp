// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_icons.h"

#include "network/icon_image.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickTextureFactory>
#include <QUrl>
#include <QtConcurrent>

#include <atomic>

namespace {

// One icon asked for by the engine. It is the engine's until finished() is emitted, which happens
// exactly once, also for an icon the engine no longer wants.
class IconResponse final : public QQuickImageResponse {
public:
    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }
    QString errorString() const override { return m_problem; }
    void cancel() override { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    void finish(const QImage &image, const QString &problem)
    {
        m_image = image;
        m_problem = image.isNull() && problem.isEmpty() ? QStringLiteral("no image") : problem;
        emit finished();
    }

private:
    QImage m_image;
    QString m_problem;
    std::atomic<bool> m_cancelled = false;
};

} // namespace

// Fetches the icons, a few at a time, oldest request first.
class IconFetcher final : public QObject {
public:
    IconFetcher(QQmlNetworkAccessManagerFactory &network, int concurrent)
        : m_network(network.create(this)),
          m_concurrent(concurrent)
    {}

    void enqueue(IconResponse *response, const QUrl &address, QSize shown)
    {
        m_waiting.append({response, address, shown});
        startWaiting();
    }

private:
    struct Request {
        IconResponse *response;
        QUrl address;
        QSize shown;
    };

    void startWaiting()
    {
        while (m_running < m_concurrent && !m_waiting.isEmpty()) {
            const Request request = m_waiting.takeFirst();
            if (request.response->isCancelled() || !request.address.isValid()) {
                request.response->finish({}, QStringLiteral("not asked for"));
                continue;
            }
            ++m_running;
            QNetworkReply *reply = m_network->get(QNetworkRequest(request.address));
            connect(reply, &QNetworkReply::finished, this, [this, reply, request] {
                reply->deleteLater();
                if (reply->error() != QNetworkReply::NoError || request.response->isCancelled()) {
                    request.response->finish({}, reply->errorString());
                    done();
                    return;
                }
                auto *watcher = new QFutureWatcher<IconImage>(this);
                connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request] {
                    watcher->deleteLater();
                    const IconImage icon = watcher->result();
                    request.response->finish(icon.image, icon.problem);
                    done();
                });
                watcher->setFuture(
                    QtConcurrent::run(decodeIcon, reply->readAll(), request.shown, IconImage::maximumPixels));
            });
        }
    }

    void done()
    {
        --m_running;
        startWaiting();
    }

    QNetworkAccessManager *m_network;
    const int m_concurrent;
    int m_running = 0;
    QList<Request> m_waiting;
};

AppIconProvider::AppIconProvider(QQmlNetworkAccessManagerFactory &network, int concurrent)
    : m_fetcher(new IconFetcher(network, concurrent))
{}

AppIconProvider::~AppIconProvider() { m_fetcher->deleteLater(); }

QQuickImageResponse *AppIconProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new IconResponse;
    const QUrl address(QUrl::fromPercentEncoding(id.toUtf8()));
    QMetaObject::invokeMethod(
        m_fetcher,
        [fetcher = m_fetcher, response, address, requestedSize] { fetcher->enqueue(response, address, requestedSize); },
        Qt::QueuedConnection);
    return response;
}
