// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CharacterMaps;
class ScriptCoverage;
struct FontInfo;

// Whether the scripts the catalogue gives a family hold every character `scripts` was made for:
// every script of its files where the catalogue lists them, else its coverage.
bool familyScriptsHold(const FontInfo &family, const ScriptCoverage &scripts);

// Whether a family can draw every character `scripts` was made for (see drawn_characters.h): its
// scripts in the catalogue hold them all, and no file of the family that the program drew with
// lacks one of them. With no maps, only the catalogue answers.
bool familyCanDraw(const FontInfo &family, const ScriptCoverage &scripts, const CharacterMaps *maps);
