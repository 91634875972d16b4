// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sfnt_renamer.h"

#include "sfnt_format.h"

#include <QBuffer>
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
// order given, each on a four-byte boundary. The tables of `font` go out from where they lie.
bool writeFont(const QByteArray &font, const std::vector<Table> &tables, QIODevice &out)
{
    const quint16 count = quint16(tables.size());
    quint16 entrySelector = 0;
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const quint16 searchRange = quint16((1u << entrySelector) * tableRecordSize);

    QByteArray directory;
    appendU32(directory, readU32(font.constData()));
    appendU16(directory, count);
    appendU16(directory, searchRange);
    appendU16(directory, entrySelector);
    appendU16(directory, quint16(count * tableRecordSize - searchRange));
    qsizetype offset = headerSize + count * tableRecordSize;
    for (const Table &table : tables) {
        appendU32(directory, table.tag);
        appendU32(directory, table.checksum);
        appendU32(directory, quint32(offset));
        appendU32(directory, quint32(table.length));
        offset += (table.length + 3) / 4 * 4;
    }
    if (out.write(directory) != directory.size())
        return false;
    static constexpr char padding[3] = {};
    for (const Table &table : tables) {
        const char *data = table.data.isNull() ? font.constData() + table.offset : table.data.constData();
        const qsizetype paddingBytes = (4 - table.length % 4) % 4;
        if (out.write(data, table.length) != table.length || out.write(padding, paddingBytes) != paddingBytes)
            return false;
    }
    return true;
}

// The tables of the renamed file, in the order of its directory; nothing when `font` is not a
// single-font sfnt file whose tables lie within it without overlapping.
std::optional<std::vector<Table>> renamedTables(const QByteArray &font, const QString &family, const QString &subfamily)
{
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
    return tables;
}

} // namespace

std::optional<QByteArray> renameSfntFamily(const QByteArray &font, const QString &family, const QString &subfamily)
{
    const auto tables = renamedTables(font, family, subfamily);
    if (!tables)
        return std::nullopt;
    QByteArray renamed;
    QBuffer out(&renamed);
    out.open(QIODevice::WriteOnly);
    writeFont(font, *tables, out);
    return renamed;
}

bool writeRenamedSfnt(const QByteArray &font, const QString &family, const QString &subfamily, QIODevice &out)
{
    const auto tables = renamedTables(font, family, subfamily);
    return tables && writeFont(font, *tables, out);
}
