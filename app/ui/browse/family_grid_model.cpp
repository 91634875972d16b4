// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_grid_model.h"

#include "catalogue/font_info_view.h"

#include <algorithm>

FamilyGridModel::FamilyGridModel(QObject *parent) : QAbstractListModel(parent) {}

void FamilyGridModel::setFamilies(QAbstractItemModel *families)
{
    if (families == m_families)
        return;
    beginResetModel();
    if (m_families)
        disconnect(m_families, nullptr, this, nullptr);
    m_families = families;
    m_fontInfoRole = families ? families->roleNames().key("fontInfo", -1) : -1;
    if (families) {
        const auto top = [](const QModelIndex &parent) { return !parent.isValid(); };
        connect(families, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this, top](const QModelIndex &parent, int first, int last) {
                    if (top(parent) && passedOn())
                        beginInsertRows({}, first, last);
                });
        connect(families, &QAbstractItemModel::rowsInserted, this, [this, top](const QModelIndex &parent, int first) {
            if (!top(parent))
                return;
            if (!passedOn())
                return regroupFrom(first);
            m_familyCount = m_families->rowCount();
            endInsertRows();
            emit familyCountChanged();
        });
        connect(families, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this, top](const QModelIndex &parent, int first, int last) {
                    if (top(parent) && passedOn())
                        beginRemoveRows({}, first, last);
                });
        connect(families, &QAbstractItemModel::rowsRemoved, this, [this, top](const QModelIndex &parent, int first) {
            if (!top(parent))
                return;
            if (!passedOn())
                return regroupFrom(first);
            m_familyCount = m_families->rowCount();
            endRemoveRows();
            emit familyCountChanged();
        });
        connect(families, &QAbstractItemModel::rowsAboutToBeMoved, this,
                [this, top](const QModelIndex &from, int first, int last, const QModelIndex &to, int destination) {
                    if (top(from) && top(to) && passedOn())
                        beginMoveRows({}, first, last, {}, destination);
                });
        connect(families, &QAbstractItemModel::rowsMoved, this,
                [this, top](const QModelIndex &from, int first, int, const QModelIndex &to, int destination) {
                    if (!top(from) || !top(to))
                        return;
                    if (passedOn())
                        endMoveRows();
                    else
                        regroupFrom(std::min(first, destination));
                });
        connect(families, &QAbstractItemModel::modelAboutToBeReset, this, &FamilyGridModel::beginResetModel);
        connect(families, &QAbstractItemModel::modelReset, this, [this] {
            m_familyCount = m_families->rowCount();
            endResetModel();
            emit familyCountChanged();
        });
        // A new order (a sort) changes what every row shows, not how many rows there are.
        connect(families, &QAbstractItemModel::layoutChanged, this, [this] { regroupFrom(0); });
        connect(families, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    if (!topLeft.parent().isValid())
                        emit dataChanged(index(rowOfFamily(topLeft.row())), index(rowOfFamily(bottomRight.row())));
                });
        connect(families, &QObject::destroyed, this, [this] { setFamilies(nullptr); });
    }
    m_familyCount = families ? families->rowCount() : 0;
    endResetModel();
    emit familiesChanged();
    emit familyCountChanged();
}

void FamilyGridModel::setColumns(int columns)
{
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    beginResetModel();
    m_columns = columns;
    endResetModel();
    emit columnsChanged();
}

void FamilyGridModel::regroupFrom(int firstFamily)
{
    const int count = m_families ? m_families->rowCount() : 0;
    const int oldCount = m_familyCount;
    const int oldRows = rowsFor(m_familyCount);
    const int newRows = rowsFor(count);
    if (newRows < oldRows) {
        beginRemoveRows({}, newRows, oldRows - 1);
        m_familyCount = count;
        endRemoveRows();
    } else if (newRows > oldRows) {
        beginInsertRows({}, oldRows, newRows - 1);
        m_familyCount = count;
        endInsertRows();
    }
    m_familyCount = count;
    if (count != oldCount)
        emit familyCountChanged();
    const int firstRow = rowOfFamily(std::max(0, firstFamily));
    if (firstRow < newRows)
        emit dataChanged(index(firstRow), index(newRows - 1));
}

int FamilyGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rowsFor(m_familyCount); }

QVariant FamilyGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_families)
        return {};
    const int first = index.row() * m_columns;
    switch (role) {
    case FirstFamilyRole:
        return first;
    case FamiliesRole: {
        QVariantList row;
        const int end = std::min({first + m_columns, m_familyCount, m_families->rowCount()});
        for (int family = first; family < end; ++family)
            row.append(m_families->data(m_families->index(family, 0), m_fontInfoRole));
        return row;
    }
    default:
        return {};
    }
}

QStringList FamilyGridModel::familyNames(int fromRow, int toRow) const
{
    QStringList names;
    if (!m_families)
        return names;
    const int end = std::min({(std::max(fromRow, toRow) + 1) * m_columns, m_familyCount, m_families->rowCount()});
    for (int family = std::max(0, std::min(fromRow, toRow) * m_columns); family < end; ++family)
        names.append(m_families->data(m_families->index(family, 0), m_fontInfoRole).value<FontInfoView>().name());
    if (toRow < fromRow)
        std::reverse(names.begin(), names.end());
    return names;
}

QHash<int, QByteArray> FamilyGridModel::roleNames() const
{
    return {{FamiliesRole, "rowFamilies"}, {FirstFamilyRole, "firstFamily"}};
}
