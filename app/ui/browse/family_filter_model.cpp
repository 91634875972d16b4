// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_filter_model.h"

#include "catalogue/font_info.h"
#include "catalogue/script_ranges.h"
#include "coverage/family_coverage.h"
#include "languages/language_texts.h"
#include "util/diagnostics.h"
#include "util/drawn_characters.h"
#include "util/followed_part.h"
#include "util/number_format.h"

namespace {

bool listHolds(const std::optional<QStringList> &list, const QString &entry) { return list && list->contains(entry); }

// Whether a family is variable, and has the axis `tag` when one is named.
bool hasAxis(const FontInfo &info, const QString &tag)
{
    if (!info.axes || info.axes->isEmpty())
        return false;
    return tag.isEmpty()
        || std::any_of(info.axes->begin(), info.axes->end(), [&](const FontAxis &axis) { return axis.tag == tag; });
}

} // namespace

FamilyFilterModel::FamilyFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_catalogue);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &FamilyFilterModel::updateEmptied);
    connect(this, &QAbstractItemModel::modelReset, this, &FamilyFilterModel::updateEmptied);
    connect(this, &QAbstractItemModel::layoutChanged, this, &FamilyFilterModel::updateEmptied);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &FamilyFilterModel::updateFeatureCount);
    connect(this, &QAbstractItemModel::modelReset, this, &FamilyFilterModel::updateFeatureCount);
    connect(this, &QAbstractItemModel::layoutChanged, this, &FamilyFilterModel::updateFeatureCount);
}

void FamilyFilterModel::setCatalogue(const std::vector<FontInfo> &items)
{
    std::vector<const FontInfo *> rows;
    rows.reserve(items.size());
    m_lowerNames.clear();
    m_lowerNames.reserve(items.size());
    m_rowByName.clear();
    for (const FontInfo &info : items) {
        m_rowByName.insert(info.name, rows.size());
        rows.push_back(&info);
        m_lowerNames.push_back(info.name.toLower());
    }
    // The verdicts and places are ready before the rows arrive, so that the view sees one change.
    applyFilter(rows);
    m_ranks = familyRanks(m_order, rows);
    judgeDrawable(rows);
    judgeSettable(rows);
    judgeFeature(rows);
    m_catalogue.setRows(std::move(rows));
    applyOrder();
}

void FamilyFilterModel::setOnlyDrawable(bool on)
{
    if (on == m_onlyDrawable)
        return;
    m_onlyDrawable = on;
    judgeDrawable(m_catalogue.rows());
    invalidateFilter();
    emit drawableChanged();
}

void FamilyFilterModel::setTextToDraw(const QString &text)
{
    if (text == m_textToDraw)
        return;
    m_textToDraw = text;
    m_scriptsToDraw.reset();
    if (m_onlyDrawable) {
        judgeDrawable(m_catalogue.rows());
        invalidateFilter();
    }
    emit drawableChanged();
}

void FamilyFilterModel::setCharacterMaps(CharacterMaps *maps)
{
    if (!followPart(m_characterMaps, maps, &CharacterMaps::learned, this, &FamilyFilterModel::rejudgeFamily))
        return;
    if (m_onlyDrawable) {
        judgeDrawable(m_catalogue.rows());
        invalidateFilter();
    }
    emit drawableChanged();
}

void FamilyFilterModel::judgeDrawable(const std::vector<const FontInfo *> &rows)
{
    m_drawable.assign(rows.size(), true);
    if (!m_onlyDrawable)
        return;
    if (!m_scriptsToDraw)
        m_scriptsToDraw.emplace(ScriptRanges::shipped(), drawnCharacters(m_textToDraw));
    for (size_t row = 0; row < rows.size(); ++row)
        m_drawable[row] = familyCanDraw(*rows[row], *m_scriptsToDraw, m_characterMaps);
}

void FamilyFilterModel::rejudgeFamily(const QString &family)
{
    const auto found = m_rowByName.constFind(family);
    if (!m_onlyDrawable || found == m_rowByName.cend())
        return;
    const size_t row = *found;
    const bool drawable = familyCanDraw(*m_catalogue.rows()[row], *m_scriptsToDraw, m_characterMaps);
    if (drawable == m_drawable[row])
        return;
    m_drawable[row] = drawable;
    invalidateFilter();
}

