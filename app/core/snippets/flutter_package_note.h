// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

struct FontInfo;

// What to know before pasting a Flutter code line that calls a family the google_fonts package no
// longer offers: the call does not compile, and the family's own font files serve instead.

// "Not in the Flutter google_fonts package since 7.0.0: use the family's files" (without "since"
// when the release that removed it is unknown); empty for a family the package offers.
QString flutterPackageNote(const FontInfo &info);

// For a pairing's two lines: one line for each family the package lacks, naming it ("Roboto
// Condensed is not in the Flutter google_fonts package since 7.0.0: use the family's files");
// empty when the package offers both. A null family counts as offered.
QString flutterPairingNote(const FontInfo *first, const FontInfo *second);
// The same for the lines of a list of families, in the list's order.
QString flutterFamiliesNote(const QList<const FontInfo *> &families);
