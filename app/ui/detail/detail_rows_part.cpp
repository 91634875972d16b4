// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "detail_rows_part.h"

#include <algorithm>

DetailRowsPart::DetailRowsPart(QObject *parent) : QSortFilterProxyModel(parent) {}

void DetailRowsPart::setRows(DetailRowsModel *rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    setSourceModel(rows);
    emit rowsChanged();
}

void DetailRowsPart::setPart(Part part)
{
    if (part == m_part)
        return;
    m_part = part;
    invalidateFilter();
    emit partChanged();
}

bool DetailRowsPart::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_part == All || !m_rows)
        return true;
    const QList<DetailRowsModel::Row> &rows = m_rows->rows();
    const auto isDivider = [](const DetailRowsModel::Row &row) { return row.kind == DetailRowsModel::Divider; };
    const auto divider = int(std::find_if(rows.begin(), rows.end(), isDivider) - rows.begin());
    return m_part == Styles ? sourceRow < divider : sourceRow > divider;
}
