// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_style.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Converts between style keys and weight with slant, and picks an offered style for a wanted one.
// matchStyle hands the choice to one of two rules: nearestStyle settles the slant first and then
// ranks weights, while googleFontsPackageStyle weighs slant and weight together in one score. The
// two can therefore differ on the same list.
constexpr int normalWeight = 400;
constexpr int mediumWeight = 500;

bool isValidWeight(int weight) { return weight >= 100 && weight <= 900 && weight % 100 == 0; }

// The rank of an offered weight for the wanted one: lower is better. Candidates in the preferred
// direction come first, nearest first; the others follow, again nearest first.
int weightRank(int offered, int wanted)
{
    const int distance = std::abs(offered - wanted);
    // Larger than the widest gap between valid weights (800), so the groups never overlap. For
    // wanted 400, an offered 500 ranks 100, 300 ranks 10100 and 700 ranks 20300.
    constexpr int otherDirection = 10000;
    if (wanted >= normalWeight && wanted <= mediumWeight) {
        if (offered >= wanted && offered <= mediumWeight)
            return distance;
        if (offered < wanted)
            return otherDirection + distance;
        return 2 * otherDirection + distance;
    }
    // For wanted 300, 200 ranks 100 and 400 ranks 10100, although both are equally far away.
    const bool preferredDirection = wanted < normalWeight ? offered <= wanted : offered >= wanted;
    return preferredDirection ? distance : otherDirection + distance;
}

} // namespace

std::optional<FontStyle> parseStyleKey(QStringView key)
{
    if (key == u"regular")
        return FontStyle{normalWeight, false};
    if (key == u"italic")
        return FontStyle{normalWeight, true};
    const bool italic = key.endsWith(u"italic");
    const QStringView digits = italic ? key.chopped(6) : key;
    // The length check refuses spellings such as "0700" or "+700", which toInt would read as 700.
    if (digits.size() != 3)
        return std::nullopt;
    bool ok = false;
    const int weight = digits.toInt(&ok);
    if (!ok || !isValidWeight(weight))
        return std::nullopt;
    return FontStyle{weight, italic};
}

QString styleKey(FontStyle style)
{
    if (style.weight == normalWeight)
        return style.italic ? QStringLiteral("italic") : QStringLiteral("regular");
    return QString::number(style.weight) + (style.italic ? QStringLiteral("italic") : QString());
}

FontStyle nearestStyle(const QList<FontStyle> &offered, FontStyle wanted)
{
    const bool slantOffered =
        std::any_of(offered.begin(), offered.end(), [&](const FontStyle &s) { return s.italic == wanted.italic; });
    // When no style has the wanted slant, all have the other one, so a list that is not empty
    // always gives the loop a candidate and `best` is set.
    const bool slant = slantOffered ? wanted.italic : !wanted.italic;
    const FontStyle *best = nullptr;
    for (const FontStyle &candidate : offered) {
        if (candidate.italic != slant)
            continue;
        if (!best || weightRank(candidate.weight, wanted.weight) < weightRank(best->weight, wanted.weight))
            best = &candidate;
    }
    return *best;
}

FontStyle googleFontsPackageStyle(const QList<FontStyle> &offered, FontStyle wanted)
{
    const auto packageOrder = [](const FontStyle &a, const FontStyle &b) {
        return std::pair(a.italic, a.weight) < std::pair(b.italic, b.weight);
    };
    const auto score = [&](const FontStyle &s) {
        // A wrong slant costs as much as 200 units of weight. For wanted 400 upright, 400 italic
        // scores 2 and 700 upright scores 3, so the italic wins here, where nearestStyle would
        // take the 700.
        return std::abs(s.weight - wanted.weight) / 100 + (s.italic != wanted.italic ? 2 : 0);
    };
    const FontStyle *best = nullptr;
    for (const FontStyle &candidate : offered) {
        // The tie-break makes the result independent of the list's order: for wanted 500 upright,
        // 400 and 600 both score 1, and 400 is picked.
        if (!best || score(candidate) < score(*best)
            || (score(candidate) == score(*best) && packageOrder(candidate, *best)))
            best = &candidate;
    }
    return *best;
}

FontStyle matchStyle(const QList<FontStyle> &offered, FontStyle wanted, StyleMatching matching)
{
    return matching == StyleMatching::GoogleFontsPackage ? googleFontsPackageStyle(offered, wanted)
                                                         : nearestStyle(offered, wanted);
}
