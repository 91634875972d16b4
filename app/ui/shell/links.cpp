// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "links.h"

#include "platform/platform_services.h"

#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

// A mail address keeps only the fields that fill in a message a user still reads and sends
// (subject, body, copies); any other field (attach=, or a header a mail program honours) is
// dropped, and so is a fragment. An address whose recipients hide a query ("%3F") is refused.
std::optional<QUrl> withMessageFieldsOnly(const QUrl &url)
{
    if (url.path(QUrl::FullyDecoded).contains(u'?'))
        return std::nullopt;
    static const QStringList kept{QStringLiteral("subject"), QStringLiteral("body"), QStringLiteral("cc"),
                                  QStringLiteral("bcc")};
    QStringList fields;
    for (const QString &field : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        const QString name = field.section(u'=', 0, 0).toLower();
        if (kept.contains(name))
            fields.append(name + field.mid(field.indexOf(u'=') < 0 ? field.size() : field.indexOf(u'=')));
    }
    QUrl safe;
    safe.setScheme(url.scheme());
    safe.setPath(url.path(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!fields.isEmpty())
        safe.setQuery(fields.join(u'&'), QUrl::StrictMode);
    return safe;
}

} // namespace

std::optional<QUrl> openableAddress(const QString &text)
{
    // Tolerant, as a browser's address bar: an address from a server may carry an unencoded space.
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme();
    // A user name or password in a link is a way to disguise its host ("https://bank.example@...").
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (url.host().isEmpty() || !url.userInfo().isEmpty())
            return std::nullopt;
        return url;
    }
    if (scheme == QLatin1String("mailto") && !url.path().isEmpty())
        return withMessageFieldsOnly(url);
    return std::nullopt;
}

Links::Links(LinkOpener &opener, QObject *parent) : QObject(parent), m_opener(opener) {}

void Links::launchUrlStr(const QString &text)
{
    const auto address = openableAddress(text);
    if (!address)
        return;
    QTimer::singleShot(0, this, [this, url = *address] {
        if (m_opener.canOpen(url))
            m_opener.open(url);
    });
}
