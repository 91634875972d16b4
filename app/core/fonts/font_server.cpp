// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_server.h"

#include "build_config.h"
#include "network/server_address.h"

#include <QMutex>
#include <QSet>

namespace {

// A refused value is named once per run, however often the address is asked for.
void warnOnce(const ServerChoice &choice)
{
    static QMutex mutex;
    static QSet<QString> warned;
    const QMutexLocker lock(&mutex);
    if (warned.contains(choice.refused))
        return;
    warned.insert(choice.refused);
    warnRefusedServer("LETTERWELL_FONT_SERVER", choice);
}

} // namespace

std::optional<QString> usableFontServer(const QString &value) { return usableServerBase(value); }

QString fontServerBase()
{
    const QString built =
        usableServerBase(QStringLiteral(LETTERWELL_FONT_SERVER)).value_or(QStringLiteral(LETTERWELL_FONT_SERVER));
    const ServerChoice choice = chooseServerBase("LETTERWELL_FONT_SERVER", built);
    if (!choice.refused.isNull())
        warnOnce(choice);
    return choice.base;
}

QUrl fontFileUrl(const QString &serverBase, const QString &address)
{
    return QUrl(serverBase + address, QUrl::StrictMode);
}
