// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document_request.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

// Fetches a small document over HTTP and reads JSON out of it. getDocument() sends a guarded
// request and hands over either the body with a flag for its type or the reason for the failure.
// isJsonContentType() sets that flag, and decodeJson() uses it to choose how the bytes reach the
// parser.
bool isJsonContentType(const QByteArray &contentType)
{
    // Parameters and case do not count: "Application/JSON; charset=utf-8" becomes
    // "application/json". An empty header still splits into one empty part, so constFirst() has an
    // element.
    const QByteArray mediaType = contentType.split(';').constFirst().trimmed().toLower();
    return mediaType == "application/json" || mediaType.endsWith("+json");
}

std::optional<QJsonDocument> decodeJson(const HttpDocument &document)
{
    QJsonParseError error;
    // The way through QString turns malformed bytes into U+FFFD, which the parser accepts inside a
    // string where it would reject the raw bytes.
    const QByteArray json = document.jsonTyped ? document.body : QString::fromUtf8(document.body).toUtf8();
    QJsonDocument decoded = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || decoded.isNull())
        return std::nullopt;
    return decoded;
}

void getDocument(QNetworkAccessManager &network, const QUrl &url, const ReplyLimits &limits, QObject *context,
                 std::function<void(std::optional<HttpDocument>, const QString &)> done)
{
    QNetworkRequest request(url);
    // Must come before get(), which sends the request with the settings it has by then.
    prepareGuardedRequest(request);
    QNetworkReply *reply = network.get(request);
    guardReply(reply, limits);
    // A context that goes away takes the request with it.
    QObject::connect(context, &QObject::destroyed, reply, [reply] {
        // abort() makes the reply emit finished(), so its connections go first; otherwise `done`
        // could run for a context that is being destroyed.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError) {
            // The error's name, not its text, which may quote the server's words.
            done(std::nullopt,
                 QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error())));
            return;
        }
        // A reply without a status code reads as 0 and is refused here as well.
        if (status < 200 || status > 299) {
            done(std::nullopt, QStringLiteral("status %1").arg(status));
            return;
        }
        HttpDocument document;
        document.body = reply->readAll();
        document.jsonTyped = !document.body.isEmpty()
            && isJsonContentType(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        done(std::move(document), QString());
    });
}
