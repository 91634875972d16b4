// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_page_state.h"

#include "letterwell_application.h"
#include "maker/other_apps_feed.h"
#include "platform/platform_services.h"
#include "state/settings.h"

#include <QQmlEngine>
#include <QTimer>

SettingsPageState::SettingsPageState(QObject *parent) : QObject(parent) {}

void SettingsPageState::classBegin()
{
    // Before the screen's bindings read the properties.
    if (QQmlEngine *engine = qmlEngine(this)) {
        m_application = &LetterwellApplication::of(engine);
        m_siteUrl = m_application->makerSite().siteUrl();
        m_developerMail = m_application->makerSite().developerMail;
    }
}

void SettingsPageState::componentComplete()
{
    if (!m_application)
        return;
    loadApps();
    // The version query answers on a later turn, as a platform service does.
    QTimer::singleShot(0, this, [this] {
        readSystemVersion();
        loadAppsFromServer();
    });
}

void SettingsPageState::loadApps() { m_apps.setApps(m_application->otherApps().storedApps()); }

void SettingsPageState::readSystemVersion()
{
    const ApplicationVersionQuery &query = m_application->services().versionQuery();
    m_version = query.version();
    m_buildNumber = query.buildNumber();
    emit versionChanged();
}

void SettingsPageState::loadAppsFromServer()
{
    m_application->otherApps().refresh(m_version, this, [this](const QList<OtherApp> &apps) { m_apps.setApps(apps); });
}

QString SettingsPageState::versionText() const { return m_version + QStringLiteral(" (") + m_buildNumber + u')'; }

QString SettingsPageState::contactMail() const
{
    return m_application ? m_application->makerSite().contactMail(m_version) : QString();
}

bool SettingsPageState::intFontSize() const { return m_application && m_application->settings().intFontSize(); }

void SettingsPageState::setIntFontSize(bool on)
{
    if (!m_application)
        return;
    const bool changed = on != intFontSize();
    m_application->settings().setIntFontSize(on);
    if (changed)
        emit intFontSizeChanged();
}
