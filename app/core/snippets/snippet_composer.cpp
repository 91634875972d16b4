// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "snippet_composer.h"

#include "catalogue/catalogue_style_rules.h"
#include "state/font_properties.h"
#include "util/number_format.h"

#include <optional>

namespace {

struct LineStyle {
    double size;
    std::optional<QString> weight; // nullopt: no weight clause
    bool italic;
    double letterSpacing;
    double lineSpacing;
};

QString line(const QString &head, const QString &method, const LineStyle &style)
{
    QString text = head + method + QStringLiteral("(fontSize: ") + formatOneDecimal(style.size);
    if (style.weight)
        text += QStringLiteral(", fontWeight: ") + *style.weight;
    if (style.italic)
        text += QStringLiteral(", fontStyle: FontStyle.italic");
    if (style.letterSpacing != 0.0)
        text += QStringLiteral(", letterSpacing: ") + formatOneDecimal(style.letterSpacing);
    if (style.lineSpacing != FontProperties::unsetLineSpacing) {
        text += QStringLiteral(", height: ") + formatOneDecimal(style.lineSpacing * style.size) + QLatin1Char('/')
            + formatOneDecimal(style.size);
    }
    return text + QStringLiteral(");");
}

// A pairing line names its weight only when the style differs from the plain one.
std::optional<QString> pairingWeight(int weight, bool italic)
{
    if (weight == FontProperties::defaultWeight && !italic)
        return std::nullopt;
    return getVariantFontWeightString(QString::number(weight)).value_or(QStringLiteral("null"));
}

} // namespace

SnippetSettings SnippetSettings::from(const FontProperties &p)
{
    return {p.fontSize(),     p.ratio(),      p.letterSpacing(), p.lineSpacing(), p.letterSpacing2(),
            p.lineSpacing2(), p.fontWeight(), p.italic(),        p.fontWeight2(), p.italic2()};
}

QString singleFamilySnippet(const QString &method, const SnippetSettings &settings, double letterSpacing,
                            double lineSpacing, const QString &variant)
{
    const LineStyle style{settings.fontSize, getVariantFontWeightString(variant).value_or(QStringLiteral("null")),
                          variant.contains(QStringLiteral("italic")), letterSpacing, lineSpacing};
    return line(QStringLiteral("GoogleFonts."), method, style);
}

QString pairingSnippet(const QString &method, const QString &pairingMethod, bool swapped, const SnippetSettings &s)
{
    const LineStyle title{s.fontSize * s.ratio, pairingWeight(s.fontWeight2, s.italic2), s.italic2, s.letterSpacing2,
                          s.lineSpacing2};
    const LineStyle body{s.fontSize, pairingWeight(s.fontWeight, s.italic), s.italic, s.letterSpacing, s.lineSpacing};
    return line(QStringLiteral("final titleStyle = GoogleFonts."), swapped ? method : pairingMethod, title)
        + QLatin1Char('\n')
        + line(QStringLiteral("final textStyle = GoogleFonts."), swapped ? pairingMethod : method, body);
}
