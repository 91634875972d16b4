// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standard_services.h"

#include "build_config.h"
#include "catalogue/catalogue.h"
#include "preferences_store.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

namespace {

// Supplies the application's folders, version texts and link opening from Qt's standard
// facilities, and registers them in a PlatformServices. The config and cache folders come from
// this helper, which puts a "letterwell" folder under the user's generic location.
// registerServices() takes the path service and link opener from its caller, while
// standardServices() passes the real ones.
QString letterwellFolder(QStandardPaths::StandardLocation location)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(QStringLiteral("letterwell"));
}

} // namespace

QString BuildVersionQuery::version() const { return QStringLiteral(LETTERWELL_VERSION); }
QString BuildVersionQuery::buildNumber() const { return QStringLiteral(LETTERWELL_BUILD_NUMBER); }

QString StandardPathService::configDirectory() const { return letterwellFolder(QStandardPaths::GenericConfigLocation); }

QString StandardPathService::cacheDirectory() const { return letterwellFolder(QStandardPaths::GenericCacheLocation); }

QString StandardPathService::userFontsDirectory() const
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("fonts"));
}

QString StandardPathService::downloadsDirectory() const
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Qt gives an empty string where it cannot determine a location; the home folder then stands
    // in, so callers get a usable path.
    return downloads.isEmpty() ? QDir::homePath() : downloads;
}

QString StandardPathService::catalogueFile() const { return Catalogue::shippedFile(); }

bool DesktopLinkOpener::canOpen(const QUrl &url) const
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    return url.isValid() && schemes.contains(url.scheme());
}

bool DesktopLinkOpener::open(const QUrl &url) { return QDesktopServices::openUrl(url); }

void registerServices(PlatformServices &services, std::unique_ptr<PathService> paths,
                      std::unique_ptr<LinkOpener> linkOpener)
{
    services.registerVersionQuery(std::make_unique<BuildVersionQuery>());
    services.registerPathService(std::move(paths));
    // The file's folder is asked of the path service just registered, as `paths` has been moved
    // from by now. Registering the store before it would leave no service to ask.
    services.registerPreferencesStore(std::make_unique<PreferencesStore>(
        QDir(services.paths().configDirectory()).filePath(QStringLiteral("preferences.json"))));
    services.registerLinkOpener(std::move(linkOpener));
}

PlatformServices standardServices()
{
    PlatformServices services;
    registerServices(services, std::make_unique<StandardPathService>(), std::make_unique<DesktopLinkOpener>());
    return services;
}
