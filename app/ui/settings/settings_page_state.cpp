// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_page_state.h"

#include "maker/maker_site.h"
#include "maker/other_apps_feed.h"
#include "platform/platform_services.h"
#include "state/settings.h"

#include <QTimer>

SettingsPageState::SettingsPageState(QObject *parent) : QObject(parent) {}

void SettingsPageState::setSources(SettingsSources *sources)
{
    if (sources == m_sources)
        return;
    m_sources = sources;
    m_siteUrl = sources ? sources->makerSite().siteUrl() : QString();
    m_developerMail = sources ? sources->makerSite().developerMail : QString();
    emit sourcesChanged();
    emit intFontSizeChanged();
}

void SettingsPageState::componentComplete()
{
    if (!m_sources)
        return;
    loadApps();
    // The version query answers on a later turn, as a platform service does.
    QTimer::singleShot(0, this, [this] {
        if (!m_sources)
            return;
        readSystemVersion();
        loadAppsFromServer();
    });
}

void SettingsPageState::loadApps() { m_apps.setApps(m_sources->otherApps().storedApps()); }

void SettingsPageState::readSystemVersion()
{
    const ApplicationVersionQuery &query = m_sources->versionQuery();
    m_version = query.version();
    m_buildNumber = query.buildNumber();
    emit versionChanged();
}

void SettingsPageState::loadAppsFromServer()
{
    m_sources->otherApps().refresh(m_version, this, [this](const QList<OtherApp> &apps) { m_apps.setApps(apps); });
}

QString SettingsPageState::versionText() const { return m_version + QStringLiteral(" (") + m_buildNumber + u')'; }

QString SettingsPageState::contactMail() const
{
    return m_sources ? m_sources->makerSite().contactMail(m_version) : QString();
}

bool SettingsPageState::intFontSize() const { return m_sources && m_sources->settings().intFontSize(); }

void SettingsPageState::setIntFontSize(bool on)
{
    if (!m_sources)
        return;
    const bool changed = on != intFontSize();
    m_sources->settings().setIntFontSize(on);
    if (changed)
        emit intFontSizeChanged();
}
