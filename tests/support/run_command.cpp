// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "run_command.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs other programs through QProcess and blocks until there is a result. runCommand() waits for
// the program's own end, while runInstalledProgram() watches the output for a marker, reads the
// memory map of the live process and then kills it.
int runCommand(const QString &program, const QStringList &arguments, QByteArray *output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Also false when the program could not be started, so that case gives -1 too; output is left
    // untouched.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString runInstalledProgram(const QString &program, QByteArray *mapped)
{
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program must find its libraries as installed, not through a path inherited from the
    // test.
    environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForStarted())
        return QStringLiteral("did not start: ") + process.errorString();
    QByteArray output;
    const bool shown = QTest::qWaitFor(
        [&] {
            // Output is accumulated because the marker may arrive split over two reads. A program
            // that ends early stops the wait before the 20 s are up.
            output += process.readAllStandardOutput();
            return output.contains("applyFilter !") || process.state() == QProcess::NotRunning;
        },
        20000);
    QString failure;
    // Checked before shown, so a program that printed the marker and then ended still counts as a
    // failure.
    if (process.state() != QProcess::Running)
        failure = QStringLiteral("ended: ") + QString::fromLocal8Bit(process.readAllStandardError().right(500));
    else if (!shown)
        failure = QStringLiteral("did not read its catalogue within 20 s");
    else if (QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId())); maps.open(QIODevice::ReadOnly))
        *mapped = maps.readAll();
    // Only now, as /proc/<pid>/maps has to be read while the process lives.
    process.kill();
    process.waitForFinished();
    return failure;
}
