// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include "util/diagnostics.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSet>
#include <QThread>

namespace {

constexpr char activateMessage[] = "activate\n";
// How long a later start keeps trying to reach a running program that is still starting up.
constexpr int reachTimeoutMs = 3000;

// The instances of this process, made and ended on the GUI thread.
QSet<SingleInstance *> live;

} // namespace

SingleInstance::SingleInstance(const QString &runtimeFolder, QObject *parent)
    : QObject(parent),
      m_socketPath(QDir(runtimeFolder).filePath(QStringLiteral("letterwell.socket"))),
      m_lock(QDir(runtimeFolder).filePath(QStringLiteral("letterwell.lock")))
{
    // Stale only when the process that holds it is gone, never by age.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
    live.insert(this);
}

SingleInstance::~SingleInstance() { live.remove(this); }

void SingleInstance::endCleanly()
{
    m_server.close();
    if (m_lock.isLocked())
        m_lock.unlock();
}

void SingleInstance::endAllCleanly()
{
    for (SingleInstance *instance : std::as_const(live))
        instance->endCleanly();
}

bool SingleInstance::claim()
{
    QDir().mkpath(QFileInfo(m_socketPath).absolutePath());
    if (m_lock.tryLock(0)) {
        // A socket file left by a killed run would keep the server from listening.
        QLocalServer::removeServer(m_socketPath);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        if (!m_server.listen(m_socketPath))
            qCWarning(lcStartup).noquote() << "cannot listen on" << m_socketPath << ":" << m_server.errorString();
        return true;
    }
    const QDeadlineTimer deadline(reachTimeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(200)) {
            socket.write(activateMessage);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return false;
        }
        QThread::msleep(50);
    }
    qCWarning(lcStartup) << "Letterwell is already running but does not answer; not starting a second one";
    return false;
}

void SingleInstance::answer()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains(activateMessage)) {
                qCInfo(lcStartup) << "brought to the front by a second start";
                emit activationRequested();
            }
        });
    }
}
