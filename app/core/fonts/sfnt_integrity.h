// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Whether a TrueType or OpenType file arrived as its maker wrote it.
//
// A font file records a checksum for each of its tables and, in its "head" table, an adjustment
// that makes the sum of the whole file a fixed number. Qt checks neither: a file with a few bits
// changed in transit or on disk usually still loads, and a damaged outline can then crash the
// scene graph's glyph rasteriser on the render thread as soon as a text is drawn with it. Every
// genuine file from the font server carries correct sums, so any file that fails one is refused
// before Qt ever sees it.
//
// The check also refuses a "head" table whose units per em lie outside the range the format
// allows (16 to 16384), since every outline is scaled by it, and a table directory whose entries
// share a tag or whose tables overlap: many entries pointing at one large table would make every
// reader and copier of the file's tables do that table's work many times over.
enum class SfntProblem {
    None,
    NotSfnt,           // no single-font TrueType/OpenType header, or the table directory is cut off
    TableOutsideFile,  // a table reaches past the end of the file
    OverlappingTables, // two directory entries share a tag, or two tables share bytes
    TableChecksum,     // a table's contents do not match its recorded checksum
    NoHeadTable,       // the "head" table is missing or too short
    FileChecksum,      // the whole file does not add up to the value "head" promises
    ImplausibleHead,   // wrong magic number or units per em out of range
};

SfntProblem checkSfntIntegrity(const QByteArray &font);

inline bool isIntactSfnt(const QByteArray &font) { return checkSfntIntegrity(font) == SfntProblem::None; }

// Whether a file is a WOFF2 web font whose header gives its own length: a compressed font that
// only the sanitizer reads (and writes out as TrueType or OpenType).
bool isWoff2(const QByteArray &font);
