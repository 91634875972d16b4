// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "private_session_bus.h"

#include <QFile>

// Writes a bus configuration into the temporary folder, starts dbus-daemon on it and takes the
// address the daemon prints as both m_address and the process's DBUS_SESSION_BUS_ADDRESS. An early
// return leaves m_address empty, which failure() turns into its first message. The object has to
// exist before the first QDBusConnection::sessionBus() call, since Qt connects then and keeps that
// connection.
PrivateSessionBus::PrivateSessionBus()
{
    const QString config = m_folder.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(m_folder.filePath(QStringLiteral("bus")))
                   .toUtf8());
    file.close();
    // --nofork keeps the daemon the direct child of m_daemon, so the destructor's terminate()
    // reaches it.
    m_daemon.start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

PrivateSessionBus::~PrivateSessionBus()
{
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QString PrivateSessionBus::failure() const
{
    if (m_address.isEmpty())
        return QStringLiteral("dbus-daemon (Debian's dbus package) could not start a bus");
    if (!QDBusConnection::sessionBus().isConnected())
        return QStringLiteral("the process's session bus is not the test's");
    return {};
}

QDBusConnection PrivateSessionBus::connectAs(const QString &name) const
{
    // Qt hands back the existing connection when the name is already in use, so each separate
    // client needs a name of its own.
    return QDBusConnection::connectToBus(m_address, name);
}
