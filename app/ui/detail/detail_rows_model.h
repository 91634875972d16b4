// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of a detail screen's list: each has a kind, which says how it is drawn, and a text (the
// header's text, the style key or the pairing family's name; empty for the type tester, the
// features and the
// divider).
class DetailRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The detail screen's state makes its rows.")

public:
    enum Kind {
        // A variable family's type tester, above its styles.
        Tester,
        Header,
        Style,
        // The family's OpenType features, after its styles.
        Features,
        // The gap with its divider before the pairings.
        Divider,
        Pairing,
    };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole + 1,
        TextRole,
    };

    struct Row {
        Kind kind;
        QString text;
        friend bool operator==(const Row &, const Row &) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row at once.
    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};
