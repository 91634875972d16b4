// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "limited_child.h"

#include <QByteArray>
#include <QString>

// Draws the distance fields of a font's large glyphs with Qt's own generator in a child process
// (`letterwell-glyph-check`, with limits: limited_child.h), for a font whose outlines may be more
// than the generator can take (glyph_outlines.h). A run blocks its thread: call it on a worker
// thread.
class GlyphDrawingCheck {
public:
    // A font of the manifest takes the check about 15 ms of CPU (most of it starting Qt), and up
    // to 80 ms for one of thousands of large glyphs; a crafted file of ten thousand long edges a
    // few seconds.
    using Limits = ChildLimits;

    // `program` is the helper's path; empty when it is missing.
    explicit GlyphDrawingCheck(QString program) : m_program(std::move(program)) {}
    GlyphDrawingCheck(QString program, Limits limits) : m_program(std::move(program)), m_limits(limits) {}

    // The helper built and installed with the program: beside it (the build tree) or in its
    // private library folder. When it is missing, says so once on standard error.
    static QString installedProgram();

    bool isAvailable() const { return !m_program.isEmpty(); }

    // Whether this process draws text from distance fields, as Qt Quick does with OpenGL and the
    // other GPU interfaces: the only drawing that large glyphs can take beyond its bounds. Assumed
    // until the window says otherwise. Qt Quick's software renderer paints each glyph from
    // FreeType (its bitmap, or its outline filled by Qt's raster engine), which takes every outline
    // that the FreeType pass lets through: there the drawing check is left out, and a file is kept
    // as not drawn, so that a later run with distance fields draws it before using it.
    static bool distanceFieldsDrawn();
    static void setDistanceFieldsDrawn(bool drawn);

    // Empty when every large glyph was drawn; otherwise why the font cannot be drawn.
    QString check(const QByteArray &font) const;

private:
    QString m_program;
    Limits m_limits;
};
