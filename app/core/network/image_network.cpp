// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_network.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Supplies network access managers that put the reply guard on the web requests made through them.
// The factory's create() builds a manager with the factory's limits and, given a folder, a disk
// cache. The manager's createRequest() then either sends a request guarded or replaces it with one
// that fails.
class GuardedNetworkAccessManager final : public QNetworkAccessManager {
public:
    GuardedNetworkAccessManager(ReplyLimits limits, QObject *parent) : QNetworkAccessManager(parent), m_limits(limits)
    {}

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *outgoingData) override
    {
        const QString scheme = original.url().scheme();
        if (op != GetOperation || (scheme != u"http" && scheme != u"https")) {
            // An empty address fails at once with an error reply; nothing leaves the program.
            return QNetworkAccessManager::createRequest(GetOperation, QNetworkRequest(QUrl()), nullptr);
        }
        // The guard's settings go on a copy: the caller's other headers and attributes are kept,
        // but its own redirect policy is overwritten.
        QNetworkRequest request(original);
        prepareGuardedRequest(request);
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
        guardReply(reply, m_limits);
        return reply;
    }

private:
    const ReplyLimits m_limits;
};

} // namespace

ImageNetworkFactory::ImageNetworkFactory(QString cacheDirectory, ReplyLimits limits)
    : m_cacheDirectory(std::move(cacheDirectory)),
      m_limits(limits)
{}

// Each call makes a new manager and only reads constant members, so calls on several threads share
// nothing that changes. The manager belongs to `parent` and the cache to the manager.
QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    auto *network = new GuardedNetworkAccessManager(m_limits, parent);
    if (!m_cacheDirectory.isEmpty()) {
        auto *cache = new QNetworkDiskCache(network);
        cache->setCacheDirectory(m_cacheDirectory);
        cache->setMaximumCacheSize(cacheBytes);
        network->setCache(cache);
    }
    return network;
}
