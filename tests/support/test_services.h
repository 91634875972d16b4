// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform_services.h"
#include "platform/preferences_store.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FolderPathService;
class RecordingLinkOpener;

// Opens a preferences store and waits for it: the empty text when it opened, else the reason (or
// "timeout").
QString openStore(PreferencesStore &store);

// The platform services for one test, on folders of their own: the real version query, a path
// service on a fresh temporary folder (laid out as XDG folders, see xdgEnvironment()), the real
// preferences store there, and a link opener that records the addresses instead of opening them.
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
    // XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_DATA_HOME for a real program that should use the same
    // files.
    QStringList xdgEnvironment() const;

    // Opens the preferences store and waits for it; false (with a warning) when it fails.
    bool openPreferences();
    // The catalogue file an application made afterwards reads, in place of the shipped one.
    void useCatalogue(const QString &file);

private:
    QTemporaryDir m_root;
    PlatformServices m_services;
    RecordingLinkOpener *m_linkOpener = nullptr;
    FolderPathService *m_paths = nullptr;
};
