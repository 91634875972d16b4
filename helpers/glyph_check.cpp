// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

// letterwell-glyph-check FONT-FILE
//
// Draws the distance fields of the font's large glyphs exactly as Qt Quick's scene graph would
// (glyph_outlines.h tells why only those), at both of its scales, and ends with 0 when every one
// was drawn. A glyph the generator cannot take ends it with a signal, or beyond its limits: the
// program that runs it refuses the file then. It needs no window system.
#include "distance_fields.h"
#include "fonts/glyph_outlines.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>

#include <cstdio>

namespace {

// The number of glyphs, from the "maxp" table.
int glyphCount(const QRawFont &font)
{
    const QByteArray maxp = font.fontTable("maxp");
    return maxp.size() >= 6 ? qFromBigEndian<quint16>(maxp.constData() + 4) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: letterwell-glyph-check FONT-FILE\n", stderr);
        return 2;
    }
    QFile file(arguments[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fputs("cannot read the font file\n", stderr);
        return 2;
    }
    // The size the distance-field cache draws its paths at (the same for both scales).
    const int pathPixelsPerEm = DistanceFields::pathPixelsPerEm();
    const QRawFont font(file.readAll(), pathPixelsPerEm);
    if (!font.isValid()) {
        std::fputs("Qt does not load it as a font\n", stderr);
        return 1;
    }
    const qreal safePixels = GlyphOutlines::safeEms * pathPixelsPerEm;
    for (int glyph = 0, count = glyphCount(font); glyph < count; ++glyph) {
        const QRectF extent = font.pathForGlyph(quint32(glyph)).controlPointRect();
        if (extent.width() <= safePixels && extent.height() <= safePixels)
            continue;
        for (const bool fineScale : {false, true})
            DistanceFields::draw(font, quint32(glyph), fineScale);
    }
    return 0;
}
