// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reply_guard.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// Holds replies from outside servers to limits on size, time, encoding and redirects.
// prepareGuardedRequest() comes before sending and makes Qt ask about each redirect; guardReply()
// comes right after and answers through isAcceptableRedirect(). A breach ends in abort(), so
// callers handle it like any other failed reply.
bool isWebScheme(const QString &scheme) { return scheme == u"http" || scheme == u"https"; }

} // namespace

bool isAcceptableRedirect(const QUrl &from, const QUrl &to)
{
    if (!to.isValid() || to.host().isEmpty() || !isWebScheme(to.scheme()))
        return false;
    // Both schemes being web ones, only the step down is refused; http to https passes.
    return !(from.scheme() == u"https" && to.scheme() == u"http");
}

void prepareGuardedRequest(QNetworkRequest &request)
{
    // Under this policy a redirect waits for redirectAllowed(), so a prepared request whose reply
    // is not given to guardReply() would not get past its first one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    // Setting the header also stops Qt from unpacking compressed replies by itself.
    request.setRawHeader("Accept-Encoding", "identity");
}

void guardReply(QNetworkReply *reply, const ReplyLimits &limits)
{
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &to) {
        if (isAcceptableRedirect(reply->url(), to))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limits] {
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // A length equal to the limit passes. A reply that announces no length passes too and is
        // held by the count of received bytes below.
        if ((!encoding.isEmpty() && encoding != "identity")
            || (announced.isValid() && announced.toLongLong() > limits.maximumBytes))
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limits](qint64 received, qint64) {
        if (received > limits.maximumBytes)
            reply->abort();
    });
    abortAtDeadline(reply, limits.deadlineMs);
}

void abortAtDeadline(QNetworkReply *reply, int deadlineMs)
{
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply] {
        // The timer lives as long as the reply object, which may have finished by now without
        // being deleted yet.
        if (reply->isRunning())
            reply->abort();
    });
    deadline->start(deadlineMs);
}
