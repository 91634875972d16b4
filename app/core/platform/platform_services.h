// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Standard per-user directories, and the catalogue the program reads.
class PathService {
public:
    virtual ~PathService() = default;
    // Where the preferences file lives.
    virtual QString configDirectory() const = 0;
    // Where downloaded fonts and images are cached.
    virtual QString cacheDirectory() const = 0;
    // The user's own fonts, which every program finds through fontconfig ($XDG_DATA_HOME/fonts).
    virtual QString userFontsDirectory() const = 0;
    // Where the user keeps downloads (~/Downloads, or the home folder when there is none).
    virtual QString downloadsDirectory() const = 0;
    // The catalogue file: the one in the program's resources.
    virtual QString catalogueFile() const = 0;
};

// Hands an address to the desktop's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool canOpen(const QUrl &url) const = 0;
    virtual bool open(const QUrl &url) = 0;
};

// The services the host makes available to the application before its first request. The host
// registers each one exactly once, in the order the application relies on, and owns them for the
// rest of the run; the application receives them by reference.
class PlatformServices {
public:
    PlatformServices();
    ~PlatformServices();
    PlatformServices(PlatformServices &&) noexcept;
    PlatformServices &operator=(PlatformServices &&) noexcept;

    void registerVersionQuery(std::unique_ptr<ApplicationVersionQuery> service);
    void registerPathService(std::unique_ptr<PathService> service);
    void registerPreferencesStore(std::unique_ptr<PreferencesStore> service);
    void registerLinkOpener(std::unique_ptr<LinkOpener> service);

    ApplicationVersionQuery &versionQuery() const;
    PathService &paths() const;
    PreferencesStore &preferences() const;
    LinkOpener &linkOpener() const;

private:
    std::unique_ptr<ApplicationVersionQuery> m_versionQuery;
    std::unique_ptr<PathService> m_paths;
    std::unique_ptr<PreferencesStore> m_preferences;
    std::unique_ptr<LinkOpener> m_linkOpener;
};
