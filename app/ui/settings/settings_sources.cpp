// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_sources.h"

SettingsSources::SettingsSources(Settings &settings, OtherAppsFeed &otherApps,
                                 const ApplicationVersionQuery &versionQuery, const MakerSite &makerSite,
                                 QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_otherApps(otherApps),
      m_versionQuery(versionQuery),
      m_makerSite(makerSite)
{}
