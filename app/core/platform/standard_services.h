// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform_services.h"

// The version and build number set by the build.
class BuildVersionQuery final : public ApplicationVersionQuery {
public:
    QString version() const override;
    QString buildNumber() const override;
};

// XDG directories (honours XDG_CONFIG_HOME and XDG_CACHE_HOME), each with a "letterwell" folder.
class StandardPathService final : public PathService {
public:
    QString configDirectory() const override;
    QString cacheDirectory() const override;
    QString userFontsDirectory() const override;
    QString downloadsDirectory() const override;
    QString catalogueFile() const override;
};

// The desktop's default handler, for web and mail addresses.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url) override;
};

// Registers the given link opener and the real version query, path service and preferences
// store (a file in the path service's config directory), in the order the application relies on:
// the version query, the path service, the preferences store and the link opener.
void registerServices(PlatformServices &services, std::unique_ptr<PathService> paths,
                      std::unique_ptr<LinkOpener> linkOpener);

// The real services of the program, registered in that order.
PlatformServices standardServices();
