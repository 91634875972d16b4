// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "variable_file_manifest.h"

#include "catalogue/script_ranges.h"

#include <QFile>

#include <algorithm>
#include <array>

namespace {

const QString wholeFamilyCut = QStringLiteral("fallback");

bool isServerAddress(QByteArrayView address)
{
    return address.startsWith('/') && !address.startsWith("//") && !address.contains(' ') && !address.contains('\\');
}

} // namespace

VariableFileManifest VariableFileManifest::parse(QByteArray utf8)
{
    VariableFileManifest manifest;
    manifest.m_text = std::move(utf8);
    manifest.m_text.squeeze();
    manifest.m_lines = indexManifestLines(manifest.m_text);
    return manifest;
}

const VariableFileManifest &VariableFileManifest::shipped()
{
    static const VariableFileManifest manifest = [] {
        QFile file(QStringLiteral(":/assets/variablefiles.txt"));
        return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : VariableFileManifest();
    }();
    return manifest;
}

QList<VariableFontFile> VariableFileManifest::files(const QString &family, bool italic) const
{
    const auto line = m_lines.constFind(family);
    if (line == m_lines.cend())
        return {};
    QList<VariableFontFile> files;
    const QByteArrayView prefix = italic ? "italic:" : "";
    for (const QByteArray &field : m_text.mid(line->start, line->length).split('\t')) {
        const qsizetype separator = field.indexOf('=');
        if (separator <= 0)
            continue;
        const QByteArrayView key = QByteArrayView(field).first(separator);
        const QByteArrayView address = QByteArrayView(field).sliced(separator + 1);
        const bool upright = !key.contains(':');
        if ((italic ? key.startsWith(prefix) && key.size() > prefix.size() : upright) && isServerAddress(address))
            files.append({QString::fromUtf8(key.sliced(prefix.size())), QString::fromUtf8(address)});
    }
    return files;
}

QList<VariableFontFile> filesForText(const QList<VariableFontFile> &files, const QList<char32_t> &characters,
                                     const ScriptRanges &ranges)
{
    QList<std::pair<qsizetype, VariableFontFile>> needed;
    for (const VariableFontFile &file : files) {
        if (file.subset == wholeFamilyCut) {
            needed.append({characters.size() + 1, file});
            continue;
        }
        const auto held = std::count_if(characters.begin(), characters.end(),
                                        [&](char32_t c) { return ranges.cover({file.subset}, std::array{c}); });
        if (held > 0)
            needed.append({held, file});
    }
    std::stable_sort(needed.begin(), needed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<VariableFontFile> result;
    for (const auto &[held, file] : needed)
        result.append(file);
    return result;
}
