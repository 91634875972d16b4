// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "font_list_model.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct FontInfo;

// The families a browsing screen shows: the catalogue narrowed by the screen's category, script
// and designer filters (an empty filter means none), then by the search text.
//
// A family passes the category filter when its category equals it exactly, the script filter when
// its coverage holds the filter in lower case, and the designer filter when one of its designers
// equals it exactly. With namesOnly set, a family passes only when its name is one of `names`
// (the installed families' screen, which lists none while none is installed). The search keeps the families whose name, in lower case, contains the search
// text trimmed and in lower case; a blank text searches nothing. Order is the catalogue's.
class FamilyFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens' state objects")
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY filtersChanged)
    Q_PROPERTY(QString coverage READ coverage WRITE setCoverage NOTIFY filtersChanged)
    Q_PROPERTY(QString designer READ designer WRITE setDesigner NOTIFY filtersChanged)
    Q_PROPERTY(bool namesOnly READ namesOnly WRITE setNamesOnly NOTIFY filtersChanged)
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY filtersChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)

public:
    explicit FamilyFilterModel(QObject *parent = nullptr);

    // The whole catalogue, in file order. Applies the filters and writes their diagnostic lines:
    // "applyFilter !", and when a filter is set "applyFilter2 !" and the number of families that
    // pass.
    void setCatalogue(const std::vector<FontInfo> &items);

    QString category() const { return m_category; }
    void setCategory(const QString &category);
    QString coverage() const { return m_coverage; }
    void setCoverage(const QString &coverage);
    QString designer() const { return m_designer; }
    void setDesigner(const QString &designer);
    bool namesOnly() const { return m_namesOnly; }
    void setNamesOnly(bool namesOnly);
    QStringList names() const { return m_names; }
    void setNames(const QStringList &names);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);

    // The record shown in a row of this model.
    const FontInfo *familyAt(int row) const;

signals:
    void filtersChanged();
    void filterTextChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void applyFilter(const std::vector<const FontInfo *> &rows);
    bool passesFilters(const FontInfo &info) const;
    template<typename Filter> void setFilter(Filter &filter, const Filter &value);

    FontListModel m_catalogue;
    QString m_category;
    QString m_coverage;
    QString m_designer;
    bool m_namesOnly = false;
    QStringList m_names;
    QString m_filterText;
    QString m_needle;                 // the search text as compared: trimmed, lower case
    std::vector<bool> m_passesFilters; // per catalogue row
    std::vector<QString> m_lowerNames; // per catalogue row
};
