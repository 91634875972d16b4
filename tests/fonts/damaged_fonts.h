// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QtEndian>

// Damaged copies of real font files, the same on every run for the same seed.

// The bytes before the first table: the header and the table directory.
inline qsizetype sfntDirectoryEnd(const QByteArray &font)
{
    return 12 + 16 * qsizetype(qFromBigEndian<quint16>(font.constData() + 4));
}

// Flips about `fraction` of the bits from `from` to the end, the way a bad line or disk damages a
// file.
inline QByteArray withFlippedBits(QByteArray font, double fraction, quint32 seed, qsizetype from)
{
    QRandomGenerator random(seed);
    const qsizetype bits = (font.size() - from) * 8;
    const qsizetype flips = qMax<qsizetype>(1, qsizetype(double(bits) * fraction));
    for (qsizetype i = 0; i < flips; ++i) {
        const qsizetype bit = from * 8 + qsizetype(random.bounded(quint64(bits)));
        font[bit / 8] = char(quint8(font[bit / 8]) ^ (1u << (bit % 8)));
    }
    return font;
}

inline QByteArray withBitFlipped(QByteArray font, qsizetype byte, int bit = 0)
{
    font[byte] = char(quint8(font[byte]) ^ (1u << bit));
    return font;
}

// Where a table starts and how long it is; {0, 0} when the file has no such table.
inline std::pair<qsizetype, qsizetype> sfntTable(const QByteArray &font, const char (&name)[5])
{
    for (qsizetype record = 12; record < sfntDirectoryEnd(font); record += 16) {
        if (font.mid(record, 4) == QByteArray(name, 4))
            return {qFromBigEndian<quint32>(font.constData() + record + 8),
                    qFromBigEndian<quint32>(font.constData() + record + 12)};
    }
    return {0, 0};
}

// Recomputes every table checksum and the head table's adjustment (if there is a head table), as a font tool does after
// editing a file: the result carries correct sums whatever its contents.
inline QByteArray withSumsRepaired(QByteArray font)
{
    const auto sum = [&](qsizetype offset, qsizetype length) {
        quint32 total = 0;
        for (qsizetype i = 0; i < length; i += 4) {
            char word[4] = {0, 0, 0, 0};
            for (qsizetype j = 0; j < 4 && i + j < length; ++j)
                word[j] = font[offset + i + j];
            total += qFromBigEndian<quint32>(word);
        }
        return total;
    };
    const auto [headOffset, headLength] = sfntTable(font, "head");
    if (headLength > 0)
        qToBigEndian<quint32>(0, font.data() + headOffset + 8);
    for (qsizetype record = 12; record < sfntDirectoryEnd(font); record += 16) {
        const qsizetype offset = qFromBigEndian<quint32>(font.constData() + record + 8);
        const qsizetype length = qFromBigEndian<quint32>(font.constData() + record + 12);
        qToBigEndian<quint32>(sum(offset, length), font.data() + record + 4);
    }
    if (headLength > 0)
        qToBigEndian<quint32>(0xB1B0AFBA - sum(0, font.size()), font.data() + headOffset + 8);
    return font;
}
