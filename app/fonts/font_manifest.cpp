// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_manifest.h"

#include <QFile>

#include <algorithm>

namespace {

bool isServerAddress(const QString &address)
{
    return address.startsWith(u'/') && !address.startsWith(QStringLiteral("//")) && !address.contains(u' ')
        && !address.contains(u'\\');
}

} // namespace

FontManifest FontManifest::parse(QByteArrayView utf8)
{
    FontManifest manifest;
    const QString text = QString::fromUtf8(utf8);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QList<QStringView> fields = line.split(u'\t');
        const QString family = fields.first().trimmed().toString();
        if (family.isEmpty() || fields.size() < 2)
            continue;
        QList<File> files;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const qsizetype separator = fields[i].indexOf(u'=');
            if (separator < 0)
                continue;
            const auto style = parseStyleKey(fields[i].left(separator));
            const QString address = fields[i].mid(separator + 1).toString();
            const bool duplicate =
                std::any_of(files.begin(), files.end(), [&](const File &f) { return style && f.style == *style; });
            if (style && !duplicate && isServerAddress(address))
                files.append({*style, address});
        }
        if (!files.isEmpty())
            manifest.m_families.insert(family, files);
    }
    return manifest;
}

FontManifest FontManifest::shipped()
{
    QFile file(QStringLiteral(":/assets/fontfiles.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

QStringList FontManifest::families() const
{
    QStringList names = m_families.keys();
    names.sort();
    return names;
}
