// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker_server.h"

#include "maker_site.h"
#include "util/diagnostics.h"

#include <QTimer>
#include <QUrl>

// Sends small GET requests to the configured server and hands each caller a document or nothing.
// The constructor only keeps a reference to the site, and get() reads the base address anew at
// each call, then passes the request to getDocument with the limits.
MakerServer::MakerServer(const MakerSite &site, ReplyLimits limits, QObject *parent)
    : QObject(parent),
      m_site(site),
      m_limits(limits)
{}

void MakerServer::get(const QString &pathAndQuery, QObject *context,
                      std::function<void(std::optional<HttpDocument>)> done)
{
    if (m_site.baseUrl.isEmpty()) {
        if (!m_toldNoServer) {
            m_toldNoServer = true;
            qCInfo(lcMaker) << "no maker server configured: no update check, no other-apps feed";
        }
        // Answered through the event loop, so `done` does not run inside get() and callers see the
        // same order as with a real request.
        QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    const QUrl url(m_site.baseUrl + pathAndQuery, QUrl::TolerantMode);
    ++m_requestsSent;
    getDocument(m_network, url, m_limits, context,
                [url, done = std::move(done)](std::optional<HttpDocument> document, const QString &failure) {
                    if (!document)
                        qCInfo(lcMaker).noquote() << url.toDisplayString() << "failed:" << failure;
                    done(std::move(document));
                });
}