void FamilyFilterModel::setLanguageSupport(LanguageSupport *support)
{
    if (!followPart(m_languageSupport, support, &LanguageSupport::familiesChecked, this,
                    &FamilyFilterModel::rejudgeSettable))
        return;
    if (m_languageSupport) {
        connect(m_languageSupport, &LanguageSupport::languagesChanged, this, [this] {
            judgeSettable(m_catalogue.rows());
            invalidateFilter();
            updateEmptied();
        });
    }
    judgeSettable(m_catalogue.rows());
    invalidateFilter();
    emit languageSupportChanged();
}

void FamilyFilterModel::judgeSettable(const std::vector<const FontInfo *> &rows)
{
    m_settable.assign(rows.size(), true);
    if (!languagesChosen())
        return;
    for (size_t row = 0; row < rows.size(); ++row)
        m_settable[row] = m_languageSupport->canSet(*rows[row]);
}

void FamilyFilterModel::rejudgeSettable(const QStringList &families)
{
    if (!languagesChosen())
        return;
    bool changed = false;
    for (const QString &family : families) {
        const auto found = m_rowByName.constFind(family);
        if (found == m_rowByName.cend())
            continue;
        const bool settable = m_languageSupport->canSet(*m_catalogue.rows()[*found]);
        changed |= settable != m_settable[*found];
        m_settable[*found] = settable;
    }
    if (changed) {
        invalidateFilter();
        updateEmptied();
    }
}

void FamilyFilterModel::setFeatureFilter(const QString &name)
{
    if (name == m_featureFilter)
        return;
    m_featureFilter = name;
    judgeFeature(m_catalogue.rows());
    invalidateFilter();
    updateFeatureCount();
    emit featureFilterChanged();
}

void FamilyFilterModel::setFileFeatures(FileFeatures *features)
{
    if (!followPart(m_fileFeatures, features, &FileFeatures::learned, this, &FamilyFilterModel::rejudgeFeature))
        return;
    judgeFeature(m_catalogue.rows());
    invalidateFilter();
    updateFeatureCount();
    emit featureFilterChanged();
}

void FamilyFilterModel::judgeFeature(const std::vector<const FontInfo *> &rows)
{
    m_hasFeature.assign(rows.size(), true);
    if (m_featureFilter.isEmpty() || !m_fileFeatures)
        return;
    for (size_t row = 0; row < rows.size(); ++row)
        m_hasFeature[row] = !m_fileFeatures->provesLacking(rows[row]->name, m_featureFilter);
}

void FamilyFilterModel::rejudgeFeature(const QString &family)
{
    const auto found = m_rowByName.constFind(family);
    if (m_featureFilter.isEmpty() || found == m_rowByName.cend())
        return;
    const bool has = !m_fileFeatures->provesLacking(family, m_featureFilter);
    if (has != m_hasFeature[*found]) {
        m_hasFeature[*found] = has;
        invalidateFilter();
    }
    // A family read and kept is checked now.
    updateFeatureCount();
}

void FamilyFilterModel::updateFeatureCount()
{
    QString count;
    if (!m_featureFilter.isEmpty()) {
        const int listed = rowCount();
        qint64 unchecked = 0;
        for (int row = 0; row < listed; ++row) {
            const FontInfo *info = familyAt(row);
            unchecked += info && !(m_fileFeatures && m_fileFeatures->knowsFamily(info->name));
        }
        count = listed == 1 ? QStringLiteral("1 family") : formatCount(listed) + QStringLiteral(" families");
        if (unchecked > 0)
            count += QStringLiteral(", ") + formatCount(unchecked) + QStringLiteral(" not checked yet");
    }
    if (count == m_featureCount)
        return;
    m_featureCount = count;
    emit featureCountChanged();
}

void FamilyFilterModel::updateEmptied()
{
    // The families the other filters and the search keep, when the list shows none of them.
    std::vector<size_t> kept;
    if (rowCount() == 0 && (m_onlyDrawable || languagesChosen())) {
        for (size_t row = 0; row < m_catalogue.rows().size(); ++row) {
            if (m_passesFilters[row] && matchesSearch(row))
                kept.push_back(row);
        }
    }
    // The most chosen languages, in order, that one of them can set.
    qsizetype settable = languagesChosen() ? m_languageSupport->languageCount() : 0;
    if (languagesChosen() && !kept.empty()) {
        settable = 0;
        for (size_t row : kept)
            settable = std::max(settable, m_languageSupport->settable(*m_catalogue.rows()[row]));
    }
    const QString noFamilyCanSet = languagesChosen() && !kept.empty() && settable < m_languageSupport->languageCount()
        ? languageTexts::noFamilyCanSet(m_languageSupport->names(), settable)
        : QString();
    const bool emptied = m_onlyDrawable && noFamilyCanSet.isEmpty()
        && std::any_of(kept.begin(), kept.end(), [&](size_t row) { return m_settable[row]; });
    if (noFamilyCanSet != m_noFamilyCanSet) {
        m_noFamilyCanSet = noFamilyCanSet;
        emit noFamilyCanSetChanged();
    }
    if (emptied != m_emptiedByDrawable) {
        m_emptiedByDrawable = emptied;
        emit emptiedByDrawableChanged();
    }
}

