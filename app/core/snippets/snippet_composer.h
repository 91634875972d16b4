// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class FontProperties;

// The code lines that apply a family with the settings on screen, as put on the clipboard.

// The values of the shared display properties a snippet is written from.
struct SnippetSettings {
    double fontSize = 20.0;
    double ratio = 1.618;
    double letterSpacing = 0.0;
    double lineSpacing = 0.5;
    double letterSpacing2 = 0.0;
    double lineSpacing2 = 0.5;
    int fontWeight = 400;
    bool italic = false;
    int fontWeight2 = 400;
    bool italic2 = false;
    // The integer-size preference: a pairing row then draws its title and body at whole sizes.
    // Flutter's lines keep the unrounded sizes; the other toolkits' code writes the sizes drawn.
    bool wholeSizes = false;
    // The OpenType features switched on for the family whose screen copies (its tags, in the
    // order listed); they apply to that family's text, not to a pairing's partner.
    QStringList features;

    static SnippetSettings from(const FontProperties &properties);
};

// One line for one family, in the style of `variant` (a style key, or empty for a card), with the
// features of `settings` as the call's fontFeatures argument after every other clause.
QString singleFamilySnippet(const QString &method, const SnippetSettings &settings, double letterSpacing,
                            double lineSpacing, const QString &variant);

// Two lines, title then body. Unswapped, the pairing family sets the title and `method`'s family
// the body; the features of `settings` go into the line of `method`'s family.
QString pairingSnippet(const QString &method, const QString &pairingMethod, bool swapped,
                       const SnippetSettings &settings);
