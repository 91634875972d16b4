// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/script_ranges.h"
#include "features/file_features.h"
#include "font_list_model.h"
#include "fonts/character_maps.h"
#include "languages/language_support.h"
#include "state/family_order.h"

#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

class CharacterMaps;
struct FontInfo;

// The families a browsing screen shows: the catalogue narrowed by the screen's category, script
// and designer filters (an empty filter means none), then by the search text.
//
// A family passes the category filter when its category equals it exactly, the script filter when
// its coverage holds the filter in lower case, and the designer filter when one of its designers
// equals it exactly. With variableOnly set, only variable families pass, and of them, when `axis`
// names one, those having that axis. With namesOnly set, a family passes only when its name is one of `names`
// (the installed families' screen, which lists none while none is installed). The search keeps the families whose name,
// in lower case, contains the search text trimmed and in lower case; a blank text searches nothing. The families are
// listed in the chosen order (sortOrder, see family_order.h), the catalogue's by default.
//
// With onlyDrawable set, a family passes only when it can draw every character of textToDraw
// (see family_coverage.h): first by the scripts the catalogue gives it, then, as soon as a file of
// the family drawn with proves a character missing, not any more (characterMaps tells).
//
// With languages chosen (languageSupport), a family passes only when it can set every one of them,
// judged the same two ways (see LanguageSupport).
//
// With a feature filter named (featureFilter, see featureFilterChoices), a family passes unless a
// file of it read so far lacks the feature (fileFeatures tells): a family whose file has not been
// loaded yet stays, and featureCount says how many of those listed are still unchecked.
class FamilyFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screens' state objects")
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY filtersChanged)
    Q_PROPERTY(QString coverage READ coverage WRITE setCoverage NOTIFY filtersChanged)
    Q_PROPERTY(QString designer READ designer WRITE setDesigner NOTIFY filtersChanged)
    Q_PROPERTY(bool variableOnly READ variableOnly WRITE setVariableOnly NOTIFY filtersChanged)
    Q_PROPERTY(QString axis READ axis WRITE setAxis NOTIFY filtersChanged)
    Q_PROPERTY(bool namesOnly READ namesOnly WRITE setNamesOnly NOTIFY filtersChanged)
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY filtersChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    // The name of the order ("name", "popularity", "updated", "styles"); an unknown name lists by
    // name.
    Q_PROPERTY(QString sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(bool onlyDrawable READ onlyDrawable WRITE setOnlyDrawable NOTIFY drawableChanged)
    Q_PROPERTY(QString textToDraw READ textToDraw WRITE setTextToDraw NOTIFY drawableChanged)
    Q_PROPERTY(CharacterMaps *characterMaps READ characterMaps WRITE setCharacterMaps NOTIFY drawableChanged)
    // The list is empty only because no family that passes the other filters and the search can
    // draw the text.
    Q_PROPERTY(bool emptiedByDrawable READ emptiedByDrawable NOTIFY emptiedByDrawableChanged)
    Q_PROPERTY(
        LanguageSupport *languageSupport READ languageSupport WRITE setLanguageSupport NOTIFY languageSupportChanged)
    // While the list is empty only because no family that passes the other filters and the search
    // can set the chosen languages: which one none of them can set together with those chosen
    // before it ("No family can set Georgian together with Polish and Greek."); empty otherwise.
    Q_PROPERTY(QString noFamilyCanSet READ noFamilyCanSet NOTIFY noFamilyCanSetChanged)
    Q_PROPERTY(QString featureFilter READ featureFilter WRITE setFeatureFilter NOTIFY featureFilterChanged)
    Q_PROPERTY(FileFeatures *fileFeatures READ fileFeatures WRITE setFileFeatures NOTIFY featureFilterChanged)
    // While a feature filter is set, the families listed and how many of them have no file read
    // yet: "124 families, 1,700 not checked yet", "3 families"; empty otherwise.
    Q_PROPERTY(QString featureCount READ featureCount NOTIFY featureCountChanged)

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
    bool variableOnly() const { return m_variableOnly; }
    void setVariableOnly(bool variableOnly);
    QString axis() const { return m_axis; }
    void setAxis(const QString &axis);
    bool namesOnly() const { return m_namesOnly; }
    void setNamesOnly(bool namesOnly);
    QStringList names() const { return m_names; }
    void setNames(const QStringList &names);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);
    QString sortOrder() const { return familyOrderChoices().of(m_order).name; }
    void setSortOrder(const QString &name);
    bool onlyDrawable() const { return m_onlyDrawable; }
    void setOnlyDrawable(bool on);
    QString textToDraw() const { return m_textToDraw; }
    void setTextToDraw(const QString &text);
    CharacterMaps *characterMaps() const { return m_characterMaps; }
    void setCharacterMaps(CharacterMaps *maps);
    bool emptiedByDrawable() const { return m_emptiedByDrawable; }
    LanguageSupport *languageSupport() const { return m_languageSupport; }
    void setLanguageSupport(LanguageSupport *support);
    QString noFamilyCanSet() const { return m_noFamilyCanSet; }
    QString featureFilter() const { return m_featureFilter; }
    void setFeatureFilter(const QString &name);
    FileFeatures *fileFeatures() const { return m_fileFeatures; }
    void setFileFeatures(FileFeatures *features);
    QString featureCount() const { return m_featureCount; }

    // The record shown in a row of this model.
    const FontInfo *familyAt(int row) const;

