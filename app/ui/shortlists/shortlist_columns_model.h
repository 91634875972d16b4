// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info_view.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

struct FontInfo;

// The columns of a shortlist's comparison, one a family of the list in its order: the name the
// list keeps, the family's record (none for a name the catalogue does not know: the column says it
// is not available) and the style the column draws it in, the family's best (bestVariant).
class ShortlistColumnsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A shortlist screen's")

public:
    enum Role {
        FamilyRole = Qt::UserRole + 1,
        InfoRole,
        AvailableRole,
        VariantRole,
    };

    struct Column {
        QString family;
        const FontInfo *info = nullptr;
    };

    using QAbstractListModel::QAbstractListModel;

    const QList<Column> &columns() const { return m_columns; }
    // Takes the columns of the list as it is now. A change the user makes (one family moved,
    // removed or added at the end) moves, removes or inserts the one row, so that the other
    // columns, and the keyboard on them, stay; anything else resets the model.
    void setColumns(const QList<Column> &columns);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Column> m_columns;
};
