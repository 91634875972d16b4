// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_manifest.h"

#include "manifest_lines.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace {

bool isServerAddress(QByteArrayView address)
{
    return address.startsWith('/') && !address.startsWith("//") && !address.contains(' ') && !address.contains('\\');
}

// The files of a line's fields after the family's name ("\tstyleKey=address" each), in order,
// without the fields that do not follow the form and without a style given twice.
QList<FontManifest::File> readFiles(QByteArrayView fields)
{
    QList<FontManifest::File> files;
    while (!fields.isEmpty()) {
        qsizetype end = fields.indexOf('\t', 1);
        if (end < 0)
            end = fields.size();
        const QByteArrayView field = fields.first(end).sliced(fields.startsWith('\t') ? 1 : 0);
        fields = fields.sliced(end);
        const qsizetype separator = field.indexOf('=');
        if (separator < 0)
            continue;
        const auto style = parseStyleKey(QString::fromUtf8(field.first(separator)));
        const QByteArrayView address = field.sliced(separator + 1);
        const bool duplicate = std::any_of(files.begin(), files.end(),
                                           [&](const FontManifest::File &f) { return style && f.style == *style; });
        if (style && !duplicate && isServerAddress(address))
            files.append({*style, QString::fromUtf8(address)});
    }
    return files;
}

} // namespace

FontManifest FontManifest::parse(QByteArray utf8)
{
    FontManifest manifest;
    manifest.m_text = std::move(utf8);
    // Kept for the whole run: without the room a reader may have left after it.
    manifest.m_text.squeeze();
    manifest.m_lines =
        indexManifestLines(manifest.m_text, [](QByteArrayView fields) { return !readFiles(fields).isEmpty(); });
    return manifest;
}

FontManifest FontManifest::shipped()
{
    QFile file(QStringLiteral(":/assets/fontfiles.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(file.readAll());
}

QList<FontManifest::File> FontManifest::files(const QString &family) const
{
    const auto line = m_lines.constFind(family);
    if (line == m_lines.cend())
        return {};
    return readFiles(QByteArrayView(m_text).sliced(line->start, line->length));
}

QStringList FontManifest::families() const
{
    QStringList names = m_lines.keys();
    names.sort();
    return names;
}