void FamilyFilterModel::setSortOrder(const QString &name)
{
    const FamilyOrder order = familyOrderChoices().named(name);
    if (order == m_order)
        return;
    m_order = order;
    m_ranks = familyRanks(m_order, m_catalogue.rows());
    applyOrder();
    emit sortOrderChanged();
}

void FamilyFilterModel::applyOrder()
{
    // The Name order is the catalogue's own: nothing to sort.
    if (m_order == FamilyOrder::Name)
        sort(-1);
    // A sort by the column already sorted does nothing: the ranks of another order need a new one.
    else if (sortColumn() == 0)
        invalidate();
    else
        sort(0);
}

bool FamilyFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return m_ranks[size_t(left.row())] < m_ranks[size_t(right.row())];
}

void FamilyFilterModel::applyFilter(const std::vector<const FontInfo *> &rows)
{
    writeDiagnosticLine(QStringLiteral("applyFilter !"));
    if (m_category.isEmpty() && m_coverage.isEmpty() && m_designer.isEmpty() && !m_variableOnly && !m_namesOnly) {
        m_passesFilters.assign(rows.size(), true);
        return;
    }
    writeDiagnosticLine(QStringLiteral("applyFilter2 !"));
    m_passesFilters.resize(rows.size());
    qsizetype passed = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        m_passesFilters[row] = passesFilters(*rows[row]);
        passed += m_passesFilters[row];
    }
    writeDiagnosticLine(QString::number(passed));
}

bool FamilyFilterModel::passesFilters(const FontInfo &info) const
{
    if (!m_category.isEmpty() && info.category != m_category)
        return false;
    if (!m_coverage.isEmpty() && !listHolds(info.coverage, m_coverage.toLower()))
        return false;
    if (!m_designer.isEmpty() && !listHolds(info.designers, m_designer))
        return false;
    if (m_variableOnly && !hasAxis(info, m_axis))
        return false;
    if (m_namesOnly && !m_names.contains(info.name))
        return false;
    return true;
}

template<typename Filter>
void FamilyFilterModel::setFilter(Filter &filter, const Filter &value)
{
    if (filter == value)
        return;
    filter = value;
    emit filtersChanged();
    if (m_catalogue.rows().empty())
        return;
    applyFilter(m_catalogue.rows());
    invalidateFilter();
}

void FamilyFilterModel::setCategory(const QString &category) { setFilter(m_category, category); }
void FamilyFilterModel::setCoverage(const QString &coverage) { setFilter(m_coverage, coverage); }
void FamilyFilterModel::setDesigner(const QString &designer) { setFilter(m_designer, designer); }
void FamilyFilterModel::setVariableOnly(bool variableOnly) { setFilter(m_variableOnly, variableOnly); }
void FamilyFilterModel::setAxis(const QString &axis) { setFilter(m_axis, axis); }
void FamilyFilterModel::setNamesOnly(bool namesOnly) { setFilter(m_namesOnly, namesOnly); }
void FamilyFilterModel::setNames(const QStringList &names) { setFilter(m_names, names); }

void FamilyFilterModel::setFilterText(const QString &text)
{
    if (m_filterText == text)
        return;
    m_filterText = text;
    emit filterTextChanged();
    const QString needle = text.trimmed().toLower();
    if (needle == m_needle)
        return;
    m_needle = needle;
    invalidateFilter();
}

bool FamilyFilterModel::matchesSearch(size_t row) const
{
    return m_needle.isEmpty() || m_lowerNames[row].contains(m_needle);
}

bool FamilyFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto row = size_t(sourceRow);
    return m_passesFilters[row] && m_drawable[row] && m_settable[row] && m_hasFeature[row] && matchesSearch(row);
}

const FontInfo *FamilyFilterModel::familyAt(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? m_catalogue.rows()[size_t(source.row())] : nullptr;
}
