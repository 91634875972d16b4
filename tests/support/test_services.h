#pragma once

#include "platform/platform_services.h"

#include <QString>
#include <QTemporaryDir>

class RecordingLinkOpener;

// The platform services for one test, on folders of their own: the real version query, a path
// service on a fresh temporary folder (config/ and cache/ in it), the real preferences store
// there, and a link opener that records the addresses instead of opening them.
class TestServices {
public:
    TestServices();
    ~TestServices();

    PlatformServices &services() { return m_services; }
    PreferencesStore &preferences() const { return m_services.preferences(); }
    RecordingLinkOpener &linkOpener() const { return *m_linkOpener; }
    QString configDirectory() const;
    QString cacheDirectory() const;
    QString preferencesPath() const;

    // Opens the preferences store and waits for it; false (with a warning) when it fails.
    bool openPreferences();

private:
    QTemporaryDir m_root;
    PlatformServices m_services;
    RecordingLinkOpener *m_linkOpener = nullptr;
};
