// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "features/featured_text_layout.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A plain text drawn with OpenType features switched on, as a QML element that stands in for a
// Text with the same font, colour, width and line height (Text.Wrap, Text.FixedHeight when
// lineHeight is above 0): shaped by HarfBuzz in the font's own file and drawn with the scene
// graph's glyph nodes (see FeaturedTextLayout, GlyphRunNodes). Its implicit width is the text's
// on one line and its implicit height that of its lines, as a Text's.
class FeaturedText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The tags of the features switched on ("tnum", "ss01").
    Q_PROPERTY(QList<QString> features READ features WRITE setFeatures NOTIFY featuresChanged)
    // Every line's height in pixels, as Text.FixedHeight's lineHeight; 0: the font's own.
    Q_PROPERTY(qreal lineHeight READ lineHeight WRITE setLineHeight NOTIFY lineHeightChanged)
    // Whether the lines wrap at the item's width (true), or the text keeps to its line breaks.
    Q_PROPERTY(bool wrap READ wrap WRITE setWrap NOTIFY wrapChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY laidOut)

public:
    explicit FeaturedText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QStringList features() const { return m_features; }
    void setFeatures(const QStringList &features);
    qreal lineHeight() const { return m_lineHeight; }
    void setLineHeight(qreal height);
    bool wrap() const { return m_wrap; }
    void setWrap(bool wrap);
    int lineCount() const;
    // The layout drawn, for tests; null before the element is complete.
    const FeaturedTextLayout *layout() const { return m_layout ? &*m_layout : nullptr; }

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void featuresChanged();
    void lineHeightChanged();
    void wrapChanged();
    void laidOut();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void shape();
    void layOut();

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    QStringList m_features;
    qreal m_lineHeight = 0;
    bool m_wrap = true;
    std::optional<FeaturedTextLayout> m_layout;
    bool m_changed = true; // the node must be made anew
};
