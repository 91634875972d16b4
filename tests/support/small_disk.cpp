// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "small_disk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Lets a test put a tmpfs of limited size over a folder and write to it until it is full.
// enterMountNamespace() has to succeed first: it sets this flag, and mountSmallDisk() refuses
// without it, so no tmpfs lands in the mount namespace the process started in.
bool ownMountNamespace = false;

bool writeProcFile(const char *path, const QByteArray &text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

} // namespace

bool enterMountNamespace()
{
    // Read before unshare(): in a new user namespace without a mapping, getuid() and getgid()
    // return the overflow IDs instead.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the right to do so as this user, as root of a user namespace of its own.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel lets an unprivileged process write gid_map only after setgroups is denied.
        writeProcFile("/proc/self/setgroups", "deny");
        // Maps root inside to the caller outside, for one ID: user 1000 gives "0 1000 1".
        if (!writeProcFile("/proc/self/uid_map", QByteArray::number(uid).prepend("0 ").append(" 1"))
            || !writeProcFile("/proc/self/gid_map", QByteArray::number(gid).prepend("0 ").append(" 1")))
            return false;
    }
    // Mounts made here stay here.
    ownMountNamespace = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return ownMountNamespace;
}

bool mountSmallDisk(const QString &folder, qint64 bytes)
{
    return ownMountNamespace
        && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                   QByteArray("size=" + QByteArray::number(bytes)).constData())
        == 0;
}

// MNT_DETACH takes the mount out of the tree even while files on it are still open.
void unmountSmallDisk(const QString &folder) { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

void fillDisk(const QString &folder)
{
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // A last block that fits only in part still returns a positive count; the loop ends at the
    // write after it, which stores nothing.
    const QByteArray block(512, 'x');
    while (filler.write(block) > 0) {}
}
