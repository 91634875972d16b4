// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// What a font's glyph outlines hold for the scene graph's distance-field text, the way Qt Quick
// draws text with OpenGL and other GPU APIs (Qt 6.4, qdistancefield.cpp and qpathsimplifier.cpp).
//
// To make a glyph's distance field, Qt loads its outline through FreeType at a size of one pixel per
// font unit, hinted (as QFontEngineFT::addGlyphsToPath does), scales it to 54 pixels per em, or 108
// for fonts with thin strokes, and hands it to its path simplifier, which turns crossing contours
// into simple polygons in 32-bit integer arithmetic on 1/256 of a pixel. Its cross products assume
// that every difference between two points fits in 16 bits: 32,767/256/108 = 1.185 em at the
// finer scale. A glyph within that in both directions is always safe. A larger one is safe as long
// as its edges stay short and apart, as a designer's outlines do; a long edge flung across other
// contours (a few flipped bits in a "glyf" table make one, with every checksum repaired and the
// OpenType Sanitizer content) overflows those products, and the simplifier then reads and writes
// outside its buffers on the render thread. DejaVu Math TeX Gyre's tallest brace does so at the
// finer scale too. Whether a large glyph is safe is only known by drawing it (glyph_drawing_check.h).
//
// So every glyph is loaded with FreeType as Qt loads it, and unhinted as well, off the GUI thread:
// a glyph FreeType cannot load or whose outline its own check (FT_Outline_Check) refuses makes the
// file refused, as does one far larger than any type design (its distance field alone would take
// hundreds of megabytes); a file with a glyph beyond the safe size needs the drawing check.
struct GlyphOutlines {
    QString problem; // empty when the outlines pass
    bool needsDrawingCheck = false;
    int glyphs = 0;

    // Glyphs beyond this in width or height have their distance fields drawn before the file is
    // used: a little under the simplifier's exact bound, for the rounding of Qt's scaling.
    static constexpr double safeEms = 1.15;
    // No type design comes near: the tallest glyphs of math fonts reach 4 to 5 em.
    static constexpr double largestEms = 16;
};

// Blocks for milliseconds (most files) to tens of milliseconds (hinted files of thousands of
// glyphs): call it on a worker thread.
GlyphOutlines inspectGlyphOutlines(const QByteArray &font);
