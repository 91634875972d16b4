// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_coverage.h"

#include "catalogue/font_info.h"
#include "catalogue/script_ranges.h"
#include "fonts/character_maps.h"

bool familyCanDraw(const FontInfo &family, const QList<char32_t> &characters, const ScriptRanges &scripts,
                   const CharacterMaps *maps)
{
    const std::optional<QStringList> &subsets = family.subsets ? family.subsets : family.coverage;
    const std::span<const char32_t> wanted(characters.constData(), size_t(characters.size()));
    if (!subsets || !scripts.cover(*subsets, wanted))
        return false;
    return !maps || !maps->provesMissing(family.name, wanted);
}
