// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own: Debian's dbus-daemon on a socket in a temporary folder,
// starting no service on demand, made the process's session bus (DBUS_SESSION_BUS_ADDRESS) before
// anything has used one. Ends with the object.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Empty when the bus could not be started.
    QString address() const { return m_address; }
    // Why the process's session bus is not this one; empty when it is.
    QString failure() const;
    // A connection of its own to the bus, as another program on it would have.
    QDBusConnection connectAs(const QString &name) const;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};
