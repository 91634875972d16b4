// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stand_in_portal.h"

#include <QDBusError>

namespace {

// Plays the settings portal for a single setting, the colour scheme. ReadOne() and Read() both get
// their value from answer(), which replies with an error for any other group or key.
// setColourScheme() changes the value and signals the change.
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colourSchemeKey = QStringLiteral("color-scheme");

} // namespace

StandInPortal::StandInPortal(QDBusConnection bus, uint colourScheme, Methods methods)
    : m_bus(std::move(bus)),
      m_colourScheme(colourScheme),
      m_methods(methods)
{
    // ExportAllSignals is what carries an emitted SettingChanged onto the bus.
    m_serving = m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        && m_bus.registerService(service);
}

StandInPortal::~StandInPortal()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
}

void StandInPortal::setColourScheme(uint colourScheme)
{
    // Stored before the signal, so a client that reads back on hearing it gets the new value.
    m_colourScheme = colourScheme;
    emit SettingChanged(appearance, colourSchemeKey, QDBusVariant(colourScheme));
}

QDBusVariant StandInPortal::ReadOne(const QString &group, const QString &key)
{
    if (m_methods == Methods::ReadOnly) {
        // Once an error reply is sent, Qt ignores the slot's return value, so the empty variant
        // never reaches the caller. answer() relies on this too.
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method 'ReadOne'"));
        return {};
    }
    return answer(group, key);
}

// Read wraps the value in a second variant.
QDBusVariant StandInPortal::Read(const QString &group, const QString &key)
{
    // For scheme 1, ReadOne() returns a variant holding the number 1, and this a variant holding
    // that variant.
    return QDBusVariant(QVariant::fromValue(answer(group, key)));
}

QDBusVariant StandInPortal::answer(const QString &group, const QString &key)
{
    if (group != appearance || key != colourSchemeKey) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                       QStringLiteral("Requested setting not found"));
        return {};
    }
    return QDBusVariant(m_colourScheme);
}
