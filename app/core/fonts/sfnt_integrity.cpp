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
// tables are not read twice: possible when every table starts on a four-byte boundary, as in every
// file a font tool writes (tables never overlap, see readTableDirectory). Otherwise the whole file
// is read again.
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
    QList<TableRecord> directory;
    switch (readTableDirectory(font, directory)) {
    case DirectoryProblem::None:
        break;
    case DirectoryProblem::NotSfnt:
        return SfntProblem::NotSfnt;
    case DirectoryProblem::TableOutsideFile:
        return SfntProblem::TableOutsideFile;
    case DirectoryProblem::OverlappingTables:
        return SfntProblem::OverlappingTables;
    }

    const char *data = font.constData();
    const char *head = nullptr;
    QList<SummedTable> tables;
    tables.reserve(directory.size());
    for (const TableRecord &record : std::as_const(directory)) {
        const char *table = data + record.offset;
        // The last word of a table whose length is not a multiple of four is padded with zero
        // bytes for its own sum; the file's sum takes the bytes that follow it in the file.
        const qsizetype whole = record.length / 4 * 4;
        const quint32 wholeWordsSum = checksum(table, whole);
        quint32 sum = wholeWordsSum + checksum(table + whole, record.length - whole);
        tables.append({record.offset, record.length, wholeWordsSum});
        if (record.tag == tag("head")) {
            if (record.length < headMinimumSize)
                return SfntProblem::NoHeadTable;
            // The adjustment is left out of the table's own checksum.
            sum -= readU32(table + headAdjustmentOffset);
            head = table;
        }
        if (sum != record.checksum)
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
    if (fileChecksum(data, font.size(), std::move(tables)) != fileChecksumTarget)
        return SfntProblem::FileChecksum;
    return SfntProblem::None;
}

bool isWoff2(const QByteArray &font)
{
    constexpr qsizetype headerSize = 48;
    return font.size() >= headerSize && font.startsWith("wOF2")
        && sfnt::readU32(font.constData() + 8) == quint32(font.size());
}
