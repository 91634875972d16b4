// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/code_point_ranges.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// The Unicode characters of each script subset of the catalogue ("latin", "greek-ext", ...), as
// the font service's style sheets give them (their unicode-range): which scripts can draw a text,
// known from the catalogue alone before any font file is at hand.
class ScriptRanges {
public:
    // Reads the table's text: one line per subset, "key<TAB>U+0000-00FF,U+0131,...". Returns
    // nothing when a line does not have that form, a code point is beyond U+10FFFF or a range runs
    // backwards.
    static std::optional<ScriptRanges> fromText(QByteArrayView text);
    // The table shipped with the program (assets/scriptranges.txt); empty when it cannot be read.
    static const ScriptRanges &shipped();

    bool contains(const QString &subset) const { return m_ranges.contains(subset); }
    // A subset's characters (none for an unknown subset).
    CodePointRanges ranges(const QString &subset) const { return m_ranges.value(subset); }
    QStringList subsets() const { return m_ranges.keys(); }
    // Whether `subsets` together hold every one of `characters` (an unknown subset holds none).
    bool cover(const QStringList &subsets, std::span<const char32_t> characters) const;

private:
    friend class ScriptCoverage;
    QHash<QString, CodePointRanges> m_ranges;
};

// Which of a list of characters each script subset holds, worked out once for the list (in time
// that grows with the subsets' ranges, hardly with the characters), so that asking it of every
// family's subsets costs a few word operations each.
class ScriptCoverage {
public:
    ScriptCoverage() = default;
    ScriptCoverage(const ScriptRanges &scripts, QList<char32_t> characters);

    // The characters asked about, as given.
    const QList<char32_t> &characters() const { return m_characters; }
    // Whether `subsets` together hold every one of the characters (an unknown subset holds none).
    bool cover(const QStringList &subsets) const;

private:
    using Bits = std::vector<quint64>;

    QList<char32_t> m_characters;
    qsizetype m_count = 0; // distinct characters
    // Per subset that holds any of the characters: which ones, by their place in sorted order.
    QHash<QString, Bits> m_held;
};
