// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "static_instance.h"

#include <QHash>
#include <QObject>
#include <QString>

// The axis values the user left each variable family's type tester at, for the rest of the run: a
// family's detail screen, opened again, draws at them, and what else draws the family (a
// shortlist's column) draws and copies at them. Nothing here is saved. A family whose axes are all
// at their defaults has none.
class AxisChoices : public QObject {
    Q_OBJECT
    // Counts the changes: bindings that ask `isMoved` read it first.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    using QObject::QObject;

    // Every axis of the family with its value; none when never moved (or moved back).
    AxisValues of(const QString &family) const { return m_chosen.value(family); }
    Q_INVOKABLE bool isMoved(const QString &family) const { return m_chosen.contains(family); }
    // `values` empty: the family is back at its defaults.
    void store(const QString &family, const AxisValues &values);
    int revision() const { return m_revision; }

signals:
    // Only on a change of some family's values.
    void changed();

private:
    QHash<QString, AxisValues> m_chosen;
    int m_revision = 0;
};
