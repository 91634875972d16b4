// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class ApplicationVersionQuery;
class OtherAppsFeed;
class Settings;
struct MakerSite;

// What the settings screen reads and changes: the preferences, the maker's other-apps feed, the
// program's version and the maker's addresses. It holds references only; the parts belong to the
// application. The maker's site is read at each use, so a change for the rest of the run shows on
// the next screen.
class SettingsSources : public QObject {
    Q_OBJECT

public:
    SettingsSources(Settings &settings, OtherAppsFeed &otherApps, const ApplicationVersionQuery &versionQuery,
                    const MakerSite &makerSite, QObject *parent = nullptr);

    Settings &settings() const { return m_settings; }
    OtherAppsFeed &otherApps() const { return m_otherApps; }
    const ApplicationVersionQuery &versionQuery() const { return m_versionQuery; }
    const MakerSite &makerSite() const { return m_makerSite; }

private:
    Settings &m_settings;
    OtherAppsFeed &m_otherApps;
    const ApplicationVersionQuery &m_versionQuery;
    const MakerSite &m_makerSite;
};
