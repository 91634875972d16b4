// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>

#include <vector>

struct FontInfo;

// The families a list shows, as references to the catalogue's own records.
class FontListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { FontInfoRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<const FontInfo *> rows);
    const std::vector<const FontInfo *> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<const FontInfo *> m_rows;
};
