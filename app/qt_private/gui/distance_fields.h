// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRawFont>

// Qt's distance-field generator, the code the scene graph runs on its render thread to draw text
// with OpenGL and other GPU interfaces (Qt GUI's private QDistanceField, an exported class whose
// calls have stayed the same since Qt 5). Used by the drawing check of downloaded fonts only, in a
// child process: a glyph it cannot take crashes the process that draws it.
namespace DistanceFields {

// The size, in pixels per em, at which the generator takes a glyph's outline (the same at both of
// its scales).
int pathPixelsPerEm();
// Makes the glyph's distance field at the usual scale, or at the finer one Qt takes for fonts of
// thin strokes, and throws it away.
void draw(const QRawFont &font, quint32 glyph, bool fineScale);

} // namespace DistanceFields
