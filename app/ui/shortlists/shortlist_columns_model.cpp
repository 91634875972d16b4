// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shortlist_columns_model.h"

#include "catalogue/catalogue_style_rules.h"
#include "catalogue/font_info.h"

#include <optional>
#include <utility>

namespace {

bool same(const ShortlistColumnsModel::Column &a, const ShortlistColumnsModel::Column &b)
{
    return a.family == b.family && a.info == b.info;
}

bool same(const QList<ShortlistColumnsModel::Column> &a, const QList<ShortlistColumnsModel::Column> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) { return same(x, y); });
}

// The one move (from, to) that makes `before` into `after`, if there is one.
std::optional<std::pair<int, int>> singleMove(const QList<ShortlistColumnsModel::Column> &before,
                                              const QList<ShortlistColumnsModel::Column> &after)
{
    if (before.size() != after.size())
        return std::nullopt;
    for (int from = 0; from < before.size(); ++from) {
        for (int to = 0; to < before.size(); ++to) {
            if (from == to)
                continue;
            QList<ShortlistColumnsModel::Column> moved = before;
            moved.move(from, to);
            if (same(moved, after))
                return std::pair(from, to);
        }
    }
    return std::nullopt;
}

// The row whose removal makes `before` into `after`, if there is one.
std::optional<int> singleRemoval(const QList<ShortlistColumnsModel::Column> &before,
                                 const QList<ShortlistColumnsModel::Column> &after)
{
    if (before.size() != after.size() + 1)
        return std::nullopt;
    for (int row = 0; row < before.size(); ++row) {
        QList<ShortlistColumnsModel::Column> removed = before;
        removed.removeAt(row);
        if (same(removed, after))
            return row;
    }
    return std::nullopt;
}

} // namespace

void ShortlistColumnsModel::setColumns(const QList<Column> &columns)
{
    if (same(columns, m_columns))
        return;
    if (const auto move = singleMove(m_columns, columns)) {
        const auto [from, to] = *move;
        // The model's move names the row the moved one goes before, in the rows as they were.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        m_columns = columns;
        endMoveRows();
    } else if (const auto row = singleRemoval(m_columns, columns)) {
        beginRemoveRows({}, *row, *row);
        m_columns = columns;
        endRemoveRows();
    } else if (columns.size() == m_columns.size() + 1 && same(columns.first(m_columns.size()), m_columns)) {
        beginInsertRows({}, int(m_columns.size()), int(m_columns.size()));
        m_columns = columns;
        endInsertRows();
    } else {
        beginResetModel();
        m_columns = columns;
        endResetModel();
    }
}

int ShortlistColumnsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ShortlistColumnsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Column &column = m_columns[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case FamilyRole:
        return column.family;
    case InfoRole:
        return QVariant::fromValue(FontInfoView(column.info));
    case AvailableRole:
        return column.info != nullptr;
    case VariantRole:
        return column.info ? bestVariant(*column.info) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> ShortlistColumnsModel::roleNames() const
{
    return {{FamilyRole, "family"}, {InfoRole, "info"}, {AvailableRole, "available"}, {VariantRole, "variant"}};
}
