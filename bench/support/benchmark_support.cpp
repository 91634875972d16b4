// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmark_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {

double statusFieldMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

} // namespace

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double residentMiB() { return statusFieldMiB("VmRSS:"); }
double peakResidentMiB() { return statusFieldMiB("VmHWM:"); }
double residentAnonymousMiB() { return statusFieldMiB("RssAnon:"); }
double residentFileMiB() { return statusFieldMiB("RssFile:"); }
double residentSharedMiB() { return statusFieldMiB("RssShmem:"); }

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    // Sleeps between checks: a loop of processEvents() with a time limit never blocks, and would
    // spin a processor that the render thread, the X server or the measured child needs.
    QEventLoop loop;
    QTimer check;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.hasExpired(timeoutMs))
            loop.quit();
    });
    check.start(5);
    loop.exec();
    return condition();
}

std::unique_ptr<QTemporaryDir> useMemoryRuntimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") || !QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/letterwell-benchmark-XXXXXX"));
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}
