// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_filter_model.h"

#include "catalogue/font_info.h"
#include "util/diagnostics.h"

namespace {

bool listHolds(const std::optional<QStringList> &list, const QString &entry)
{
    return list && list->contains(entry);
}

} // namespace

FamilyFilterModel::FamilyFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSourceModel(&m_catalogue);
}

void FamilyFilterModel::setCatalogue(const std::vector<FontInfo> &items)
{
    std::vector<const FontInfo *> rows;
    rows.reserve(items.size());
    m_lowerNames.clear();
    m_lowerNames.reserve(items.size());
    for (const FontInfo &info : items) {
        rows.push_back(&info);
        m_lowerNames.push_back(info.name.toLower());
    }
    // The verdicts are ready before the rows arrive, so that the view sees one change.
    applyFilter(rows);
    m_catalogue.setRows(std::move(rows));
}

void FamilyFilterModel::applyFilter(const std::vector<const FontInfo *> &rows)
{
    writeDiagnosticLine(QStringLiteral("applyFilter !"));
    if (m_category.isEmpty() && m_coverage.isEmpty() && m_designer.isEmpty() && !m_namesOnly) {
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
    if (m_namesOnly && !m_names.contains(info.name))
        return false;
    return true;
}

template<typename Filter> void FamilyFilterModel::setFilter(Filter &filter, const Filter &value)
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

bool FamilyFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const auto row = size_t(sourceRow);
    return m_passesFilters[row] && (m_needle.isEmpty() || m_lowerNames[row].contains(m_needle));
}

const FontInfo *FamilyFilterModel::familyAt(int row) const
{
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? m_catalogue.rows()[size_t(source.row())] : nullptr;
}
