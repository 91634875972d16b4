// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;
class QUrl;

// Bounds on a reply from a server outside the program.
struct ReplyLimits {
    // A reply announcing or bringing more body bytes than this is aborted.
    qint64 maximumBytes = 0;
    // A request still running this long after it was sent is aborted, whether or not bytes
    // trickle in.
    int deadlineMs = 0;
};

// Redirects a request follows at most: a server's loop ends after these.
constexpr int maximumRedirects = 5;

// Redirects lead only to http and https addresses, and never from https to http.
bool isAcceptableRedirect(const QUrl &from, const QUrl &to);

// Prepares a request for guardReply: redirects are put to the guard (at most 5 of them), and only
// the identity encoding is asked for, so that nothing is unpacked beyond the bound.
void prepareGuardedRequest(QNetworkRequest &request);

// Aborts a reply still running `deadlineMs` after this call. The clock is the reply's and goes
// with it: one of Qt's single-shot timers would stay registered for the whole time after the reply
// is gone, and every waiting timer makes each timer started on the thread dearer.
void abortAtDeadline(QNetworkReply *reply, int deadlineMs);

// Watches a reply of a prepared request until it finishes: follows only acceptable redirects,
// and aborts it when it announces or brings more than the limit, when its body is compressed all
// the same, or at the deadline. Aborted replies finish with an error.
void guardReply(QNetworkReply *reply, const ReplyLimits &limits);
