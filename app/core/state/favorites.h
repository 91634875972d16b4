// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

class Settings;

// The user's favourite families, kept as their method names in the order they were added. Read
// from the preferences at creation; every change is saved and notified once.
class Favorites : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList methodNames READ methodNames NOTIFY changed)

public:
    explicit Favorites(Settings &settings, QObject *parent = nullptr);

    QStringList methodNames() const { return m_methodNames; }

    Q_INVOKABLE bool isFavorite(const QString &method) const;
    // Appends without looking for an existing entry.
    Q_INVOKABLE void add(const QString &method);
    // Removes the first entry equal to method, if any; saves and notifies either way.
    Q_INVOKABLE void remove(const QString &method);
    // What a heart button does: removes a favourite (one entry, see remove), adds any other family.
    Q_INVOKABLE void toggle(const QString &method);
    void save() const;
    // Reads the stored list and writes it as a diagnostic line.
    void load();

signals:
    void changed();

private:
    Settings &m_settings;
    QStringList m_methodNames;
};
