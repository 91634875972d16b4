// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/script_ranges.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;

std::optional<char32_t> codePoint(QByteArrayView hex)
{
    bool ok = false;
    const uint value = QByteArray(hex.data(), hex.size()).toUInt(&ok, 16);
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
        if (tab <= 0)
            return std::nullopt;
        auto ranges = rangesFrom(QByteArrayView(line).sliced(tab + 1));
        if (!ranges)
            return std::nullopt;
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
    std::vector<const CodePointRanges *> scripts;
    for (const QString &subset : subsets) {
        const auto found = m_ranges.constFind(subset);
        if (found != m_ranges.cend())
            scripts.push_back(&*found);
    }
    return std::all_of(characters.begin(), characters.end(), [&](char32_t c) {
        return std::any_of(scripts.begin(), scripts.end(), [c](const CodePointRanges *r) { return rangesHold(*r, c); });
    });
}
