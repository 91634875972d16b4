// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sfnt_format.h"

#include <algorithm>

namespace sfnt {

// Checks in stages that build on each other: the header, each record's bounds, overlaps in offset
// order, then repeated tags. After a failure `tables` may hold some or all of the entries, so use
// it only on None.
DirectoryProblem readTableDirectory(const QByteArray &font, QList<TableRecord> &tables)
{
    tables.clear();
    const char *data = font.constData();
    const qsizetype size = font.size();
    if (size < headerSize || !isSfntVersion(readU32(data)))
        return DirectoryProblem::NotSfnt;
    const int count = readU16(data + 4);
    // Ensures that the loop reads no record past the end: 10 tables need 12 + 160 = 172 bytes.
    if (count == 0 || count > maximumTables || size < headerSize + count * tableRecordSize)
        return DirectoryProblem::NotSfnt;
    tables.reserve(count);
    for (int i = 0; i < count; ++i) {
        const char *record = data + headerSize + i * tableRecordSize;
        // Summed in 64 bits, since in 32 bits offset 0xFFFFFFFF plus length 2 would wrap to 1 and
        // pass.
        const quint64 offset = readU32(record + 8);
        const quint64 length = readU32(record + 12);
        if (offset + length > quint64(size))
            return DirectoryProblem::TableOutsideFile;
        tables.append({readU32(record), readU32(record + 4), qsizetype(offset), qsizetype(length)});
    }
    // A sorted copy, because `tables` keeps the file's order.
    QList<TableRecord> byOffset = tables;
    std::sort(byOffset.begin(), byOffset.end(),
              [](const TableRecord &a, const TableRecord &b) { return a.offset < b.offset; });
    qsizetype end = 0; // of the tables so far
    for (const TableRecord &table : std::as_const(byOffset)) {
        if (table.length == 0)
            continue;
        // Touching tables pass: after one at 100 of length 20, the next may start at 120 but not
        // 119.
        if (table.offset < end)
            return DirectoryProblem::OverlappingTables;
        end = table.offset + table.length;
    }
    QList<quint32> tags;
    tags.reserve(count);
    for (const TableRecord &table : std::as_const(tables))
        tags.append(table.tag);
    // Sorting makes equal tags neighbours, which adjacent_find needs.
    std::sort(tags.begin(), tags.end());
    if (std::adjacent_find(tags.begin(), tags.end()) != tags.end())
        return DirectoryProblem::OverlappingTables;
    return DirectoryProblem::None;
}

} // namespace sfnt
