// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MakerServer;
class Settings;

// One entry of the other-apps feed, as the settings screen lists it.
struct OtherApp {
    // As they may be shown (see util/displayable_text.h).
    QString title;
    QString desc;
    // The icon's address, as the feed gives it (the image view loads only http and https).
    QString image;
    // Store links; empty when the feed has none (absent, null, not text, or not an http or https
    // address).
    QString iosUrl;
    QString androidUrl;
    // For which platforms the app is made with Flutter: the "flutter" text holds "ios" and/or
    // "android" (case-sensitive).
    bool iosFlutter = false;
    bool androidFlutter = false;

    bool operator==(const OtherApp &) const = default;
};

// The entries of a feed text, or nothing when the text is no usable feed: not a JSON array, or a
// non-empty array without a single good entry (an object whose "title", "desc" and "image" are
// texts). Bad entries of a usable feed are left out; an empty array is a usable, empty feed.
std::optional<QList<OtherApp>> decodeOtherApps(const QString &feedText);

// The list of the maker's other apps: kept as the feed text under "otherApps" in the
// preferences, refreshed from the maker's server.
class OtherAppsFeed : public QObject {
    Q_OBJECT

public:
    // The largest feed text that is kept or read back: the bound of the server's replies.
    static constexpr qsizetype maximumFeedBytes = 1024 * 1024;

    // The request path for a program version, which is appended unescaped.
    static QString requestPath(const QString &version);

    OtherAppsFeed(MakerServer &server, Settings &settings, QObject *parent = nullptr);

    // The stored list; the built-in one while nothing usable is stored (loadApps).
    QList<OtherApp> storedApps() const;

    // Fetches the feed for the program's version (loadAppsFromServer). A usable reply is stored
    // as it arrived (a body sent as JSON is stored as the JSON writer writes it) and then handed
    // to `updated` on the context, if the context is still there; it is stored either way. A
    // failed request or an unusable reply changes nothing.
    void refresh(const QString &version, QObject *context, std::function<void(const QList<OtherApp> &)> updated);

signals:
    // A refresh has ended; `stored` tells whether its reply replaced the stored list.
    void refreshed(bool stored);

private:
    MakerServer &m_server;
    Settings &m_settings;
};
