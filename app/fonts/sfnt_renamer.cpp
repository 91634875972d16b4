// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sfnt_renamer.h"

#include "sfnt_format.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

using namespace sfnt;

struct Table {
    quint32 tag;
    QByteArray data;
    quint32 checksum;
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
        {1, family},
        {2, subfamily},
        {3, postScriptName},
        {4, family + u' ' + subfamily},
        {6, postScriptName},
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

std::optional<std::vector<Table>> readTables(const QByteArray &font)
{
    if (font.size() < headerSize)
        return std::nullopt;
    const quint32 version = readU32(font.constData());
    if (!isSfntVersion(version))
        return std::nullopt;
    const int count = readU16(font.constData() + 4);
    if (count == 0 || count > maximumTables || font.size() < headerSize + count * tableRecordSize)
        return std::nullopt;
    std::vector<Table> tables;
    for (int i = 0; i < count; ++i) {
        const char *record = font.constData() + headerSize + i * tableRecordSize;
        const quint64 offset = readU32(record + 8);
        const quint64 length = readU32(record + 12);
        if (offset + length > quint64(font.size()))
            return std::nullopt;
        tables.push_back({readU32(record), font.mid(qsizetype(offset), qsizetype(length)), readU32(record + 4)});
    }
    return tables;
}

QByteArray writeFont(quint32 version, const std::vector<Table> &tables)
{
    const quint16 count = quint16(tables.size());
    quint16 entrySelector = 0;
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const quint16 searchRange = quint16((1u << entrySelector) * tableRecordSize);

    QByteArray out;
    appendU32(out, version);
    appendU16(out, count);
    appendU16(out, searchRange);
    appendU16(out, entrySelector);
    appendU16(out, quint16(count * tableRecordSize - searchRange));
    quint32 offset = quint32(headerSize + count * tableRecordSize);
    for (const Table &table : tables) {
        appendU32(out, table.tag);
        appendU32(out, table.checksum);
        appendU32(out, offset);
        appendU32(out, quint32(table.data.size()));
        offset += quint32((table.data.size() + 3) / 4 * 4);
    }
    for (const Table &table : tables) {
        out += table.data;
        out.append((4 - table.data.size() % 4) % 4, '\0');
    }
    return out;
}

} // namespace

std::optional<QByteArray> renameSfntFamily(const QByteArray &font, const QString &family,
                                           const QString &subfamily)
{
    auto tables = readTables(font);
    if (!tables)
        return std::nullopt;
    const QByteArray names = nameTable(family, subfamily);
    std::erase_if(*tables, [](const Table &t) { return t.tag == tag("name"); });
    // The directory is sorted by tag.
    const auto position = std::find_if(tables->begin(), tables->end(),
                                       [](const Table &t) { return t.tag > tag("name"); });
    tables->insert(position, Table{tag("name"), names, checksum(names)});
    return writeFont(readU32(font.constData()), *tables);
}
