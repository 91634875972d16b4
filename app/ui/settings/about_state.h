// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "settings_sources.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the About screen shows: the program's version, the project's address when the build names
// one, and the licence and credits as the program carries them.
class AboutState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SettingsSources *sources READ sources WRITE setSources NOTIFY sourcesChanged)
    // version (buildNumber), as the settings screen's "Version" row writes it.
    Q_PROPERTY(QString versionText READ versionText NOTIFY sourcesChanged)
    Q_PROPERTY(QString projectUrl READ projectUrl CONSTANT)
    // The whole text of the program's licence.
    Q_PROPERTY(QString licenceText READ licenceText CONSTANT)
    // The credits (fonts, data and their licences) as Markdown.
    Q_PROPERTY(QString creditsText READ creditsText CONSTANT)

public:
    explicit AboutState(QObject *parent = nullptr);

    SettingsSources *sources() const { return m_sources; }
    void setSources(SettingsSources *sources);
    QString versionText() const;
    static QString projectUrl();
    static QString licenceText();
    static QString creditsText();

signals:
    void sourcesChanged();

private:
    QPointer<SettingsSources> m_sources;
};
