// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "other_apps_feed.h"

#include "maker_server.h"
#include "network/server_address.h"
#include "state/settings.h"
#include "util/diagnostics.h"
#include "util/displayable_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

// An unusable link costs the entry only that link; the app itself stays listed.
QString storeLink(const QJsonValue &value)
{
    return value.isString() && webAddress(value.toString()) ? value.toString() : QString();
}

std::optional<OtherApp> readEntry(const QJsonValue &value)
{
    // toObject() gives an empty object for another kind of value, so the lookups below are
    // harmless before isObject() is tested.
    const QJsonObject entry = value.toObject();
    const QJsonValue title = entry.value(QLatin1String("title"));
    const QJsonValue desc = entry.value(QLatin1String("desc"));
    const QJsonValue image = entry.value(QLatin1String("image"));
    if (!value.isObject() || !title.isString() || !desc.isString() || !image.isString())
        return std::nullopt;
    // A missing or non-text value reads as an empty string, which leaves both flags false;
    // "ios,android" sets both.
    const QString flutter = entry.value(QLatin1String("flutter")).toString();
    return OtherApp{displayableText(title.toString()),
                    displayableText(desc.toString()),
                    image.toString(),
                    storeLink(entry.value(QLatin1String("ios_url"))),
                    storeLink(entry.value(QLatin1String("android_url"))),
                    flutter.contains(QLatin1String("ios")),
                    flutter.contains(QLatin1String("android"))};
}

} // namespace

std::optional<QList<OtherApp>> decodeOtherApps(const QString &feedText)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(feedText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray entries = document.array();
    QList<OtherApp> apps;
    for (const QJsonValue &value : entries) {
        if (auto app = readEntry(value))
            apps.append(*app);
    }
    // "[]" passes as an empty feed, while an array of two bad entries is refused, so that a reply
    // in a wrong shape does not replace a good stored list with an empty one.
    if (apps.isEmpty() && !entries.isEmpty())
        return std::nullopt;
    return apps;
}

QString OtherAppsFeed::requestPath(const QString &version)
{
    return QStringLiteral("/otherapps/info.php?app=lwl&o=") + u'm' + QStringLiteral("&v=") + version;
}

OtherAppsFeed::OtherAppsFeed(MakerServer &server, Settings &settings, QObject *parent)
    : QObject(parent),
      m_server(server),
      m_settings(settings)
{}

QList<OtherApp> OtherAppsFeed::storedApps() const
{
    const QString stored = m_settings.otherApps();
    // Measured in UTF-8 bytes, as in refresh(), because QString counts UTF-16 units: "é" is one
    // unit but two bytes. The size comes first, so an oversized text is never parsed.
    if (stored.toUtf8().size() <= maximumFeedBytes) {
        if (auto apps = decodeOtherApps(stored))
            return *apps;
    }
    qCInfo(lcMaker) << "the stored other-apps list is unusable; showing the built-in one";
    return decodeOtherApps(Settings::defaultOtherApps()).value_or(QList<OtherApp>());
}

void OtherAppsFeed::refresh(const QString &version, QObject *context,
                            std::function<void(const QList<OtherApp> &)> updated)
{
    // The reply is stored even when the screen has gone, so the request belongs to the feed.
    m_server.get(
        requestPath(version), this,
        [this, screen = QPointer<QObject>(context), updated = std::move(updated)](std::optional<HttpDocument> reply) {
            if (!reply) {
                emit refreshed(false);
                return;
            }
            // Holds the exact text that is both checked and stored, so whatever refresh() accepts
            // storedApps() can read back.
            QString text;
            if (reply->jsonTyped) {
                const std::optional<QJsonDocument> decoded = decodeJson(*reply);
                // A body that does not decode leaves the text empty, which decodeOtherApps refuses
                // as it is no JSON.
                text = decoded ? QString::fromUtf8(decoded->toJson(QJsonDocument::Compact)) : QString();
            } else {
                text = QString::fromUtf8(reply->body);
            }
            const std::optional<QList<OtherApp>> apps = decodeOtherApps(text);
            // The size is tested again on the converted text, which can be longer than the body
            // received: an invalid byte becomes a replacement character of three bytes.
            if (!apps || text.toUtf8().size() > maximumFeedBytes) {
                qCInfo(lcMaker) << "other-apps feed: the reply is no usable list; keeping the stored one";
                emit refreshed(false);
                return;
            }
            // Stored before anyone is told, so a listener that calls storedApps() from `updated`
            // or refreshed() reads the new list.
            m_settings.setOtherApps(text);
            // The QPointer turns null when the screen is destroyed, and `updated` may refer to
            // that screen, so it is skipped then. The signal below still goes out, as every path
            // ends with exactly one refreshed().
            if (screen)
                updated(*apps);
            emit refreshed(true);
        });
}
