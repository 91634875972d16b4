// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The families of a list (rows with a `fontInfo` role) laid out in rows of `columns` cards, for a
// list view that shows them as a grid. Row r holds families r * columns to r * columns +
// columns - 1; the last row may hold fewer.
//
// With one column the rows are the families, and every change of the families is passed on as
// it came (a family inserted, removed or moved is a row inserted, removed or moved), so a list
// keeps its place as it always did. With more columns a change shifts every row after it: the
// rows from there on report new content, and rows are added or taken away at the end. A new
// number of columns resets the rows.
class FamilyGridModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *families READ families WRITE setFamilies NOTIFY familiesChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(int familyCount READ familyCount NOTIFY familyCountChanged)

public:
    enum Role { FamiliesRole = Qt::UserRole + 1, FirstFamilyRole };

    explicit FamilyGridModel(QObject *parent = nullptr);

    QAbstractItemModel *families() const { return m_families; }
    void setFamilies(QAbstractItemModel *families);
    int columns() const { return m_columns; }
    // At least one.
    void setColumns(int columns);
    int familyCount() const { return m_familyCount; }

    // The row that holds a family (by its row in `families`).
    Q_INVOKABLE int rowOfFamily(int family) const { return family / m_columns; }
    // The names of the families in rows `fromRow` to `toRow` (upwards when `toRow` comes first),
    // of the rows that exist, in that order.
    Q_INVOKABLE QStringList familyNames(int fromRow, int toRow) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void familiesChanged();
    void columnsChanged();
    void familyCountChanged();

private:
    int rowsFor(int familyCount) const { return (familyCount + m_columns - 1) / m_columns; }
    // After a change of the families from `firstFamily` on, when the rows cannot follow it one
    // to one: rows added or removed at the end, the others from that family's row on changed.
    void regroupFrom(int firstFamily);
    bool passedOn() const { return m_columns == 1; }

    QPointer<QAbstractItemModel> m_families;
    int m_fontInfoRole = -1;
    int m_columns = 1;
    int m_familyCount = 0;
};
