// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/code_point_ranges.h"

#include <QByteArray>

#include <optional>

// The Unicode characters a TrueType / OpenType file has a glyph for, as HarfBuzz reads its
// character map ("cmap" table): the full-repertoire Unicode subtable where the file has one, else
// the basic-plane one; a symbol font's subtable also answers for the characters U+0020 to U+00FF,
// as text engines map them. Characters mapped to glyph 0 (the "missing" glyph) do not count.
// Returns nothing when the file maps no character: it has no such subtable, or HarfBuzz's checks
// find it damaged. Any data gives an answer or nothing, in time linear in its size.
std::optional<CodePointRanges> characterMap(const QByteArray &font);
