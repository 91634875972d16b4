// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "limited_child.h"

#include <QByteArray>
#include <QString>

// The OpenType Sanitizer (`ots-sanitize`, Debian's opentype-sanitizer package), as web browsers
// use it on every downloaded font: it parses a font table by table and writes it out anew, and
// refuses a file whose tables do not hold together (an outline pointing outside its table, a glyph
// that cannot be parsed). A file with correct checksums can still carry outlines that crash the
// scene graph's glyph rasteriser; the sanitizer's output never does what the file's parts forbid.
//
// It runs in a child process with limits (limited_child.h). A run blocks its thread: call it on a
// worker thread.
class FontSanitizer {
public:
    // A font of the manifest takes the sanitizer a few milliseconds; a 5 MB Japanese one a
    // twentieth of a second of CPU, within 64 MiB of address space (12 MB resident).
    using Limits = ChildLimits;

    struct Result {
        enum Outcome {
            Sanitized, // `data` holds the sanitised font
            Refused,   // the file is no sound font (`problem` says why)
            Failed,    // the sanitizer could not be run or went beyond a limit
        } outcome = Failed;
        QByteArray data;
        QString problem;
    };

    // `program` is the sanitizer's path; empty when it is not installed.
    explicit FontSanitizer(QString program) : m_program(std::move(program)) {}
    FontSanitizer(QString program, Limits limits) : m_program(std::move(program)), m_limits(limits) {}

    // The installed `ots-sanitize`, or empty. When it is missing, says so once on standard error.
    static QString installedProgram();

    bool isAvailable() const { return !m_program.isEmpty(); }
    QString program() const { return m_program; }

    // Sanitises the font file at `inputPath`. The sanitizer writes its result to a file in memory
    // that only it and this call can reach; the result is read up to `maximumBytes`.
    Result sanitize(const QString &inputPath, qint64 maximumBytes) const;

private:
    QString m_program;
    Limits m_limits;
};
