// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// The OpenType features the user switched on for each family, for the rest of the run: a family's
// detail screen, opened again, draws and copies with the features it was left with. Nothing here
// is saved.
class FeatureChoices : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The tags switched on for the family, in the order they were listed; none when never chosen.
    QStringList of(const QString &family) const { return m_chosen.value(family); }
    void store(const QString &family, const QStringList &tags);

private:
    QHash<QString, QStringList> m_chosen;
};
