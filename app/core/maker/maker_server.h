// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "network/document_request.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

struct MakerSite;

// The client of the maker's web server: GET requests of small documents, each bounded in size and
// time (see defaultLimits), redirected only as network/reply_guard.h allows. HTTPS certificates
// are verified (Qt's default, never turned off here).
class MakerServer : public QObject {
    Q_OBJECT

public:
    // The server's answers are a version and a short list of apps, a few kilobytes; 1 MiB is far
    // beyond any real answer. 30 seconds let a slow mobile link through; a server that stalls or
    // drips bytes is dropped then.
    static constexpr ReplyLimits defaultLimits{1024 * 1024, 30 * 1000};

    // Reads the server's address from `site` at each request; `site` must outlive this object.
    explicit MakerServer(const MakerSite &site, ReplyLimits limits = defaultLimits, QObject *parent = nullptr);

    const ReplyLimits &limits() const { return m_limits; }
    int requestsSent() const { return m_requestsSent; }

    // Sends GET of the server's address followed by `pathAndQuery` (taken unescaped) and calls
    // `done` with the document, or with nothing when the request fails (the reason goes to the
    // "letterwell.maker" warnings). Without a server nothing is sent: one info line of
    // "letterwell.maker" in the object's life says so, and `done` gets nothing on a later turn of
    // the event loop. Nothing is called once `context` is gone.
    void get(const QString &pathAndQuery, QObject *context, std::function<void(std::optional<HttpDocument>)> done);

private:
    const MakerSite &m_site;
    const ReplyLimits m_limits;
    QNetworkAccessManager m_network;
    int m_requestsSent = 0;
    bool m_toldNoServer = false;
};
