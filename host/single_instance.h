// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// Keeps one Letterwell per user, so that two processes never write the same preferences. The
// first start holds a lock file and listens on a local socket, both in the user's runtime folder;
// a later start finds the lock held, asks the running program to bring its window to the front,
// and ends. A lock left by a killed process is taken over (the lock records its process); an end of
// the program leaves neither behind.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &runtimeFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the one to run (it listens from now on); false when another one
    // runs and has been asked to come to the front.
    bool claim();

    // Gives the claim up: stops listening and removes the socket and the lock, so that the next
    // start runs at once. endAllCleanly() does so for every instance, for an end of the program
    // that runs no destructors.
    void endCleanly();
    static void endAllCleanly();

signals:
    // A later start asked this one to show itself.
    void activationRequested();

private:
    void answer();

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer m_server;
};
