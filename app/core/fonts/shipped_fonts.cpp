// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shipped_fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QSignalBlocker>

#include <sys/mman.h>
#include <unistd.h>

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

namespace {

// Hands back to the system the pages of a resource that were read once and need not stay in
// memory: the whole pages inside [data, data + size). The program's file is mapped read-only, so
// a page read again later comes back from the file as it was.
void releaseReadPages(const uchar *data, qint64 size)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = (quintptr(data) + page - 1) / page * page;
    const quintptr last = (quintptr(data) + quintptr(size)) / page * page;
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
}

} // namespace

int addResourceFont(const QString &resource)
{
    // Nothing has been laid out with these families yet; Qt's announcement of a new font would
    // only make every window lay out all its texts again at its next frame.
    const QSignalBlocker quiet(qGuiApp);
    const QResource file(resource);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || !file.data())
        return QFontDatabase::addApplicationFont(resource);
    // Resources are never unloaded while the program runs, and Qt only reads the data.
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), qsizetype(file.size())));
    // Qt and fontconfig read the whole file to list its faces and characters; drawing needs only
    // the tables and glyphs it uses, which come back from the file when read.
    releaseReadPages(file.data(), file.size());
    return id;
}
