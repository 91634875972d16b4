// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "other_apps_model.h"

#include "network/server_address.h"

void OtherAppsModel::setApps(QList<OtherApp> apps)
{
    beginResetModel();
    m_apps = std::move(apps);
    endResetModel();
}

int OtherAppsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_apps.size()); }

QVariant OtherAppsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const OtherApp &app = m_apps.at(index.row());
    switch (role) {
    case TitleRole:
        return app.title;
    case DescRole:
        return app.desc;
    case ImageRole:
        return webAddress(app.image) ? app.image : QString(); // only web images are loaded
    case IosUrlRole:
        return app.iosUrl;
    case AndroidUrlRole:
        return app.androidUrl;
    case IosFlutterRole:
        return app.iosFlutter;
    case AndroidFlutterRole:
        return app.androidFlutter;
    default:
        return {};
    }
}

QHash<int, QByteArray> OtherAppsModel::roleNames() const
{
    return {{TitleRole, "title"},
            {DescRole, "desc"},
            {ImageRole, "image"},
            {IosUrlRole, "iosUrl"},
            {AndroidUrlRole, "androidUrl"},
            {IosFlutterRole, "iosFlutter"},
            {AndroidFlutterRole, "androidFlutter"}};
}
