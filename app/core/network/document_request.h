// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reply_guard.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;
class QUrl;

// A small document that a server answered a GET request with.
struct HttpDocument {
    QByteArray body;
    // The server sent a JSON content type and a body that is not empty: the body is delivered as
    // JSON. Any other body is delivered as text.
    bool jsonTyped = false;
};

// Whether a Content-Type header names JSON (application/json, or a type ending in "+json").
bool isJsonContentType(const QByteArray &contentType);

// The JSON a document holds, read as JSON when it came typed as JSON and as UTF-8 text (malformed
// bytes replaced) otherwise; nothing when it is not a JSON object or array.
std::optional<QJsonDocument> decodeJson(const HttpDocument &document);

// Sends a GET request, guarded by `limits` (see reply_guard.h), and calls `done` once on the
// context's thread: with the document when the reply is complete and its status is 200 to 299,
// with nothing and the reason otherwise. Nothing is called once `context` is gone; the request is
// then dropped.
void getDocument(QNetworkAccessManager &network, const QUrl &url, const ReplyLimits &limits, QObject *context,
                 std::function<void(std::optional<HttpDocument> document, const QString &failure)> done);
