// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/script_ranges.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Tells whether a set of script subsets holds a list of characters. Table text passes from
// ScriptRanges::fromText() through rangesFrom() and codePoint() into merged ranges per subset.
// ScriptCoverage then gives each distinct character a place in a sorted list and stores, per
// subset, one bit for each place its ranges reach. Its cover() joins the bits of the subsets asked
// about and checks that every place is set.
constexpr char32_t lastCodePoint = 0x10FFFF;

std::optional<char32_t> codePoint(QByteArrayView hex)
{
    bool ok = false;
    const uint value = QByteArray(hex.data(), hex.size()).toUInt(&ok, 16);
    // The length limit refuses padded forms such as "0000041", whose value alone would pass.
    if (!ok || hex.isEmpty() || hex.size() > 6 || value > lastCodePoint)
        return std::nullopt;
    return char32_t(value);
}

// "U+0000-00FF,U+0131": the ranges in ascending order, overlaps joined.
std::optional<CodePointRanges> rangesFrom(QByteArrayView list)
{
    CodePointRanges ranges;
    for (const QByteArray &item : QByteArray(list.data(), list.size()).split(',')) {
        if (!item.startsWith("U+"))
            return std::nullopt;
        const QByteArrayView body = QByteArrayView(item).sliced(2);
        const qsizetype dash = body.indexOf('-');
        // A single code point is a range of one: "0131" gives 0x131 for both ends, while
        // "0000-00FF" is cut at the dash into 0 and 0xFF.
        const auto first = codePoint(dash < 0 ? body : body.first(dash));
        const auto last = dash < 0 ? first : codePoint(body.sliced(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        ranges.emplace_back(*first, *last);
    }
    return mergedRanges(std::move(ranges));
}

} // namespace

std::optional<ScriptRanges> ScriptRanges::fromText(QByteArrayView text)
{
    ScriptRanges table;
    for (const QByteArray &line : QByteArray(text.data(), text.size()).split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf('\t');
        // -1 means that the line has no tab, and 0 that its key is empty; either refuses the whole
        // table.
        if (tab <= 0)
            return std::nullopt;
        auto ranges = rangesFrom(QByteArrayView(line).sliced(tab + 1));
        if (!ranges)
            return std::nullopt;
        // insert() replaces an earlier entry, so of two lines with the same key the later one
        // counts.
        table.m_ranges.insert(QString::fromUtf8(line.first(tab)), std::move(*ranges));
    }
    return table;
}

const ScriptRanges &ScriptRanges::shipped()
{
    static const ScriptRanges table = [] {
        QFile file(QStringLiteral(":/assets/scriptranges.txt"));
        std::optional<ScriptRanges> read;
        if (file.open(QIODevice::ReadOnly))
            read = fromText(file.readAll());
        return read.value_or(ScriptRanges());
    }();
    return table;
}

bool ScriptRanges::cover(const QStringList &subsets, std::span<const char32_t> characters) const
{
    // Builds the whole index for one question; to ask about many families, keep one ScriptCoverage
    // and ask that.
    return ScriptCoverage(*this, QList<char32_t>(characters.begin(), characters.end())).cover(subsets);
}

ScriptCoverage::ScriptCoverage(const ScriptRanges &scripts, QList<char32_t> characters)
    : m_characters(std::move(characters))
{
    // Sorted and without duplicates, so that a character's index can serve as its bit number:
    // "abca" gives three places.
    std::vector<char32_t> sorted(m_characters.cbegin(), m_characters.cend());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    m_count = qsizetype(sorted.size());
    // Rounded up to whole words: 64 characters need one word, 65 need two.
    const size_t words = (sorted.size() + 63) / 64;
    for (auto script = scripts.m_ranges.cbegin(); script != scripts.m_ranges.cend(); ++script) {
        Bits held;
        // The characters within each range are a run of the sorted list.
        for (const auto &[first, last] : script.value()) {
            auto from = std::lower_bound(sorted.cbegin(), sorted.cend(), first);
            const auto to = std::upper_bound(from, sorted.cend(), last);
            // The words are allocated at the first hit, so a subset that holds none of the
            // characters gets no entry in m_held.
            if (from != to && held.empty())
                held.assign(words, 0);
            for (; from != to; ++from) {
                const auto place = size_t(from - sorted.cbegin());
                // Place 70, for example, is bit 6 of word 1.
                held[place / 64] |= quint64(1) << (place % 64);
            }
        }
        if (!held.empty())
            m_held.insert(script.key(), std::move(held));
    }
}

bool ScriptCoverage::cover(const QStringList &subsets) const
{
    // With nothing to draw, even an empty subset list will do. Returning here also keeps `words`
    // at 1 or more, which the test of the last word needs.
    if (m_count == 0)
        return true;
    const size_t words = size_t(m_count + 63) / 64;
    QVarLengthArray<quint64, 4> held(qsizetype(words), 0);
    for (const QString &subset : subsets) {
        const auto found = m_held.constFind(subset);
        if (found == m_held.cend())
            continue;
        for (size_t word = 0; word < words; ++word)
            held[word] |= (*found)[word];
    }
    for (size_t word = 0; word + 1 < words; ++word) {
        if (held[word] != ~quint64(0))
            return false;
    }
    // The last word may be partly used: 70 characters leave 6 bits in it, so the mask is 0x3F. A
    // full word is handled apart, because shifting a 64-bit value by 64 is undefined.
    const int inLast = int(m_count - qsizetype(words - 1) * 64);
    const quint64 last = inLast == 64 ? ~quint64(0) : (quint64(1) << inLast) - 1;
    return held[words - 1] == last;
}
