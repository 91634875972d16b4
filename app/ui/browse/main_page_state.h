// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/catalogue.h"
#include "family_filter_model.h"
#include "maker/update_check.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of a browsing screen: the families it lists (loaded from the catalogue when the
// screen starts, narrowed by its filters and search) and the update banner's data. The home
// screen's state (isHome) starts the update check the screen gives it right after asking for the
// catalogue.
class MainPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Set the filters (families.category, .coverage, .designer) where the state is declared; the
    // search text (families.filterText) follows the search field.
    Q_PROPERTY(FamilyFilterModel *families READ families CONSTANT)
    // Set where the state is declared: the catalogue the families come from.
    Q_PROPERTY(Catalogue *catalogue READ catalogue WRITE setCatalogue NOTIFY catalogueChanged)
    // Set where the state is declared: the check for a newer version of the program.
    Q_PROPERTY(UpdateCheck *updateCheck READ updateCheck WRITE setUpdateCheck NOTIFY updateCheckChanged)
    // Set where the state is declared; only the home screen checks for updates.
    Q_PROPERTY(bool isHome READ isHome WRITE setIsHome NOTIFY isHomeChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateChanged)
    Q_PROPERTY(QString newVersion READ newVersion NOTIFY updateChanged)
    Q_PROPERTY(QString downloadUrl READ downloadUrl NOTIFY updateChanged)

public:
    explicit MainPageState(QObject *parent = nullptr);

    FamilyFilterModel *families() { return &m_families; }
    bool hasUpdate() const { return m_hasUpdate; }
    QString newVersion() const { return m_newVersion; }
    QString downloadUrl() const { return m_downloadUrl; }
    Catalogue *catalogue() const { return m_catalogue; }
    void setCatalogue(Catalogue *catalogue);
    UpdateCheck *updateCheck() const { return m_updateCheck; }
    void setUpdateCheck(UpdateCheck *updateCheck);
    bool isHome() const { return m_isHome; }
    void setIsHome(bool isHome);

    // Asks the maker's server whether a newer version exists and, if so, shows the banner. The
    // check runs once per run, whichever screen asks (see UpdateCheck).
    void checkUpgradeVersion();

    // Records a newer version of the program; the screen shows the update banner from then on. A
    // download link that the program would not open (see openableAddress) is left out.
    void setUpdate(const QString &version, const QString &downloadUrl);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void updateChanged();
    void isHomeChanged();
    void updateCheckChanged();
    void catalogueChanged();

private:
    FamilyFilterModel m_families;
    QPointer<Catalogue> m_catalogue;
    QPointer<UpdateCheck> m_updateCheck;
    bool m_isHome = false;
    bool m_hasUpdate = false;
    QString m_newVersion;
    QString m_downloadUrl;
};
