// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

// The OpenType features the user switched on for each family, for the rest of the run: a family's
// detail screen, opened again, draws and copies with the features it was left with. Nothing here
// is saved. What else draws a family (a shortlist's column) follows the choices as they change.
class FeatureChoices : public QObject {
    Q_OBJECT
    // Counts the changes: bindings that ask `of` read it first.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    using QObject::QObject;

    // The tags switched on for the family, in the order they were listed; none when never chosen.
    Q_INVOKABLE QStringList of(const QString &family) const { return m_chosen.value(family); }
    void store(const QString &family, const QStringList &tags);
    int revision() const { return m_revision; }

signals:
    // Only on a change of some family's tags.
    void changed();

private:
    QHash<QString, QStringList> m_chosen;
    int m_revision = 0;
};
