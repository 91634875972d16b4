// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_dialogs.h"

#include <QCoreApplication>

#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LETTERWELL_KNOWN_PLATFORM_THEME 1
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#else
#define LETTERWELL_KNOWN_PLATFORM_THEME 0
#endif

bool DesktopDialogs::asksTheDesktop()
{
#if LETTERWELL_KNOWN_PLATFORM_THEME
    static const bool known = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return known;
#else
    return false;
#endif
}

bool DesktopDialogs::offersFileChoosers()
{
#if LETTERWELL_KNOWN_PLATFORM_THEME
    // As Qt Quick's dialogs decide between the desktop's and their own.
    if (!asksTheDesktop() || QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs))
        return false;
    const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog);
#else
    return false;
#endif
}
