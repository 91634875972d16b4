// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "font_disk_cache.h"

#include <QString>

class FontSanitizer;

// What a font file from the server goes through before anything draws with it: the checksums and
// "head" checks (sfnt_integrity.h) as the first gate, then the sanitizer when it is installed
// (font_sanitizer.h), whose output must pass the first gate too. A file that passes is written to
// the disk cache as the sanitizer made it.
struct DownloadedFontCheck {
    bool accepted = false;
    FontDiskCache::Entry entry; // when accepted
    QString problem;            // when not
};

// Blocks for as long as the sanitizer runs: call it on a worker thread. The file at `path` (read
// up to `maximumBytes`) is removed in any case.
DownloadedFontCheck checkDownloadedFont(const QString &address, const QString &path, const FontDiskCache &cache,
                                        const FontSanitizer &sanitizer, qint64 maximumBytes);
