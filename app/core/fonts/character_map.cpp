// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "character_map.h"

#include "harfbuzz_pointer.h"

#include <hb.h>

std::optional<CodePointRanges> characterMap(const QByteArray &font)
{
    // HarfBuzz reads the data in place (the caller keeps it for the call) and checks each table
    // before it uses it: a damaged character map reads as an empty one.
    const HarfBuzzPointer<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create_or_fail(font.constData(), uint(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    if (!blob)
        return std::nullopt;
    const HarfBuzzPointer<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    const HarfBuzzPointer<hb_set_t, hb_set_destroy> characters(hb_set_create());
    hb_face_collect_unicodes(face.get(), characters.get());
    // A symbol font's map has its glyphs at U+F020..U+F0FF; text engines draw U+0020..U+00FF with
    // them, as HarfBuzz's own look-up does.
    const HarfBuzzPointer<hb_font_t, hb_font_destroy> lookUp(hb_font_create(face.get()));
    for (hb_codepoint_t code = 0x20; code <= 0xFF; ++code) {
        hb_codepoint_t glyph = 0;
        if (!hb_set_has(characters.get(), code) && hb_font_get_nominal_glyph(lookUp.get(), code, &glyph) && glyph != 0)
            hb_set_add(characters.get(), code);
    }
    if (hb_set_is_empty(characters.get()))
        return std::nullopt;
    CodePointRanges ranges;
    hb_codepoint_t first = HB_SET_VALUE_INVALID;
    hb_codepoint_t last = HB_SET_VALUE_INVALID;
    while (hb_set_next_range(characters.get(), &first, &last))
        ranges.emplace_back(char32_t(first), char32_t(last));
    return ranges;
}
