// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_state.h"

#include "build_config.h"
#include "platform/platform_services.h"

#include <QFile>

namespace {

QString resourceText(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

AboutState::AboutState(QObject *parent) : QObject(parent) {}

void AboutState::setSources(SettingsSources *sources)
{
    if (sources == m_sources)
        return;
    m_sources = sources;
    emit sourcesChanged();
}

QString AboutState::versionText() const
{
    if (!m_sources)
        return {};
    const ApplicationVersionQuery &query = m_sources->versionQuery();
    return query.version() + QStringLiteral(" (") + query.buildNumber() + u')';
}

QString AboutState::projectUrl() { return QStringLiteral(LETTERWELL_PROJECT_URL); }

QString AboutState::licenceText() { return resourceText(":/about/LICENSE"); }

QString AboutState::creditsText() { return resourceText(":/about/CREDITS.md"); }
