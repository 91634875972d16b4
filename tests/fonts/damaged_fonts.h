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

// Crafted files, as a hostile server would make them: damage that checksums cannot show, since
// every sum is recomputed after it.

// `bits` bits of the "glyf" table flipped, the same for the same seed: outlines that parse and pass
// the sanitizer more often than not, some with a point flung far across the others.
inline QByteArray withFlippedOutlineBits(QByteArray font, int bits, quint32 seed)
{
    const auto [offset, length] = sfntTable(font, "glyf");
    QRandomGenerator random(seed);
    for (int i = 0; i < bits; ++i) {
        const qsizetype bit = offset * 8 + qsizetype(random.bounded(quint64(length) * 8));
        font[bit / 8] = char(quint8(font[bit / 8]) ^ (1u << (bit % 8)));
    }
    return withSumsRepaired(font);
}

// Seeds of withFlippedOutlineBits(abeezeeRegular(), 8, seed) whose files pass the sanitizer and
// crash Qt's distance-field generator (qSimplifyPath, on the render thread) as soon as the example
// text is drawn: its "T" spans 9.2 em, its "u" 9.6 em, its "k" 21 em.
constexpr quint32 rendererCrashingSeeds[] = {1662, 63, 151};

// Every glyph description in the middle third of the "glyf" table overwritten with bytes that
// claim impossible contours and point counts.
inline QByteArray withGarbledOutlines(const QByteArray &font)
{
    QByteArray crafted = font;
    const auto [offset, length] = sfntTable(crafted, "glyf");
    for (qsizetype i = offset + length / 3; i < offset + 2 * length / 3; ++i)
        crafted[i] = char(i % 7 == 0 ? 0x7f : 0xff);
    return withSumsRepaired(crafted);
}

// `extra` more directory entries, each pointing at the whole of one table: under tags of their
// own ("zz00", "zz01", …, sorted after every real tag) or, with `sameTag`, under that table's tag.
inline QByteArray withEntriesSharingOneTable(const QByteArray &font, const char (&name)[5], int extra,
                                             bool sameTag = false)
{
    const qsizetype count = qFromBigEndian<quint16>(font.constData() + 4);
    const qsizetype shift = 16 * extra;
    const auto [offset, length] = sfntTable(font, name);
    QByteArray crafted = font.left(sfntDirectoryEnd(font));
    qToBigEndian<quint16>(quint16(count + extra), crafted.data() + 4);
    for (qsizetype record = 12; record < crafted.size(); record += 16)
        qToBigEndian<quint32>(qFromBigEndian<quint32>(crafted.constData() + record + 8) + quint32(shift),
                              crafted.data() + record + 8);
    for (int i = 0; i < extra; ++i) {
        QByteArray record =
            sameTag ? QByteArray(name, 4) : QStringLiteral("zz%1").arg(i, 2, 36, QLatin1Char('0')).toLatin1();
        record.append(4, '\0');
        char place[8];
        qToBigEndian<quint32>(quint32(offset + shift), place);
        qToBigEndian<quint32>(quint32(length), place + 4);
        record.append(place, 8);
        crafted += record;
    }
    crafted += font.mid(sfntDirectoryEnd(font));
    return withSumsRepaired(crafted);
}

// One table moved to start inside another (its length unchanged): two tables share bytes.
inline QByteArray withOverlappingTables(const QByteArray &font, const char (&moved)[5], const char (&into)[5])
{
    QByteArray crafted = font;
    const auto [intoOffset, intoLength] = sfntTable(crafted, into);
    const auto [movedOffset, movedLength] = sfntTable(crafted, moved);
    const qsizetype place = intoOffset + std::min(intoLength, crafted.size() - intoOffset - movedLength) / 8 * 4;
    for (qsizetype record = 12; record < sfntDirectoryEnd(crafted); record += 16) {
        if (crafted.mid(record, 4) == QByteArray(moved, 4))
            qToBigEndian<quint32>(quint32(place), crafted.data() + record + 8);
    }
    return withSumsRepaired(crafted);
}
