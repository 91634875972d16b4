// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

class QDBusVariant;

// The desktop's colour scheme, as the freedesktop portal's Settings interface gives it
// (org.freedesktop.appearance color-scheme: 0 no preference, 1 prefer dark, 2 prefer light): read
// once without waiting, then followed through the portal's SettingChanged signal. Without a portal
// (no session bus, no portal, an older portal without the setting) there is no preference.
class DesktopColourScheme : public QObject {
    Q_OBJECT

public:
    // Reads from the portal on `bus`.
    explicit DesktopColourScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    // Whether the desktop asks for dark windows; none until the portal has answered, or without one.
    std::optional<bool> prefersDark() const { return m_prefersDark; }

signals:
    // The desktop's preference arrived or changed.
    void prefersDarkChanged();

private slots:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void take(const QVariant &value);

    QDBusConnection m_bus;
    std::optional<bool> m_prefersDark;
};
