// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtEndian>

// The parts of the TrueType / OpenType ("sfnt") file format that the checker and the renamer both
// read: the header, the table directory and the format's checksum.
namespace sfnt {

constexpr quint32 tag(const char (&name)[5])
{
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16
        | quint32(quint8(name[2])) << 8 | quint32(quint8(name[3]));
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

} // namespace sfnt
