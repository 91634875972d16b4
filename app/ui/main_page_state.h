#pragma once

#include "font_list_model.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

struct FontInfo;

// The state of a browsing screen: the whole catalogue, the families that pass the screen's
// filters and the ones that match the search text. The list shown is the search results if a
// search is active, else the filtered families if a filter is set, else the whole catalogue.
class MainPageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The filters are fixed for the life of the screen: set them when the state is declared.
    Q_PROPERTY(QString category MEMBER m_category)
    Q_PROPERTY(QString coverage MEMBER m_coverage)
    Q_PROPERTY(QString designer MEMBER m_designer)
    Q_PROPERTY(FontListModel *model READ model CONSTANT)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateChanged)
    Q_PROPERTY(QString newVersion READ newVersion NOTIFY updateChanged)
    Q_PROPERTY(QString downloadUrl READ downloadUrl NOTIFY updateChanged)

public:
    explicit MainPageState(QObject *parent = nullptr);

    FontListModel *model() { return &m_model; }
    bool hasUpdate() const { return m_hasUpdate; }
    QString newVersion() const { return m_newVersion; }
    QString downloadUrl() const { return m_downloadUrl; }

    // Shows the families whose name contains the text (trimmed, any case); an empty or blank
    // text ends the search.
    Q_INVOKABLE void search(const QString &text);

    // Records a newer version of the program; the screen shows the update banner from then on.
    void setUpdate(const QString &version, const QString &downloadUrl);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void updateChanged();

private:
    void applyFilter();
    bool passesFilters(const FontInfo &info) const;
    void showList();

    QString m_category;
    QString m_coverage;
    QString m_designer;
    const std::vector<FontInfo> *m_fontList = nullptr;
    std::optional<std::vector<const FontInfo *>> m_filteredList;
    std::optional<std::vector<const FontInfo *>> m_searchResults;
    FontListModel m_model;
    bool m_hasUpdate = false;
    QString m_newVersion;
    QString m_downloadUrl;
};
