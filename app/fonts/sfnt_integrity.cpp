// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sfnt_integrity.h"

#include "sfnt_format.h"

#include <QList>

#include <algorithm>

namespace {

using namespace sfnt;

// The "head" table: where its fields lie and what they must hold.
constexpr qsizetype headMinimumSize = 54;
constexpr qsizetype headAdjustmentOffset = 8;
constexpr qsizetype headMagicOffset = 12;
constexpr qsizetype headUnitsPerEmOffset = 18;
constexpr quint32 headMagic = 0x5F0F3CF5;
constexpr quint32 fileChecksumTarget = 0xB1B0AFBA;
constexpr int minimumUnitsPerEm = 16;
constexpr int maximumUnitsPerEm = 16384;

// A table's place and the sum of its whole words.
struct SummedTable {
    qsizetype offset;
    qsizetype length;
    quint32 wholeWordsSum;
};

// The sum of the whole file from the tables' sums and the bytes outside the tables, so that the
// tables are not read twice: possible when every table starts on a four-byte boundary and no two
// overlap, as in every file a font tool writes. Otherwise the whole file is read again.
quint32 fileChecksum(const char *data, qsizetype size, QList<SummedTable> tables)
{
    std::sort(tables.begin(), tables.end(),
              [](const SummedTable &a, const SummedTable &b) { return a.offset < b.offset; });
    quint32 sum = 0;
    qsizetype covered = 0; // everything before this is summed
    for (const SummedTable &table : std::as_const(tables)) {
        if (table.offset % 4 != 0 || table.offset < covered)
            return checksum(data, size);
        sum += checksum(data + covered, table.offset - covered) + table.wholeWordsSum;
        covered = table.offset + table.length / 4 * 4;
    }
    return sum + checksum(data + covered, size - covered);
}

} // namespace

SfntProblem checkSfntIntegrity(const QByteArray &font)
{
    const char *data = font.constData();
    const qsizetype size = font.size();
    if (size < headerSize)
        return SfntProblem::NotSfnt;
    const quint32 version = readU32(data);
    if (!isSfntVersion(version))
        return SfntProblem::NotSfnt;
    const int count = readU16(data + 4);
    if (count == 0 || count > maximumTables || size < headerSize + count * tableRecordSize)
        return SfntProblem::NotSfnt;

    const char *head = nullptr;
    QList<SummedTable> tables;
    tables.reserve(count);
    for (int i = 0; i < count; ++i) {
        const char *record = data + headerSize + i * tableRecordSize;
        const quint32 tableTag = readU32(record);
        const quint32 recorded = readU32(record + 4);
        const quint64 offset = readU32(record + 8);
        const quint64 length = readU32(record + 12);
        if (offset + length > quint64(size))
            return SfntProblem::TableOutsideFile;
        const char *table = data + offset;
        // The last word of a table whose length is not a multiple of four is padded with zero
        // bytes for its own sum; the file's sum takes the bytes that follow it in the file.
        const qsizetype whole = qsizetype(length) / 4 * 4;
        const quint32 wholeWordsSum = checksum(table, whole);
        quint32 sum = wholeWordsSum + checksum(table + whole, qsizetype(length) - whole);
        tables.append({qsizetype(offset), qsizetype(length), wholeWordsSum});
        if (tableTag == tag("head")) {
            if (length < headMinimumSize)
                return SfntProblem::NoHeadTable;
            // The adjustment is left out of the table's own checksum.
            sum -= readU32(table + headAdjustmentOffset);
            head = table;
        }
        if (sum != recorded)
            return SfntProblem::TableChecksum;
    }
    if (!head)
        return SfntProblem::NoHeadTable;
    const int unitsPerEm = readU16(head + headUnitsPerEmOffset);
    if (readU32(head + headMagicOffset) != headMagic || unitsPerEm < minimumUnitsPerEm
        || unitsPerEm > maximumUnitsPerEm) {
        return SfntProblem::ImplausibleHead;
    }
    // With the adjustment in place, the whole file sums to a fixed value.
    if (fileChecksum(data, size, std::move(tables)) != fileChecksumTarget)
        return SfntProblem::FileChecksum;
    return SfntProblem::None;
}
