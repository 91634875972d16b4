// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shipped_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QSignalBlocker>

const QList<ShippedFont> &shippedFonts()
{
    static const QList<ShippedFont> fonts = {
        {QStringLiteral("Roboto"), {300, false}, QStringLiteral(":/fonts/Roboto-Light.ttf")},
        {QStringLiteral("Roboto"), {400, false}, QStringLiteral(":/fonts/Roboto-Regular.ttf")},
        {QStringLiteral("Roboto"), {400, true}, QStringLiteral(":/fonts/Roboto-Italic.ttf")},
        {QStringLiteral("Roboto"), {500, false}, QStringLiteral(":/fonts/Roboto-Medium.ttf")},
        {QStringLiteral("Roboto"), {700, false}, QStringLiteral(":/fonts/Roboto-Bold.ttf")},
        {QStringLiteral("Roboto"), {700, true}, QStringLiteral(":/fonts/Roboto-BoldItalic.ttf")},
        {QStringLiteral("Bebas Neue"), {400, false}, QStringLiteral(":/fonts/BebasNeue-Regular.otf")},
    };
    return fonts;
}

int addResourceFont(const QString &resource)
{
    // Nothing has been laid out with these families yet; Qt's announcement of a new font would
    // only make every window lay out all its texts again at its next frame.
    const QSignalBlocker quiet(qGuiApp);
    const QResource file(resource);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || !file.data())
        return QFontDatabase::addApplicationFont(resource);
    // Resources are never unloaded while the program runs, and Qt only reads the data.
    return QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), qsizetype(file.size())));
}