signals:
    void filtersChanged();
    void filterTextChanged();
    void sortOrderChanged();
    void drawableChanged();
    void emptiedByDrawableChanged();
    void languageSupportChanged();
    void noFamilyCanSetChanged();
    void featureFilterChanged();
    void featureCountChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void applyFilter(const std::vector<const FontInfo *> &rows);
    void applyOrder();
    bool passesFilters(const FontInfo &info) const;
    bool matchesSearch(size_t row) const;
    // Judges every family anew (or one family, by name) on whether it can draw the text.
    void judgeDrawable(const std::vector<const FontInfo *> &rows);
    void rejudgeFamily(const QString &family);
    // The same for the chosen languages.
    void judgeSettable(const std::vector<const FontInfo *> &rows);
    void rejudgeSettable(const QStringList &families);
    bool languagesChosen() const { return m_languageSupport && m_languageSupport->languageCount() > 0; }
    // The same for the feature filter, and the count of the families listed.
    void judgeFeature(const std::vector<const FontInfo *> &rows);
    void rejudgeFeature(const QString &family);
    void updateFeatureCount();
    void updateEmptied();
    template<typename Filter>
    void setFilter(Filter &filter, const Filter &value);

    FontListModel m_catalogue;
    QString m_category;
    QString m_coverage;
    QString m_designer;
    bool m_variableOnly = false;
    QString m_axis;
    bool m_namesOnly = false;
    QStringList m_names;
    QString m_filterText;
    QString m_needle;                  // the search text as compared: trimmed, lower case
    std::vector<bool> m_passesFilters; // per catalogue row
    std::vector<QString> m_lowerNames; // per catalogue row
    FamilyOrder m_order = FamilyOrder::Name;
    std::vector<int> m_ranks; // per catalogue row: its place in m_order
    bool m_onlyDrawable = false;
    QString m_textToDraw;
    std::optional<ScriptCoverage> m_scriptsToDraw; // made when first needed for a text
    QPointer<CharacterMaps> m_characterMaps;
    std::vector<bool> m_drawable; // per catalogue row, while onlyDrawable
    QHash<QString, size_t> m_rowByName;
    bool m_emptiedByDrawable = false;
    QPointer<LanguageSupport> m_languageSupport;
    std::vector<bool> m_settable; // per catalogue row, while languages are chosen
    QString m_noFamilyCanSet;
    QString m_featureFilter;
    QPointer<FileFeatures> m_fileFeatures;
    std::vector<bool> m_hasFeature; // per catalogue row, while a feature filter is set
    QString m_featureCount;
};
