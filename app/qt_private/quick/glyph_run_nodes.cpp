// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyph_run_nodes.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNode>
#include <QtGlobal>

#include <cmath>

// Written against Qt 6.4's private glyph nodes; another Qt paints the runs instead.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define LETTERWELL_KNOWN_GLYPH_NODES 1
#else
#define LETTERWELL_KNOWN_GLYPH_NODES 0
#endif

#if LETTERWELL_KNOWN_GLYPH_NODES
// These headers come with Qt's private development files and describe exactly the Qt the program
// is built with.
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qrawfont_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#endif

namespace {

// The runs painted with QPainter into an image at the window's pixel density, shown by an image
// node over the runs' bounds.
QSGNode *paintedNode(QQuickItem *item, const QList<QGlyphRun> &runs, const QColor &color)
{
    QRectF bounds;
    for (const QGlyphRun &run : runs)
        bounds |= run.boundingRect();
    QQuickWindow *window = item->window();
    if (!window || bounds.isEmpty())
        return new QSGNode;
    // Room for the antialiased edges.
    bounds = bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
    const qreal ratio = window->effectiveDevicePixelRatio();
    QImage image((bounds.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(color);
    for (const QGlyphRun &run : runs)
        painter.drawGlyphRun(-bounds.topLeft(), run);
    painter.end();
    QSGImageNode *node = window->createImageNode();
    node->setTexture(window->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setRect(bounds);
    node->setFiltering(QSGTexture::Linear);
    return node;
}

#if LETTERWELL_KNOWN_GLYPH_NODES
// The runs with each stretch of neighbouring runs in one font joined into one, as a Text's layout
// hands its glyphs to the scene graph (QTextLayout::glyphRuns joins a font's runs over all its
// lines). The software renderer clips each glyph node to its glyphs' bounds, which on a scaled
// item can fall a pixel row short: nodes of a line each lost the antialiased edges where lines
// meet, where a Text's nodes have none.
QList<QGlyphRun> joinedByFont(const QList<QGlyphRun> &runs)
{
    QList<QGlyphRun> joined;
    for (const QGlyphRun &run : runs) {
        if (joined.isEmpty() || joined.last().rawFont() != run.rawFont()) {
            joined.append(run);
            continue;
        }
        QGlyphRun &last = joined.last();
        last.setGlyphIndexes(last.glyphIndexes() + run.glyphIndexes());
        last.setPositions(last.positions() + run.positions());
    }
    return joined;
}
#endif

} // namespace

namespace GlyphRunNodes {

bool drawnAsText()
{
#if LETTERWELL_KNOWN_GLYPH_NODES
    // The private classes must be those of the Qt the program runs with.
    static const bool known = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return known;
#else
    return false;
#endif
}

QSGNode *make(QQuickItem *item, const QList<QGlyphRun> &runs, const QColor &color, QSGNode *old)
{
    delete old;
#if LETTERWELL_KNOWN_GLYPH_NODES
    if (drawnAsText()) {
        // As Qt Quick's text node adds a run of a Text's layout.
        QSGRenderContext *context = QQuickItemPrivate::get(item)->sceneGraphRenderContext();
        auto *parent = new QSGNode;
        for (const QGlyphRun &run : joinedByFont(runs)) {
            QFontEngine *engine = QRawFontPrivate::get(run.rawFont())->fontEngine;
            const bool native = !engine || engine->hasUnreliableGlyphOutline() || !engine->isSmoothlyScalable;
            QSGGlyphNode *node = context->sceneGraphContext()->createGlyphNode(context, native, -1);
            node->setOwnerElement(item);
            // The node draws each glyph at this point less the font's ascent, plus its position.
            node->setGlyphs(QPointF(0, run.rawFont().ascent()), run);
            node->setStyle(QQuickText::Normal);
            node->setStyleColor(color);
            node->setColor(color);
            node->update();
            parent->appendChildNode(node);
        }
        return parent;
    }
#endif
    return paintedNode(item, runs, color);
}

} // namespace GlyphRunNodes
