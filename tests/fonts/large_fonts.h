// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "damaged_fonts.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

// Sound font files of a chosen size, as large as the largest families' (a CJK file of tens of
// megabytes), made from a small one: copies of one of its glyphs, each carrying `instructionBytes`
// of hinting instructions that do nothing (SVTCA), added as glyphs of their own until the file
// is about `bytes` long. Every table stays consistent (the glyph count, the offsets of "loca" in
// their long form, the side bearings of "hmtx", "post" without glyph names), so the file passes the
// sanitizer and the glyph checks and draws as the original. `seed` makes files of one size differ.
inline QByteArray withManyGlyphs(const QByteArray &font, qint64 bytes, quint16 seed = 0,
                                 quint16 instructionBytes = 60000)
{
    struct Table {
        QByteArray tag;
        QByteArray data;
    };
    const auto u16 = [](const QByteArray &data, qsizetype at) {
        return qFromBigEndian<quint16>(data.constData() + at);
    };
    const auto setU16 = [](QByteArray &data, qsizetype at, quint16 value) { qToBigEndian(value, data.data() + at); };
    QList<Table> tables;
    for (qsizetype record = 12; record < sfntDirectoryEnd(font); record += 16) {
        const auto [offset, length] = std::pair{qFromBigEndian<quint32>(font.constData() + record + 8),
                                                qFromBigEndian<quint32>(font.constData() + record + 12)};
        tables.append({font.mid(record, 4), font.mid(offset, length)});
    }
    const auto table = [&](const char *tag) -> QByteArray & {
        for (Table &t : tables) {
            if (t.tag == tag)
                return t.data;
        }
        qFatal("no %s table", tag);
    };
    QByteArray &head = table("head");
    QByteArray &maxp = table("maxp");
    QByteArray &loca = table("loca");
    QByteArray &glyf = table("glyf");
    const int glyphs = u16(maxp, 4);
    const bool longOffsets = u16(head, 50) == 1;
    const auto glyphOffset = [&](int glyph) {
        return longOffsets ? qint64(qFromBigEndian<quint32>(loca.constData() + 4 * glyph))
                           : 2 * qint64(u16(loca, 2 * glyph));
    };
    QList<qint64> offsets;
    for (int glyph = 0; glyph <= glyphs; ++glyph)
        offsets.append(glyphOffset(glyph));

    // The first simple glyph with contours, its instructions replaced.
    QByteArray copy;
    for (int glyph = 0; glyph < glyphs && copy.isEmpty(); ++glyph) {
        const QByteArray data = glyf.mid(offsets[glyph], offsets[glyph + 1] - offsets[glyph]);
        const qint16 contours = qint16(data.size() >= 10 ? u16(data, 0) : 0);
        if (contours <= 0)
            continue;
        const qsizetype instructionsAt = 10 + 2 * contours;
        const qsizetype oldLength = u16(data, instructionsAt);
        copy = data.left(instructionsAt + 2);
        setU16(copy, instructionsAt, instructionBytes);
        copy += QByteArray(instructionBytes, '\0') + data.mid(instructionsAt + 2 + oldLength);
        // Copies of one size differ by a byte of their bounding box's padding, never drawn.
        copy += QByteArray(1, char(seed & 0xff)) + QByteArray(1, char(seed >> 8));
        copy.append((4 - copy.size() % 4) % 4, '\0');
    }
    const int extra = int(std::clamp<qint64>((bytes - font.size()) / copy.size(), 0, 65535 - glyphs));
    for (int i = 0; i < extra; ++i) {
        glyf += copy;
        offsets.append(glyf.size());
    }
    loca.clear();
    for (const qint64 offset : std::as_const(offsets)) {
        char word[4];
        qToBigEndian(quint32(offset), word);
        loca.append(word, 4);
    }
    setU16(head, 50, 1);
    setU16(maxp, 4, quint16(glyphs + extra));
    setU16(maxp, 26, std::max<quint16>(u16(maxp, 26), instructionBytes));
    table("hmtx").append(QByteArray(2 * extra, '\0'));
    QByteArray &post = table("post");
    post = post.left(32);
    qToBigEndian<quint32>(0x00030000, post.data());

    // Laid out anew, each table on a four-byte boundary, every sum recomputed.
    QByteArray out = font.left(12);
    qsizetype offset = 12 + 16 * tables.size();
    QByteArray body;
    for (const Table &t : std::as_const(tables)) {
        char place[12] = {};
        qToBigEndian<quint32>(quint32(offset + body.size()), place + 4);
        qToBigEndian<quint32>(quint32(t.data.size()), place + 8);
        out += t.tag + QByteArray(place, 12);
        body += t.data;
        body.append((4 - body.size() % 4) % 4, '\0');
    }
    return withSumsRepaired(out + body);
}
