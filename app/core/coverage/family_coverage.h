// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class CharacterMaps;
class ScriptRanges;
struct FontInfo;

// Whether a family can draw every one of `characters` (see drawn_characters.h): its scripts in the
// catalogue hold them all (every script of its files where the catalogue lists them, else its
// coverage), and no file of the family that the program drew with lacks one of them. With no
// maps, only the catalogue answers.
bool familyCanDraw(const FontInfo &family, const QList<char32_t> &characters, const ScriptRanges &scripts,
                   const CharacterMaps *maps);
