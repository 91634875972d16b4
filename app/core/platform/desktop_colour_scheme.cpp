// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_colour_scheme.h"

#include "util/diagnostics.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

// Follows the desktop's wish for dark windows over D-Bus. The constructor subscribes to changes
// and starts one asynchronous read; the answer and the later signals both end in take(), the one
// place where the preference is stored and announced. A portal without the newer read method is
// asked again with the older one.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colourScheme = QStringLiteral("color-scheme");

// Every other number counts as not dark, whether it means no preference or prefer light.
constexpr uint preferDark = 1;

// Portals wrap the value in one variant (ReadOne) or, the older Read, in two.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopColourScheme::DesktopColourScheme(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    // Subscribed before reading, so that a change made while the read is under way is not missed.
    // The SLOT text is matched at run time: a change to the slot's name or parameter types must be
    // repeated here, as the compiler will not notice.
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(QStringLiteral("ReadOne"));
}

void DesktopColourScheme::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
    call << appearance << colourScheme;
    // Never started for this: a desktop without a running portal has no preference.
    call.setAutoStartService(false);
    // This object is the watcher's parent and the connection's context, so an answer that comes
    // after its destruction calls nothing.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, method] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (!reply.isError()) {
            take(reply.value().variant());
            return;
        }
        // Portals before version 2 of the interface have only Read.
        if (method == u"ReadOne" && reply.error().type() == QDBusError::UnknownMethod) {
            // With "Read" the condition above cannot hold again, so there is at most one retry.
            read(QStringLiteral("Read"));
            return;
        }
        qCInfo(lcDesktop).noquote() << "no colour scheme from the desktop's portal:" << reply.error().message();
    });
}

void DesktopColourScheme::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The signal reports other settings as well.
    if (group == appearance && key == colourScheme)
        take(value.variant());
}

void DesktopColourScheme::take(const QVariant &value)
{
    bool ok = false;
    // A value that is not a number leaves the last known preference in place.
    const uint scheme = unwrapped(value).toUInt(&ok);
    if (!ok)
        return;
    const bool dark = scheme == preferDark;
    // An empty optional differs from false, so the first answer is announced even when it is not
    // dark. A later change from 0 to 2 leaves false as it is and emits nothing.
    if (m_prefersDark == dark)
        return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}
