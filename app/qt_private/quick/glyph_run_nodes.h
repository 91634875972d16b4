// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QList>

class QQuickItem;
class QSGNode;

// Scene-graph nodes that draw glyph runs exactly as Qt Quick draws a Text's: with the glyph nodes
// the window's scene graph makes for its texts (distance-field glyphs on a hardware scene graph,
// QPainter's on the software one, the font engine's own where a font does not scale smoothly).
// Qt (6.4) offers no public node for glyph runs; its glyph nodes are private classes, reached here
// for the Qt this was written for: built against another Qt, or run with a Qt other than the one
// built against, the runs are painted with QPainter into a texture (the same glyphs, not quite as
// Qt Quick antialiases them) until this is ported.
namespace GlyphRunNodes {

// Whether the nodes are the scene graph's own glyph nodes.
bool drawnAsText();

// A node that draws the runs (their positions relative to `item`, on their baselines) in a colour;
// for `item`'s updatePaintNode, on the render thread. `old`, a node this made before, is deleted.
QSGNode *make(QQuickItem *item, const QList<QGlyphRun> &runs, const QColor &color, QSGNode *old);

} // namespace GlyphRunNodes
