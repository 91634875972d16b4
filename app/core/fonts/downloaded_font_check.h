// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "font_disk_cache.h"

#include <QByteArray>
#include <QString>

class FontSanitizer;
class GlyphDrawingCheck;

// What a font file from the server goes through before anything draws with it: the checksums and
// "head" checks (sfnt_integrity.h) as the first gate, then the sanitizer when it is installed
// (font_sanitizer.h), whose output must pass the first gate too, and last the glyph outlines as
// the scene graph will draw them (glyph_outlines.h, and for a file with large glyphs
// glyph_drawing_check.h). A file that passes is written to the disk cache as the sanitizer made
// it, recorded as checked (its large glyphs as drawn or not: glyph_drawing_check.h).
struct DownloadedFontCheck {
    bool accepted = false;
    FontDiskCache::Entry entry; // when accepted
    QString problem;            // when not
};

// The checks a font goes through before it is drawn: the file's integrity, then its glyphs. Every
// file is checked for what it is, wherever it came from.
struct FontChecks {
    const FontSanitizer &sanitizer;
    const GlyphDrawingCheck &drawing;
};

// Blocks for as long as the sanitizer and the drawing check run: call it on a worker thread. The
// file at `path` (read up to `maximumBytes`) is removed in any case.
DownloadedFontCheck checkDownloadedFont(const QString &address, const QString &path, const FontDiskCache &cache,
                                        const FontChecks &checks, qint64 maximumBytes);
// A font that passed the checks, as the sanitizer wrote it, or why it did not.
struct CheckedFont {
    QByteArray font;
    QString problem; // empty when it passed
    // False when its large glyphs were not drawn, as this process draws no distance fields.
    bool glyphsChecked = true;
};
// The same checks of a font's data, whatever made it (a download, or the program itself), whose
// file, for the sanitizer, is at `path`. Blocks likewise.
CheckedFont checkFont(QByteArray font, const QString &path, const FontChecks &checks, qint64 maximumBytes);
// The glyph checks alone. Blocks likewise.
struct CheckedGlyphs {
    QString problem; // empty when the outlines pass
    // False when the file has large glyphs that were not drawn, as this process draws no
    // distance fields.
    bool drawn = true;
};
CheckedGlyphs checkGlyphs(const QByteArray &font, const GlyphDrawingCheck &drawing);
