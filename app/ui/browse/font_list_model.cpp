// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_list_model.h"

#include "catalogue/font_info.h"
#include "catalogue/font_info_view.h"

void FontListModel::setRows(std::vector<const FontInfo *> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int FontListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant FontListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FontInfo *info = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case FontInfoRole:
        return QVariant::fromValue(FontInfoView(info));
    case Qt::DisplayRole:
        return info->name;
    default:
        return {};
    }
}

QHash<int, QByteArray> FontListModel::roleNames() const { return {{FontInfoRole, "fontInfo"}}; }
