// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feature_code.h"

#include "features/feature_vocabulary.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>

namespace {

// dart:ui's FontFeature has a named constructor for most registered features
// (api.flutter.dev/flutter/dart-ui/FontFeature-class.html: FontFeature.tabularFigures() for tnum,
// FontFeature.stylisticSet(1) for ss01, FontFeature.characterVariant(1) for cv01, ...); any other
// feature is FontFeature.enable('smcp').
QString flutterFeature(const QString &tag)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("tnum"), QStringLiteral("tabularFigures")},
        {QStringLiteral("pnum"), QStringLiteral("proportionalFigures")},
        {QStringLiteral("lnum"), QStringLiteral("liningFigures")},
        {QStringLiteral("onum"), QStringLiteral("oldstyleFigures")},
        {QStringLiteral("zero"), QStringLiteral("slashedZero")},
        {QStringLiteral("frac"), QStringLiteral("fractions")},
        {QStringLiteral("afrc"), QStringLiteral("alternativeFractions")},
        {QStringLiteral("sups"), QStringLiteral("superscripts")},
        {QStringLiteral("subs"), QStringLiteral("subscripts")},
        {QStringLiteral("sinf"), QStringLiteral("scientificInferiors")},
        {QStringLiteral("ordn"), QStringLiteral("ordinalForms")},
        {QStringLiteral("case"), QStringLiteral("caseSensitiveForms")},
        {QStringLiteral("salt"), QStringLiteral("stylisticAlternates")},
        {QStringLiteral("swsh"), QStringLiteral("swash")},
        {QStringLiteral("hist"), QStringLiteral("historicalForms")},
        {QStringLiteral("hlig"), QStringLiteral("historicalLigatures")},
        {QStringLiteral("nalt"), QStringLiteral("notationalForms")},
    };
    if (const auto found = named.constFind(tag); found != named.cend())
        return QStringLiteral("FontFeature.") + *found + QStringLiteral("()");
    if (const int set = stylisticSetNumber(tag))
        return QStringLiteral("FontFeature.stylisticSet(%1)").arg(set);
    if (const int variant = characterVariantNumber(tag))
        return QStringLiteral("FontFeature.characterVariant(%1)").arg(variant);
    return QStringLiteral("FontFeature.enable('") + tag + QStringLiteral("')");
}

// The features a font-variant-* property names (MDN: font-variant-numeric, font-variant-caps,
// font-variant-ligatures, font-variant-position, font-variant-alternates), and the keyword for
// each. Keywords of one group exclude each other (tabular-nums and proportional-nums make an
// invalid value together): only the first feature of a group takes its keyword.
struct Keyword {
    const char *property;
    const char *group; // keywords of one group exclude each other
    const char *keyword;
};
const QHash<QString, Keyword> &keywords()
{
    static const QHash<QString, Keyword> table = {
        {QStringLiteral("lnum"), {"font-variant-numeric", "figures", "lining-nums"}},
        {QStringLiteral("onum"), {"font-variant-numeric", "figures", "oldstyle-nums"}},
        {QStringLiteral("pnum"), {"font-variant-numeric", "spacing", "proportional-nums"}},
        {QStringLiteral("tnum"), {"font-variant-numeric", "spacing", "tabular-nums"}},
        {QStringLiteral("frac"), {"font-variant-numeric", "fractions", "diagonal-fractions"}},
        {QStringLiteral("afrc"), {"font-variant-numeric", "fractions", "stacked-fractions"}},
        {QStringLiteral("ordn"), {"font-variant-numeric", "ordinal", "ordinal"}},
        {QStringLiteral("zero"), {"font-variant-numeric", "zero", "slashed-zero"}},
        {QStringLiteral("smcp"), {"font-variant-caps", "caps", "small-caps"}},
        {QStringLiteral("pcap"), {"font-variant-caps", "caps", "petite-caps"}},
        {QStringLiteral("unic"), {"font-variant-caps", "caps", "unicase"}},
        {QStringLiteral("titl"), {"font-variant-caps", "caps", "titling-caps"}},
        {QStringLiteral("dlig"), {"font-variant-ligatures", "discretionary", "discretionary-ligatures"}},
        {QStringLiteral("hlig"), {"font-variant-ligatures", "historical", "historical-ligatures"}},
        {QStringLiteral("subs"), {"font-variant-position", "position", "sub"}},
        {QStringLiteral("sups"), {"font-variant-position", "position", "super"}},
        {QStringLiteral("hist"), {"font-variant-alternates", "historical", "historical-forms"}},
    };
    return table;
}

} // namespace

QString flutterFontFeatures(const QStringList &tags)
{
    QStringList features;
    for (const QString &tag : tags)
        features.append(flutterFeature(tag));
    return u'[' + features.join(QStringLiteral(", ")) + u']';
}

QString cssFeatureDeclarations(const QStringList &tags)
{
    QList<std::pair<QString, QStringList>> properties; // in the order first used
    QStringList groups;
    QStringList settings;
    for (const QString &tag : tags) {
        const auto found = keywords().constFind(tag);
        const QString group = found == keywords().cend()
            ? QString()
            : QString::fromLatin1(found->property) + u'/' + QString::fromLatin1(found->group);
        if (group.isEmpty() || groups.contains(group)) {
            // MDN, font-feature-settings: a list of quoted four-letter tags, each switched on.
            settings.append(u'"' + tag + u'"');
            continue;
        }
        groups.append(group);
        const QString property = QString::fromLatin1(found->property);
        auto it =
            std::find_if(properties.begin(), properties.end(), [&](const auto &p) { return p.first == property; });
        if (it == properties.end())
            it = properties.insert(properties.end(), {property, {}});
        it->second.append(QString::fromLatin1(found->keyword));
    }
    QString css;
    for (const auto &[property, values] : std::as_const(properties))
        css += QStringLiteral("  ") + property + QStringLiteral(": ") + values.join(u' ') + QStringLiteral(";\n");
    if (!settings.isEmpty())
        css +=
            QStringLiteral("  font-feature-settings: ") + settings.join(QStringLiteral(", ")) + QStringLiteral(";\n");
    return css;
}

QString composeFeatureSettings(const QStringList &tags)
{
    // developer.android.com, TextStyle.fontFeatureSettings: "the same as the CSS
    // font-feature-settings attribute"; Android reads each comma-separated tag with HarfBuzz,
    // which takes the tag with or without quotes, on.
    return tags.join(QStringLiteral(", "));
}

QString qmlFontFeatures(const QStringList &tags)
{
    // doc.qt.io, "font QML Value Type", font.features (Qt 6.6): an object of tags and values,
    // 1 switching a feature on.
    QStringList entries;
    for (const QString &tag : tags)
        entries.append(u'"' + tag + QStringLiteral("\": 1"));
    return QStringLiteral("{ ") + entries.join(QStringLiteral(", ")) + QStringLiteral(" }");
}
