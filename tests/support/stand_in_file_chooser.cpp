// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stand_in_file_chooser.h"

#include <QDBusMessage>

namespace {

// Plays the file chooser portal on a D-Bus connection. OpenFile() records each call and returns a
// request path, and the Response signal for the latest recorded call goes out from that path
// through sendResponse(). respond() therefore needs an earlier call, while
// respondBeforeReturning() arms an answer for the next one.
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

StandInFileChooser::StandInFileChooser(QDBusConnection bus) : m_bus(std::move(bus))
{
    // The object comes first, so a client that sees the name appear finds the object already
    // there.
    m_serving = m_bus.registerObject(path, this, QDBusConnection::ExportAllSlots) && m_bus.registerService(service);
}

StandInFileChooser::~StandInFileChooser()
{
    m_bus.unregisterService(service);
    m_bus.unregisterObject(path);
}

QDBusObjectPath StandInFileChooser::OpenFile(const QString &parentWindow, const QString &title,
                                             const QVariantMap &options)
{
    // The request path carries the caller's unique name without its colon and with underscores for
    // dots: ":1.42" with token "t1" gives ".../request/1_42/t1".
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    m_calls.append({parentWindow, title, options, request});
    emit opened();
    if (m_respondAtOnce) {
        // Cleared so that the armed answer serves one call only.
        m_respondAtOnce = false;
        // Stops Qt from replying with the return value, so the signal can go out first and the
        // explicit reply after it.
        setDelayedReply(true);
        respond(m_response, m_uris);
        m_bus.send(message().createReply(QVariant::fromValue(QDBusObjectPath(request))));
    }
    return QDBusObjectPath(request);
}

void StandInFileChooser::respond(uint response, const QStringList &uris) { sendResponse(m_bus, response, uris); }

void StandInFileChooser::respondBeforeReturning(uint response, const QStringList &uris)
{
    m_respondAtOnce = true;
    m_response = response;
    m_uris = uris;
}

void StandInFileChooser::sendResponse(const QDBusConnection &bus, uint response, const QStringList &uris) const
{
    QDBusMessage signal = QDBusMessage::createSignal(
        m_calls.constLast().request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    signal << response << QVariantMap{{QStringLiteral("uris"), uris}};
    bus.send(signal);
}
