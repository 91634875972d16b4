// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A text from outside (the maker's server, the names in a font file) as it may be shown: without
// the invisible characters that change how the text around it is drawn. Bidirectional controls (an
// override U+202E would draw the rest of a sentence backwards), other format characters (zero-width
// spaces, word joiners, the byte order mark) and control characters go; line and paragraph breaks
// become spaces. Zero-width joiners and non-joiners stay: emoji sequences and several scripts spell
// with them.
QString displayableText(const QString &text);
