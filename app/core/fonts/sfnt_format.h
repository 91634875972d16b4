// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

// The parts of the TrueType / OpenType ("sfnt") file format that the checker and the renamer both
// read: the header, the table directory and the format's checksum.
namespace sfnt {

constexpr quint32 tag(const char (&name)[5])
{
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16 | quint32(quint8(name[2])) << 8
        | quint32(quint8(name[3]));
}

constexpr quint32 trueTypeVersion = 0x00010000;
constexpr qsizetype headerSize = 12;
constexpr qsizetype tableRecordSize = 16;
constexpr int maximumTables = 256;

inline quint32 readU32(const char *p) { return qFromBigEndian<quint32>(p); }
inline quint16 readU16(const char *p) { return qFromBigEndian<quint16>(p); }

// Whether a file's first four bytes name a single TrueType or OpenType font.
constexpr bool isSfntVersion(quint32 version)
{
    return version == trueTypeVersion || version == tag("OTTO") || version == tag("true");
}

// The format's checksum: the sum of the data read as big-endian 32-bit numbers, the last one
// padded with zero bytes.
inline quint32 checksum(const char *data, qsizetype size)
{
    quint32 sum = 0;
    const qsizetype whole = size / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
        sum += readU32(data + i);
    if (whole < size) {
        char last[4] = {0, 0, 0, 0};
        for (qsizetype i = whole; i < size; ++i)
            last[i - whole] = data[i];
        sum += readU32(last);
    }
    return sum;
}

inline quint32 checksum(const QByteArray &data) { return checksum(data.constData(), data.size()); }

// One entry of a file's table directory.
struct TableRecord {
    quint32 tag;
    quint32 checksum;
    qsizetype offset;
    qsizetype length;
};

enum class DirectoryProblem {
    None,
    NotSfnt,           // no single-font TrueType/OpenType header, or the directory is cut off
    TableOutsideFile,  // a table reaches past the end of the file
    OverlappingTables, // two entries share a tag, or two tables share bytes
};

// Reads a file's table directory into `tables`, in the file's order. Every table lies within the
// file, no tag is listed twice and no two tables share a byte (empty tables aside), as the
// format requires: so the tables together are never larger than the file, and whatever reads or
// copies them table by table does no more work than the file's size.
DirectoryProblem readTableDirectory(const QByteArray &font, QList<TableRecord> &tables);

} // namespace sfnt
