// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sfnt_renamer.h"

#include "sfnt_format.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

using namespace sfnt;

// A table of the renamed file: one of the original's (where it lies in the original) or a new one
// (its data).
struct Table {
    quint32 tag;
    quint32 checksum;
    qsizetype offset = 0;
    qsizetype length = 0;
    QByteArray data;
};

void appendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray utf16BigEndian(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        appendU16(out, c.unicode());
    return out;
}

// A format 0 name table with Windows Unicode English records, sorted by name id as required.
QByteArray nameTable(const QString &family, const QString &subfamily)
{
    QString postScriptName = family + u'-' + subfamily;
    postScriptName.remove(u' ');
    const std::pair<quint16, QString> names[] = {
        {1, family}, {2, subfamily}, {3, postScriptName}, {4, family + u' ' + subfamily}, {6, postScriptName},
    };
    const quint16 count = quint16(std::size(names));
    QByteArray records;
    QByteArray strings;
    for (const auto &[id, text] : names) {
        const QByteArray encoded = utf16BigEndian(text);
        appendU16(records, 3);      // platform: Windows
        appendU16(records, 1);      // encoding: Unicode BMP
        appendU16(records, 0x0409); // language: English (United States)
        appendU16(records, id);
        appendU16(records, quint16(encoded.size()));
        appendU16(records, quint16(strings.size()));
        strings += encoded;
    }
    QByteArray table;
    appendU16(table, 0);
    appendU16(table, count);
    appendU16(table, quint16(6 + records.size()));
    return table + records + strings;
}

// Writes a font of the given tables, each taken from `font` unless it has data of its own, in the
// order given, each on a four-byte boundary.
QByteArray writeFont(const QByteArray &font, const std::vector<Table> &tables)
{
    const quint16 count = quint16(tables.size());
    quint16 entrySelector = 0;
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const quint16 searchRange = quint16((1u << entrySelector) * tableRecordSize);

    QByteArray out;
    appendU32(out, readU32(font.constData()));
    appendU16(out, count);
    appendU16(out, searchRange);
    appendU16(out, entrySelector);
    appendU16(out, quint16(count * tableRecordSize - searchRange));
    qsizetype offset = headerSize + count * tableRecordSize;
    for (const Table &table : tables) {
        appendU32(out, table.tag);
        appendU32(out, table.checksum);
        appendU32(out, quint32(offset));
        appendU32(out, quint32(table.length));
        offset += (table.length + 3) / 4 * 4;
    }
    out.reserve(offset);
    for (const Table &table : tables) {
        if (table.data.isNull())
            out.append(font.constData() + table.offset, table.length);
        else
            out += table.data;
        out.append((4 - table.length % 4) % 4, '\0');
    }
    return out;
}

} // namespace

std::optional<QByteArray> renameSfntFamily(const QByteArray &font, const QString &family, const QString &subfamily)
{
    // Tables never overlap, so the renamed file is at most the original's size, plus the new names
    // and the padding of each table.
    QList<TableRecord> directory;
    if (readTableDirectory(font, directory) != DirectoryProblem::None)
        return std::nullopt;
    std::vector<Table> tables;
    tables.reserve(directory.size() + 1);
    for (const TableRecord &record : std::as_const(directory)) {
        if (record.tag != tag("name"))
            tables.push_back({record.tag, record.checksum, record.offset, record.length, {}});
    }
    const QByteArray names = nameTable(family, subfamily);
    // The directory is sorted by tag.
    std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.tag < b.tag; });
    const auto position =
        std::find_if(tables.begin(), tables.end(), [](const Table &t) { return t.tag > tag("name"); });
    tables.insert(position, Table{tag("name"), checksum(names), 0, names.size(), names});
    return writeFont(font, tables);
}
