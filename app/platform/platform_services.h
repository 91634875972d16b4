#pragma once

#include <QString>
#include <QUrl>

#include <memory>

class PreferencesStore;

// The program's version text and build number.
class ApplicationVersionQuery {
public:
    virtual ~ApplicationVersionQuery() = default;
    virtual QString version() const = 0;
    virtual QString buildNumber() const = 0;
};

// Standard per-user directories.
class PathService {
public:
    virtual ~PathService() = default;
    // Where the preferences file lives.
    virtual QString configDirectory() const = 0;
    // Where downloaded fonts and images are cached.
    virtual QString cacheDirectory() const = 0;
};

// Hands an address to the desktop's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool canOpen(const QUrl &url) const = 0;
    virtual bool open(const QUrl &url) = 0;
};

// The services the host makes available to the application library before its first request.
// Each one is registered exactly once; the registry owns them until the process ends.
class PlatformServices {
public:
    static void registerVersionQuery(std::unique_ptr<ApplicationVersionQuery> service);
    static void registerPathService(std::unique_ptr<PathService> service);
    static void registerPreferencesStore(std::unique_ptr<PreferencesStore> service);
    static void registerLinkOpener(std::unique_ptr<LinkOpener> service);

    static ApplicationVersionQuery &versionQuery();
    static PathService &paths();
    static PreferencesStore &preferences();
    static LinkOpener &linkOpener();

    // Replaces the link opener (tests substitute one that records addresses).
    static std::unique_ptr<LinkOpener> replaceLinkOpener(std::unique_ptr<LinkOpener> service);
};
