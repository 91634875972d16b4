// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

// The catalogue's vocabularies for QML: the categories and the scripts, in their fixed order.
class Vocabularies : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    Q_PROPERTY(QStringList scripts READ scripts CONSTANT)

public:
    QStringList categories() const;
    QStringList scripts() const;
    // A script's title, as the drawer, the sheet's chips and the script's screen show it.
    Q_INVOKABLE QString scriptTitle(const QString &coverage) const;
};
