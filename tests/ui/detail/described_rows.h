// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "detail/detail_rows_model.h"

#include <QMetaEnum>
#include <QStringList>

// A detail screen's rows as "kind:text" lines ("header:STYLES", "style:700", "divider:", ...), read
// through the model's roles as the screen reads them.
inline QStringList describedRows(const QAbstractItemModel &rows)
{
    const QMetaEnum kinds = QMetaEnum::fromType<DetailRowsModel::Kind>();
    QStringList described;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row, 0);
        const QString kind = QString::fromLatin1(kinds.valueToKey(index.data(DetailRowsModel::KindRole).toInt()));
        described.append(kind.toLower() + u':' + index.data(DetailRowsModel::TextRole).toString());
    }
    return described;
}
