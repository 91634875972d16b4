// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>

// A desktop portal's Settings interface, as far as the desktop's colour scheme goes: it owns the
// portal's name on the given bus and answers org.freedesktop.appearance color-scheme, through
// ReadOne or, like portals before version 2 of the interface, through Read alone.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    enum class Methods { ReadOneAndRead, ReadOnly };

    StandInPortal(QDBusConnection bus, uint colourScheme, Methods methods = Methods::ReadOneAndRead);
    ~StandInPortal() override;

    // False when the portal's name or object could not be taken.
    bool isServing() const { return m_serving; }
    // Changes the scheme and says so, as a portal does when the user changes the desktop's.
    void setColourScheme(uint colourScheme);

public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key);
    QDBusVariant Read(const QString &group, const QString &key);

signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    QDBusVariant answer(const QString &group, const QString &key);

    QDBusConnection m_bus;
    uint m_colourScheme;
    Methods m_methods;
    bool m_serving = false;
};
