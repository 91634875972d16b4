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
    QStringList subsets() const { return m_ranges.keys(); }
    // Whether one of `subsets` holds every one of `characters` (an unknown subset holds none).
    bool cover(const QStringList &subsets, std::span<const char32_t> characters) const;

private:
    QHash<QString, CodePointRanges> m_ranges;
};
