// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QQuickAsyncImageProvider>

class QQmlNetworkAccessManagerFactory;
class IconFetcher;

// The icons of web addresses for QML, as "image://appicon/<address>" (NetworkImage asks for them):
// fetched through the engine's guarded network access and its disk cache (network/image_network.h),
// at most `concurrent` at a time however many rows ask, and decoded on a worker thread at the size
// shown, a source of more pixels than an icon has refused before it is decoded
// (network/icon_image.h).
class AppIconProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr int defaultConcurrent = 3;

    explicit AppIconProvider(QQmlNetworkAccessManagerFactory &network, int concurrent = defaultConcurrent);
    ~AppIconProvider() override;

    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    IconFetcher *m_fetcher; // on the thread that made the provider
};
