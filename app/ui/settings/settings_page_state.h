// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "other_apps_model.h"
#include "settings_sources.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of the settings screen: the maker's other apps (the stored list at once, then the
// server's), the program's version and build number (empty until the version query answers),
// the maker's addresses and the integer-size preference.
//
// The screen hands it its sources (SettingsSources). When the screen starts: the stored list is shown (loadApps), the
// version is asked for on the next turn of the event loop (readSystemVersion), and once it is there the feed is
// requested (loadAppsFromServer). A reply that comes after the screen has closed is still stored.
class SettingsPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(SettingsSources *sources READ sources WRITE setSources NOTIFY sourcesChanged)
    Q_PROPERTY(QAbstractItemModel *apps READ apps CONSTANT)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString buildNumber READ buildNumber NOTIFY versionChanged)
    // The "Version" row's text: version (buildNumber).
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionChanged)
    // The maker's web site; empty when the build names no server.
    Q_PROPERTY(QString siteUrl READ siteUrl NOTIFY sourcesChanged)
    Q_PROPERTY(QString developerMail READ developerMail NOTIFY sourcesChanged)
    // The address of a mail to the developer about this version; empty without a developer address.
    Q_PROPERTY(QString contactMail READ contactMail NOTIFY versionChanged)
    Q_PROPERTY(bool intFontSize READ intFontSize WRITE setIntFontSize NOTIFY intFontSizeChanged)

public:
    explicit SettingsPageState(QObject *parent = nullptr);

    SettingsSources *sources() const { return m_sources; }
    // Set once, before the screen is complete; the state reads from it from then on.
    void setSources(SettingsSources *sources);
    QAbstractItemModel *apps() { return &m_apps; }
    const OtherAppsModel &appsModel() const { return m_apps; }
    QString version() const { return m_version; }
    QString buildNumber() const { return m_buildNumber; }
    QString versionText() const;
    // The maker's site as it was when the sources were set.
    QString siteUrl() const { return m_siteUrl; }
    QString developerMail() const { return m_developerMail; }
    QString contactMail() const;
    bool intFontSize() const;
    void setIntFontSize(bool on);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourcesChanged();
    void versionChanged();
    void intFontSizeChanged();

private:
    void loadApps();
    void readSystemVersion();
    void loadAppsFromServer();

    QPointer<SettingsSources> m_sources;
    OtherAppsModel m_apps;
    QString m_version;
    QString m_buildNumber;
    QString m_siteUrl;
    QString m_developerMail;
};
