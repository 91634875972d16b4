// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_order.h"

#include "catalogue/font_info.h"

#include <algorithm>
#include <numeric>

namespace {

// Sort keys of one family: smaller comes first; a family without a value gets the key that sorts
// after every value.
qint64 popularityKey(const FontInfo &info) { return info.popularity.value_or(std::numeric_limits<qint64>::max()); }

// Dates in the form YYYY-MM-DD sort as texts; a later date comes first, an unknown one last.
const QString &updatedKey(const FontInfo &info) { return info.lastModified; }

qsizetype stylesKey(const FontInfo &info) { return info.variants ? -info.variants->size() : 0; }

} // namespace

const NamedChoices<FamilyOrder> &familyOrderChoices()
{
    static const NamedChoices<FamilyOrder> choices = {
        {FamilyOrder::Name, QStringLiteral("name"), QStringLiteral("Name")},
        {FamilyOrder::Popularity, QStringLiteral("popularity"), QStringLiteral("Popularity")},
        {FamilyOrder::RecentlyUpdated, QStringLiteral("updated"), QStringLiteral("Recently updated")},
        {FamilyOrder::NumberOfStyles, QStringLiteral("styles"), QStringLiteral("Number of styles")},
    };
    return choices;
}

std::vector<int> familyRanks(FamilyOrder order, const std::vector<const FontInfo *> &rows)
{
    std::vector<int> byPlace(rows.size());
    std::iota(byPlace.begin(), byPlace.end(), 0);
    const auto sortBy = [&](auto before) {
        std::stable_sort(byPlace.begin(), byPlace.end(),
                         [&](int left, int right) { return before(*rows[size_t(left)], *rows[size_t(right)]); });
    };
    switch (order) {
    case FamilyOrder::Name:
        break;
    case FamilyOrder::Popularity:
        sortBy([](const FontInfo &a, const FontInfo &b) { return popularityKey(a) < popularityKey(b); });
        break;
    case FamilyOrder::RecentlyUpdated:
        sortBy([](const FontInfo &a, const FontInfo &b) {
            // A null date is the smallest text, so it comes last.
            return updatedKey(a) > updatedKey(b);
        });
        break;
    case FamilyOrder::NumberOfStyles:
        sortBy([](const FontInfo &a, const FontInfo &b) { return stylesKey(a) < stylesKey(b); });
        break;
    }
    std::vector<int> ranks(rows.size());
    for (size_t place = 0; place < byPlace.size(); ++place)
        ranks[size_t(byPlace[place])] = int(place);
    return ranks;
}
