// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyph_outlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <QScopeGuard>

#include <algorithm>

namespace {

// A glyph's outline as Qt loads it for its paths (hinted, at one pixel per font unit, in 1/64 of a
// pixel), then in font units without hinting: its width and height in ems, the larger of the two
// loads; nothing when FreeType cannot load it or refuses its outline.
std::optional<double> largestExtent(FT_Face face, FT_UInt glyph)
{
    double largest = 0;
    for (const auto &[flags, unitsPerEm] :
         {std::pair{FT_LOAD_NO_BITMAP, 64.0 * face->units_per_EM},
          std::pair{FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_NO_SCALE, double(face->units_per_EM)}}) {
        if (FT_Load_Glyph(face, glyph, flags) != 0)
            return std::nullopt;
        if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            continue;
        FT_Outline &outline = face->glyph->outline;
        if (FT_Outline_Check(&outline) != 0)
            return std::nullopt;
        if (outline.n_points == 0)
            continue;
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        largest =
            std::max({largest, double(box.xMax - box.xMin) / unitsPerEm, double(box.yMax - box.yMin) / unitsPerEm});
    }
    return largest;
}

} // namespace

GlyphOutlines inspectGlyphOutlines(const QByteArray &font)
{
    GlyphOutlines result;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        result.problem = QStringLiteral("FreeType cannot be started");
        return result;
    }
    const auto doneLibrary = qScopeGuard([library] { FT_Done_FreeType(library); });
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(font.constData()), FT_Long(font.size()), 0, &face)
        != 0) {
        result.problem = QStringLiteral("FreeType cannot read it");
        return result;
    }
    const auto doneFace = qScopeGuard([face] { FT_Done_Face(face); });
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        result.problem = QStringLiteral("it has no outlines");
        return result;
    }
    // One pixel per font unit, as Qt loads outlines for its paths.
    if (FT_Set_Char_Size(face, FT_F26Dot6(face->units_per_EM) << 6, FT_F26Dot6(face->units_per_EM) << 6, 0, 0) != 0) {
        result.problem = QStringLiteral("FreeType cannot size it");
        return result;
    }
    result.glyphs = int(face->num_glyphs);
    for (FT_Long glyph = 0; glyph < face->num_glyphs; ++glyph) {
        const std::optional<double> extent = largestExtent(face, FT_UInt(glyph));
        if (!extent) {
            result.problem = QStringLiteral("glyph %1 has a broken outline").arg(glyph);
            return result;
        }
        if (*extent > GlyphOutlines::largestEms) {
            result.problem = QStringLiteral("glyph %1 spans %2 em").arg(glyph).arg(*extent, 0, 'f', 0);
            return result;
        }
        if (*extent > GlyphOutlines::safeEms)
            result.needsDrawingCheck = true;
    }
    return result;
}
