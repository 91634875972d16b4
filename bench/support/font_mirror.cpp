// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_mirror.h"

#include "loopback_http_server.h"

#include <QDir>
#include <QFile>

namespace {

// "Open Sans" and "OpenSans_400Regular.ttf" both give "opensans".
QString simplified(QString name)
{
    name = name.section(u'_', 0, 0).section(u'-', 0, 0);
    name.remove(u' ');
    return name.toLower();
}

} // namespace

FontMirror::FontMirror(const QStringList &poolFolders)
{
    for (const QString &folder : poolFolders) {
        const QDir dir(folder);
        for (const QFileInfo &info :
             dir.entryInfoList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly))
                m_pool.append({simplified(info.completeBaseName()), file.readAll()});
        }
    }
}

qint64 FontMirror::poolBytes() const
{
    qint64 bytes = 0;
    for (const PoolFont &font : m_pool)
        bytes += font.data.size();
    return bytes;
}

QStringList FontMirror::serveRegularStyles(const FontManifest &manifest, LoopbackHttpServer &server) const
{
    QStringList served;
    if (m_pool.isEmpty())
        return served;
    qsizetype next = 0;
    for (const QString &family : manifest.families()) {
        for (const FontManifest::File &file : manifest.files(family)) {
            if (file.style != FontStyle{400, false})
                continue;
            const auto own = std::find_if(m_pool.begin(), m_pool.end(),
                                          [&](const PoolFont &f) { return f.key == simplified(family); });
            const QByteArray &data = own != m_pool.end() ? own->data : m_pool[next++ % m_pool.size()].data;
            server.serve(file.address, LoopbackHttpServer::ok(data));
            served.append(family);
        }
    }
    return served;
}
