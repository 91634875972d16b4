// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "renderer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

bool canOpen(const QString &device)
{
    const QFileInfo file(device);
    return file.isReadable() && file.isWritable();
}

// Whether this user can reach a GPU through a device: a DRM node (Mesa's hardware drivers,
// virtual GPUs), NVIDIA's own driver, or WSL's GPU bridge. Without one, Mesa falls back to its
// software rasterisers (llvmpipe, softpipe).
bool hasGpuDevice()
{
    const QDir drm(QStringLiteral("/dev/dri"));
    const QStringList nodes = drm.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::System);
    for (const QString &node : nodes) {
        if (canOpen(drm.filePath(node)))
            return true;
    }
    return canOpen(QStringLiteral("/dev/nvidiactl")) || canOpen(QStringLiteral("/dev/dxg"));
}

} // namespace

bool choosesSoftwareRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return false;
    return !hasGpuDevice() || qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
}

void chooseRenderer()
{
    if (choosesSoftwareRenderer())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
