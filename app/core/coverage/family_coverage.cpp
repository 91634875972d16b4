// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_coverage.h"

#include "catalogue/font_info.h"
#include "catalogue/script_ranges.h"
#include "fonts/character_maps.h"

// Answers whether a family can draw a set of characters, first from the catalogue's script lists
// and then from the character maps of its files. The maps are asked only after the scripts agree,
// so they can turn a yes into a no but never the reverse. A family with neither list counts as
// unable.
bool familyScriptsHold(const FontInfo &family, const ScriptCoverage &scripts)
{
    // A subsets list that is present but empty still takes precedence over the coverage.
    const std::optional<QStringList> &subsets = family.subsets ? family.subsets : family.coverage;
    return subsets && scripts.cover(*subsets);
}

bool familyCanDraw(const FontInfo &family, const ScriptCoverage &scripts, const CharacterMaps *maps)
{
    const QList<char32_t> &wanted = scripts.characters();
    return familyScriptsHold(family, scripts)
        && (!maps || !maps->provesMissing(family.name, std::span(wanted.constData(), size_t(wanted.size()))));
}
