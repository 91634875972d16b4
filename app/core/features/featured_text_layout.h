// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A text laid out as Qt Quick's Text lays out a plain text with Text.Wrap, but shaped with
// OpenType features that Qt (6.4) cannot switch on: HarfBuzz shapes it from the very font file Qt
// draws the font with (its tables, read through QRawFont), and the glyphs are drawn as QGlyphRuns
// of that file. Like Qt:
// - the text's direction is that of its first strong character, and every line is ordered by the
//   Unicode bidirectional algorithm (FriBidi) and shaped by direction and script, a right-to-left
//   text's lines standing at the right edge of the width;
// - lines break where Qt's text boundaries allow (QTextBoundaryFinder), a word wider than the
//   width breaks between its characters, and a line break in the text ends a line;
// - the letter spacing of the font is added after every cluster;
// - a character the file has no glyph for is drawn as Qt draws it (by its fallback font, or as
//   its missing-glyph mark), from Qt's own layout of those characters.
class FeaturedTextLayout {
public:
    struct Line {
        // The glyphs, each run in one font, placed relative to the text's top left corner (their
        // positions on the line's baseline).
        QList<QGlyphRun> glyphRuns;
        QRectF rect; // the line's ink-free box: its text's advance and its height
        double baseline = 0;
        qsizetype textStart = 0;
        qsizetype textLength = 0;
    };

    // Shapes `text` in `font` (a font Qt draws at a whole pixel size) with the features named by
    // their tags switched on; the layout is then made by layOut().
    FeaturedTextLayout(const QString &text, const QFont &font, const QStringList &features);
    ~FeaturedTextLayout();
    FeaturedTextLayout(FeaturedTextLayout &&) noexcept;
    FeaturedTextLayout &operator=(FeaturedTextLayout &&) noexcept;

    // Breaks the lines to `width` (none when 0 or less), each `fixedLineHeight` high (as
    // Text.FixedHeight; 0: the fonts' own height).
    void layOut(double width, double fixedLineHeight);

    const QList<Line> &lines() const { return m_lines; }
    double height() const { return m_height; }
    // The width of the text on one line, as Text's implicit width.
    double naturalWidth() const { return m_naturalWidth; }
    bool rightToLeft() const { return m_rightToLeft; }
    const QRawFont &rawFont() const { return m_raw; }

    struct Paragraph;
    struct Face;

private:
    void layOutParagraph(const Paragraph &paragraph, double width, double fixedLineHeight);
    void addLine(const Paragraph &paragraph, qsizetype start, qsizetype end, double width, double fixedLineHeight);

    QString m_text;
    QRawFont m_raw;
    double m_letterSpacing = 0;
    bool m_rightToLeft = false;
    std::shared_ptr<Face> m_face;
    std::vector<Paragraph> m_paragraphs;
    QList<Line> m_lines;
    double m_height = 0;
    double m_naturalWidth = 0;
};
