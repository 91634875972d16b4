// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "downloaded_font_check.h"

#include "font_sanitizer.h"
#include "glyph_drawing_check.h"
#include "glyph_outlines.h"
#include "regular_file.h"
#include "sfnt_integrity.h"

#include <QFile>

namespace {

// A downloaded file is read into memory and checked, and comes back either as the bytes to draw
// with, in a cache entry, or as the reason for refusing it. The first check that fails ends the
// run, so an empty problem means that all passed. Where the sanitizer runs, its output replaces
// the downloaded bytes, and the glyph checks, the hash and the cache see only that output.
// checkDownloadedFont removes the file last, because the sanitizer reads it by its path.
DownloadedFontCheck check(const QString &address, const QString &path, const FontDiskCache &cache,
                          const FontChecks &checks, qint64 maximumBytes)
{
    auto font = readRegularFile(path, maximumBytes);
    if (!font)
        return {false, {}, QStringLiteral("unreadable or too large")};
    CheckedFont checked = checkFont(*font, path, checks, maximumBytes);
    if (!checked.problem.isEmpty())
        return {false, {}, checked.problem};
    const bool sanitized = checks.sanitizer.isAvailable();
    DownloadedFontCheck accepted{true,
                                 {checked.font, FontDiskCache::hashOf(checked.font), sanitized, checked.glyphsChecked},
                                 {}};
    // Kept for later runs when the cache can take it; used in this run either way.
    cache.write(address, accepted.entry);
    return accepted;
}

} // namespace

CheckedFont checkFont(QByteArray font, const QString &path, const FontChecks &checks, qint64 maximumBytes)
{
    const FontSanitizer &sanitizer = checks.sanitizer;
    // A web font (the variable files) is compressed: the sanitizer reads it and writes the font
    // out, which must then pass the gate.
    const bool woff2 = isWoff2(font);
    if (woff2 && !sanitizer.isAvailable())
        return {{}, QStringLiteral("a WOFF2 file needs the sanitizer to be read")};
    // A WOFF2 file skips this gate, being no plain sfnt yet; its first integrity check is that of
    // the sanitizer's output.
    if (!woff2 && checkSfntIntegrity(font) != SfntProblem::None)
        return {{}, QStringLiteral("not an intact font file")};
    if (sanitizer.isAvailable()) {
        // The sanitizer is given the path, not `font`, so the file there must hold the same data
        // as was checked above.
        FontSanitizer::Result sanitized = sanitizer.sanitize(path, maximumBytes);
        if (sanitized.outcome != FontSanitizer::Result::Sanitized)
            return {{}, QStringLiteral("the sanitizer refused it: ") + sanitized.problem};
        if (checkSfntIntegrity(sanitized.data) != SfntProblem::None)
            return {{}, QStringLiteral("the sanitizer's output is not an intact font file")};
        font = std::move(sanitized.data);
    }
    const CheckedGlyphs glyphs = checkGlyphs(font, checks.drawing);
    if (!glyphs.problem.isEmpty())
        return {{}, glyphs.problem};
    // `drawn` is passed on so that the cache entry records whether the large glyphs were really
    // tried.
    return {std::move(font), {}, glyphs.drawn};
}

CheckedGlyphs checkGlyphs(const QByteArray &font, const GlyphDrawingCheck &drawing)
{
    const GlyphOutlines outlines = inspectGlyphOutlines(font);
    if (!outlines.problem.isEmpty())
        return {outlines.problem};
    // The default result has no problem and counts as drawn, since there is nothing left to draw.
    if (!outlines.needsDrawingCheck)
        return {};
    // Not a refusal: the font passes with `drawn` false, which ends up in its cache entry.
    if (!GlyphDrawingCheck::distanceFieldsDrawn())
        return {{}, false};
    // `drawn` stays true even when the check finds a problem, so the problem must be looked at
    // first.
    return {drawing.check(font)};
}

DownloadedFontCheck checkDownloadedFont(const QString &address, const QString &path, const FontDiskCache &cache,
                                        const FontChecks &checks, qint64 maximumBytes)
{
    DownloadedFontCheck result = check(address, path, cache, checks, maximumBytes);
    QFile::remove(path);
    return result;
}
