// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The identifier that stands after "GoogleFonts." in a code line for a family, built from the
// family's name: words are split at spaces, the first word starts in lower case and every later
// word in upper case; a word written all in capitals ("PT", "IBM", "JP") keeps only its first
// letter's case rule and is lower-cased after it. "IBM Plex Sans" gives "ibmPlexSans".
// Empty words (from doubled, leading or trailing spaces) are skipped, so stray spaces never
// change the result.
QString familyToMethodName(const QString &familyName);
