// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "maker/other_apps_feed.h"

#include <QAbstractListModel>
#include <QList>

// The maker's other apps as the settings screen lists them, one row per app in feed order. The
// "image" role is the icon's address when it is an http or https one, and empty otherwise.
class OtherAppsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        DescRole,
        ImageRole,
        IosUrlRole,
        AndroidUrlRole,
        IosFlutterRole,
        AndroidFlutterRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setApps(QList<OtherApp> apps);
    const QList<OtherApp> &apps() const { return m_apps; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<OtherApp> m_apps;
};
