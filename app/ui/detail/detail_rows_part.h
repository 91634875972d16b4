// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "detail_rows_model.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// A part of a detail screen's rows, for a wide screen that shows the styles and the pairings side
// by side: every row (All), the rows before the divider (Styles: their header, the style rows and
// the features), or those after it (Pairings: their header and the pairing rows). The rows keep
// their order.
class DetailRowsPart : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DetailRowsModel *rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(Part part READ part WRITE setPart NOTIFY partChanged)

public:
    enum Part { All, Styles, Pairings };
    Q_ENUM(Part)

    explicit DetailRowsPart(QObject *parent = nullptr);

    DetailRowsModel *rows() const { return m_rows; }
    void setRows(DetailRowsModel *rows);
    Part part() const { return m_part; }
    void setPart(Part part);

signals:
    void rowsChanged();
    void partChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<DetailRowsModel> m_rows;
    Part m_part = All;
};
