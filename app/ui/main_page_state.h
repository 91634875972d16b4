#pragma once

#include "family_filter_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The state of a browsing screen: the families it lists (loaded from the catalogue when the
// screen starts, narrowed by its filters and search) and the update banner's data.
class MainPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Set the filters (families.category, .coverage, .designer) where the state is declared; the
    // search text (families.filterText) follows the search field.
    Q_PROPERTY(FamilyFilterModel *families READ families CONSTANT)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateChanged)
    Q_PROPERTY(QString newVersion READ newVersion NOTIFY updateChanged)
    Q_PROPERTY(QString downloadUrl READ downloadUrl NOTIFY updateChanged)

public:
    explicit MainPageState(QObject *parent = nullptr);

    FamilyFilterModel *families() { return &m_families; }
    bool hasUpdate() const { return m_hasUpdate; }
    QString newVersion() const { return m_newVersion; }
    QString downloadUrl() const { return m_downloadUrl; }

    // Records a newer version of the program; the screen shows the update banner from then on.
    void setUpdate(const QString &version, const QString &downloadUrl);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void updateChanged();

private:
    FamilyFilterModel m_families;
    bool m_hasUpdate = false;
    QString m_newVersion;
    QString m_downloadUrl;
};
