// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_map.h"

#include "sfnt_format.h"

#include <array>

namespace {

using sfnt::readU16;
using sfnt::readU32;

// One subtable of the cmap table: its bytes, from its format field to the end of the table.
struct Subtable {
    const char *data = nullptr;
    qsizetype size = 0;
    quint16 format = 0;
};

// Adds the code points [first, last] that map to a glyph other than 0; `glyph` answers one code.
template<typename Glyph>
void addMapped(CodePointRanges &ranges, char32_t first, char32_t last, Glyph glyph)
{
    bool inRun = false;
    char32_t start = first;
    for (char32_t code = first;; ++code) {
        const bool mapped = glyph(code) != 0;
        if (mapped && !inRun) {
            start = code;
            inRun = true;
        }
        if ((!mapped || code == last) && inRun) {
            ranges.emplace_back(start, mapped ? code : code - 1);
            inRun = false;
        }
        if (code == last)
            break;
    }
}

// Format 4: segments of the basic plane with a delta or an array of glyphs.
std::optional<CodePointRanges> format4(const Subtable &table)
{
    if (table.size < 14)
        return std::nullopt;
    const qsizetype length = std::min<qsizetype>(readU16(table.data + 2), table.size);
    const int segments = readU16(table.data + 6) / 2;
    const qsizetype ends = 14;
    const qsizetype starts = ends + 2 * segments + 2;
    const qsizetype deltas = starts + 2 * segments;
    const qsizetype offsets = deltas + 2 * segments;
    if (offsets + 2 * segments > length)
        return std::nullopt;
    CodePointRanges ranges;
    for (int i = 0; i < segments; ++i) {
        const quint16 start = readU16(table.data + starts + 2 * i);
        quint16 end = readU16(table.data + ends + 2 * i);
        if (end == 0xFFFF)
            end = 0xFFFE; // the last segment's 0xFFFF only closes the table
        if (end < start)
            continue;
        const quint16 delta = readU16(table.data + deltas + 2 * i);
        const qsizetype offsetAt = offsets + 2 * i;
        const quint16 rangeOffset = readU16(table.data + offsetAt);
        addMapped(ranges, start, end, [&](char32_t code) -> quint16 {
            if (rangeOffset == 0)
                return quint16(code + delta);
            const qsizetype at = offsetAt + rangeOffset + 2 * qsizetype(code - start);
            if (at + 2 > length)
                return 0;
            const quint16 glyph = readU16(table.data + at);
            return glyph == 0 ? 0 : quint16(glyph + delta);
        });
    }
    return ranges;
}

// Format 6: one run of codes with a glyph each.
std::optional<CodePointRanges> format6(const Subtable &table)
{
    if (table.size < 10)
        return std::nullopt;
    const quint16 first = readU16(table.data + 6);
    const quint16 count = readU16(table.data + 8);
    if (10 + 2 * qsizetype(count) > table.size || count == 0 || first + count - 1 > 0xFFFF)
        return count == 0 ? std::optional(CodePointRanges()) : std::nullopt;
    CodePointRanges ranges;
    addMapped(ranges, first, char32_t(first + count - 1),
              [&](char32_t code) { return readU16(table.data + 10 + 2 * qsizetype(code - first)); });
    return ranges;
}

// Formats 12 and 13: groups of codes over all planes, to consecutive glyphs (12) or to one (13).
std::optional<CodePointRanges> format12or13(const Subtable &table)
{
    if (table.size < 16)
        return std::nullopt;
    const quint64 groups = readU32(table.data + 12);
    if (16 + 12 * groups > quint64(table.size))
        return std::nullopt;
    CodePointRanges ranges;
    for (quint64 i = 0; i < groups; ++i) {
        const char *group = table.data + 16 + 12 * i;
        char32_t first = readU32(group);
        const char32_t last = std::min<char32_t>(readU32(group + 4), 0x10FFFF);
        const quint32 glyph = readU32(group + 8);
        if (glyph == 0) {
            if (table.format == 13)
                continue;
            ++first; // only the group's first code has glyph 0
        }
        if (first <= last)
            ranges.emplace_back(first, last);
    }
    return ranges;
}

std::optional<CodePointRanges> rangesOf(const Subtable &table)
{
    switch (table.format) {
    case 4:
        return format4(table);
    case 6:
        return format6(table);
    case 12:
    case 13:
        return format12or13(table);
    default:
        return std::nullopt;
    }
}

// How much a subtable is preferred (higher first); 0: not a Unicode map.
int preference(quint16 platform, quint16 encoding, quint16 format)
{
    const bool fullRepertoire = format == 12 || format == 13;
    if (platform == 3 && encoding == 10 && fullRepertoire)
        return 6;
    if (platform == 0 && fullRepertoire)
        return 5;
    if (platform == 3 && encoding == 1 && (format == 4 || format == 6))
        return 4;
    if (platform == 0 && (format == 4 || format == 6))
        return 3;
    if (platform == 3 && encoding == 0 && format == 4)
        return 2;
    return 0;
}

} // namespace

std::optional<CodePointRanges> characterMap(const QByteArray &font)
{
    QList<sfnt::TableRecord> tables;
    if (sfnt::readTableDirectory(font, tables) != sfnt::DirectoryProblem::None)
        return std::nullopt;
    const auto cmap = std::find_if(tables.cbegin(), tables.cend(),
                                   [](const sfnt::TableRecord &t) { return t.tag == sfnt::tag("cmap"); });
    if (cmap == tables.cend() || cmap->length < 4)
        return std::nullopt;
    const char *data = font.constData() + cmap->offset;
    const int count = readU16(data + 2);
    if (4 + 8 * qsizetype(count) > cmap->length)
        return std::nullopt;
    Subtable best;
    int bestPreference = 0;
    bool symbol = false;
    for (int i = 0; i < count; ++i) {
        const char *record = data + 4 + 8 * i;
        const quint32 offset = readU32(record + 4);
        if (qsizetype(offset) + 2 > cmap->length)
            continue;
        const quint16 format = readU16(data + offset);
        const int rank = preference(readU16(record), readU16(record + 2), format);
        if (rank > bestPreference) {
            bestPreference = rank;
            best = {data + offset, cmap->length - qsizetype(offset), format};
            symbol = rank == 2;
        }
    }
    if (bestPreference == 0)
        return std::nullopt;
    std::optional<CodePointRanges> ranges = rangesOf(best);
    if (!ranges)
        return std::nullopt;
    if (symbol) {
        // Text engines draw U+0020..U+00FF with a symbol font's glyphs at U+F020..U+F0FF.
        CodePointRanges lowered;
        for (const auto &[first, last] : *ranges) {
            const char32_t from = std::max<char32_t>(first, 0xF020);
            const char32_t to = std::min<char32_t>(last, 0xF0FF);
            if (from <= to)
                lowered.emplace_back(from - 0xF000, to - 0xF000);
        }
        ranges->insert(ranges->end(), lowered.begin(), lowered.end());
    }
    return mergedRanges(std::move(*ranges));
}
