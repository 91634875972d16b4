// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reply_guard.h"

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The network access of the QML engine, which loads the images of web addresses (the icons of
// the other apps): only http and https, every reply guarded (reply_guard.h), and answers kept in
// a disk cache under the given folder. The engine asks for an access manager on each thread that
// loads (the image reader has its own), so create() may run on any thread.
class ImageNetworkFactory final : public QQmlNetworkAccessManagerFactory {
public:
    // An app icon is a few kilobytes; 2 MiB leaves room for any sensible one and keeps a hostile
    // server from filling memory. The deadline matches the maker's server's.
    static constexpr ReplyLimits defaultLimits{2 * 1024 * 1024, 30 * 1000};
    static constexpr qint64 cacheBytes = 20 * 1024 * 1024;

    explicit ImageNetworkFactory(QString cacheDirectory, ReplyLimits limits = defaultLimits);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    const QString m_cacheDirectory;
    const ReplyLimits m_limits;
};
