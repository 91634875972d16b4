// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "featured_text.h"

#include "glyph_run_nodes.h"

// Without this flag the scene graph would not call updatePaintNode().
FeaturedText::FeaturedText(QQuickItem *parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void FeaturedText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    shape();
}

void FeaturedText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    shape();
}

void FeaturedText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    // A colour changes neither glyphs nor lines, so only the node is made anew.
    m_changed = true;
    update();
}

void FeaturedText::setFeatures(const QStringList &features)
{
    if (features == m_features)
        return;
    m_features = features;
    emit featuresChanged();
    shape();
}

void FeaturedText::setLineHeight(qreal height)
{
    if (height == m_lineHeight)
        return;
    m_lineHeight = height;
    emit lineHeightChanged();
    layOut();
}

void FeaturedText::setWrap(bool wrap)
{
    if (wrap == m_wrap)
        return;
    m_wrap = wrap;
    emit wrapChanged();
    layOut();
}

int FeaturedText::lineCount() const { return m_layout ? int(m_layout->lines().size()) : 0; }

void FeaturedText::componentComplete()
{
    QQuickItem::componentComplete();
    shape();
}

void FeaturedText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Unwrapped left-to-right lines do not depend on the width; right-to-left ones are laid out
    // again even when unwrapped.
    if (newGeometry.width() != oldGeometry.width() && (m_wrap || (m_layout && m_layout->rightToLeft())))
        layOut();
}

void FeaturedText::shape()
{
    // Properties set by QML arrive one by one; the text is shaped once they are all there.
    if (!isComponentComplete())
        return;
    m_layout.emplace(m_text, m_font, m_features);
    layOut();
}

void FeaturedText::layOut()
{
    if (!m_layout)
        return;
    // A width set explicitly counts even when it is 0. While none is known, 0 is passed, as for
    // text that does not wrap.
    const bool widthKnown = widthValid() || width() > 0;
    m_layout->layOut(m_wrap && widthKnown ? width() : 0, m_lineHeight);
    // Where no width is set, the implicit width becomes the item's width, so this can re-enter
    // layOut() through geometryChange().
    setImplicitSize(m_layout->naturalWidth(), m_layout->height());
    m_changed = true;
    update();
    emit laidOut();
}

QSGNode *FeaturedText::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The old node is kept while nothing has changed; with no old node one is made regardless of
    // the flag. Before the element is complete there is no layout, and the list of runs stays
    // empty.
    if (!m_changed && old)
        return old;
    m_changed = false;
    QList<QGlyphRun> runs;
    if (m_layout) {
        for (const FeaturedTextLayout::Line &line : m_layout->lines())
            runs.append(line.glyphRuns);
    }
    return GlyphRunNodes::make(this, runs, m_color, old);
}
