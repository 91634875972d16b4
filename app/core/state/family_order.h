// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "util/named_choices.h"

#include <vector>

struct FontInfo;

// The orders the browsing screens list families in. Name is the catalogue's own order (the
// families by name) and the default; the others put first the most popular families (the
// catalogue's popularity rank, 1 first), the most recently updated ones, or those with the most
// styles. Families the order knows nothing about (no rank, no date) come after the others, and
// families that tie keep the Name order among themselves.
enum class FamilyOrder { Name, Popularity, RecentlyUpdated, NumberOfStyles };

// Every order, in the order the drawer lists them: its name as stored in the preferences
// ("sortOrder") and its label as the drawer shows it. Any name the program does not know reads as
// Name.
const NamedChoices<FamilyOrder> &familyOrderChoices();

// The place of each family of `rows` (in Name order) in `order`: 0 for the first.
std::vector<int> familyRanks(FamilyOrder order, const std::vector<const FontInfo *> &rows);
