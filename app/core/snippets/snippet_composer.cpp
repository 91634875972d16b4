// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "snippet_composer.h"

#include "catalogue/catalogue_style_rules.h"
#include "feature_code.h"
#include "state/font_properties.h"
#include "util/number_format.h"

#include <optional>

namespace {

// Writes the Dart lines that call a google_fonts method, built up as text clause by clause. A line
// for one family and the two lines of a pairing both reduce their settings to a LineStyle, and one
// function turns that into code, so clause order and number format agree everywhere. The settings
// are a snapshot of the shared properties; the snapshot leaves the whole-size preference and the
// features at their defaults, for the caller to fill in.
struct LineStyle {
    double size;
    std::optional<QString> weight; // nullopt: no weight clause
    bool italic;
    double letterSpacing;
    double lineSpacing;
    QStringList features = {};
};

QString line(const QString &head, const QString &method, const LineStyle &style)
{
    // The size is always written first, so every later clause can begin with its own comma.
    QString text = head + method + QStringLiteral("(fontSize: ") + formatOneDecimal(style.size);
    if (style.weight)
        text += QStringLiteral(", fontWeight: ") + *style.weight;
    if (style.italic)
        text += QStringLiteral(", fontStyle: FontStyle.italic");
    if (style.letterSpacing != 0.0)
        text += QStringLiteral(", letterSpacing: ") + formatOneDecimal(style.letterSpacing);
    if (style.lineSpacing != FontProperties::unsetLineSpacing) {
        // Flutter's height is a multiple of the font size, and it is written as a quotient that
        // shows the line height in pixels: spacing 1.5 at size 20 gives "height: 30.0/20.0".
        text += QStringLiteral(", height: ") + formatOneDecimal(style.lineSpacing * style.size) + QLatin1Char('/')
            + formatOneDecimal(style.size);
    }
    // The google_fonts methods take TextStyle's fontFeatures (pub.dev, google_fonts:
    // GoogleFonts.<family>(fontFeatures: ...)).
    if (!style.features.isEmpty())
        text += QStringLiteral(", fontFeatures: ") + flutterFontFeatures(style.features);
    return text + QStringLiteral(");");
}

// A pairing line names its weight only when the style differs from the plain one.
std::optional<QString> pairingWeight(int weight, bool italic)
{
    if (weight == FontProperties::defaultWeight && !italic)
        return std::nullopt;
    // A weight the lookup does not know becomes the Dart word null, which keeps the clause, unlike
    // nullopt, which drops it. Only the weight is looked up, since the slant has a clause of its
    // own.
    return getVariantFontWeightString(QString::number(weight)).value_or(QStringLiteral("null"));
}

} // namespace

SnippetSettings SnippetSettings::from(const FontProperties &p)
{
    SnippetSettings settings;
    settings.fontSize = p.fontSize();
    settings.ratio = p.ratio();
    settings.letterSpacing = p.letterSpacing();
    settings.lineSpacing = p.lineSpacing();
    settings.letterSpacing2 = p.letterSpacing2();
    settings.lineSpacing2 = p.lineSpacing2();
    settings.fontWeight = p.fontWeight();
    settings.italic = p.italic();
    settings.fontWeight2 = p.fontWeight2();
    settings.italic2 = p.italic2();
    return settings;
}

QString singleFamilySnippet(const QString &method, const SnippetSettings &settings, double letterSpacing,
                            double lineSpacing, const QString &variant)
{
    // The values follow the order of LineStyle's fields. The weight is always set here, so a
    // single line names it even for the plain style, and the spacings are the arguments, not those
    // held in the settings.
    const LineStyle style{settings.fontSize,
                          getVariantFontWeightString(variant).value_or(QStringLiteral("null")),
                          variant.contains(QStringLiteral("italic")),
                          letterSpacing,
                          lineSpacing,
                          settings.features};
    return line(QStringLiteral("GoogleFonts."), method, style);
}

QString pairingSnippet(const QString &method, const QString &pairingMethod, bool swapped, const SnippetSettings &s)
{
    // The screen's family is the body unswapped, the title swapped.
    const LineStyle title{s.fontSize * s.ratio, pairingWeight(s.fontWeight2, s.italic2), s.italic2, s.letterSpacing2,
                          s.lineSpacing2,       swapped ? s.features : QStringList()};
    // The features go to exactly one of the two styles. This test on swapped must match the one
    // that picks the method names below, or the features would land in the partner's line.
    const LineStyle body{s.fontSize,    pairingWeight(s.fontWeight, s.italic), s.italic, s.letterSpacing,
                         s.lineSpacing, swapped ? QStringList() : s.features};
    return line(QStringLiteral("final titleStyle = GoogleFonts."), swapped ? method : pairingMethod, title)
        + QLatin1Char('\n')
        + line(QStringLiteral("final textStyle = GoogleFonts."), swapped ? pairingMethod : method, body);
}
