// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "styled_text.h"

#include "catalogue/font_info.h"
#include "state/font_properties.h"

#include <cmath>

SnippetFamily SnippetFamily::from(const FontInfo &info)
{
    SnippetFamily family{info.method, info.name, info.category, {}};
    for (const QString &key : info.variants.value_or(QStringList())) {
        if (const auto style = parseStyleKey(key))
            family.offered.append(*style);
    }
    return family;
}

FontStyle StyledText::drawn() const { return family.offered.isEmpty() ? wanted : nearestStyle(family.offered, wanted); }

bool StyledText::hasLineHeight() const { return lineSpacing != FontProperties::unsetLineSpacing; }

QString StyledText::substitutionNote() const
{
    const FontStyle style = drawn();
    if (style == wanted)
        return {};
    return family.name + QStringLiteral(" has no ") + styleWords(wanted) + QStringLiteral(": the nearest style, ")
        + styleWords(style) + QStringLiteral(", is used");
}

QString StyledText::packageSubstitutionNote() const
{
    const FontStyle style = family.offered.isEmpty() ? wanted : googleFontsPackageStyle(family.offered, wanted);
    if (style == wanted)
        return {};
    return family.name + QStringLiteral(" has no ") + styleWords(wanted)
        + QStringLiteral(": the google_fonts package loads ") + styleWords(style);
}

QString styleWords(FontStyle style)
{
    return QString::number(style.weight) + (style.italic ? QStringLiteral(" italic") : QString());
}

StyledText singleText(const SnippetFamily &family, const SnippetSettings &settings, double letterSpacing,
                      double lineSpacing, const QString &variant)
{
    // A card copies the family's plain style; so does a key that names no style.
    return {family,        settings.fontSize, parseStyleKey(variant).value_or(FontStyle{}),
            letterSpacing, lineSpacing,       settings.features};
}

QList<StyledText> pairingTexts(const SnippetFamily &family, const SnippetFamily &partner, bool swapped,
                               const SnippetSettings &s)
{
    const auto drawnSize = [&](double size) { return s.wholeSizes ? std::round(size) : size; };
    const StyledText title{swapped ? family : partner,
                           drawnSize(s.fontSize * s.ratio),
                           {s.fontWeight2, s.italic2},
                           s.letterSpacing2,
                           s.lineSpacing2,
                           swapped ? s.features : QStringList()};
    const StyledText body{swapped ? partner : family,
                          drawnSize(s.fontSize),
                          {s.fontWeight, s.italic},
                          s.letterSpacing,
                          s.lineSpacing,
                          swapped ? QStringList() : s.features};
    return {title, body};
}
