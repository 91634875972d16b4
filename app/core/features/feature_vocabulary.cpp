// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feature_vocabulary.h"

#include <QHash>

namespace {

// The registered features a user switches on (Microsoft Typography, "OpenType Layout tag
// registry: Feature tags"), in the order a list shows them: figures, fractions and positions,
// capitals, alternates and ligatures; the numbered sets and variants follow.
struct Entry {
    const char *tag;
    const char *words;
    FeatureSample sample;
};
// A row's position becomes its `order`, from 0 for tnum to 26 for ornm, so moving a row moves the
// feature in the lists.
constexpr Entry entries[] = {
    {"tnum", "Tabular figures", FeatureSample::Figures},
    {"pnum", "Proportional figures", FeatureSample::Figures},
    {"lnum", "Lining figures", FeatureSample::Figures},
    {"onum", "Old-style figures", FeatureSample::Figures},
    {"zero", "Slashed zero", FeatureSample::Figures},
    {"frac", "Fractions", FeatureSample::Fractions},
    {"afrc", "Stacked fractions", FeatureSample::Fractions},
    {"sups", "Superscripts", FeatureSample::Figures},
    {"subs", "Subscripts", FeatureSample::Figures},
    {"sinf", "Scientific inferiors", FeatureSample::Figures},
    {"ordn", "Ordinals", FeatureSample::Text},
    {"smcp", "Small caps", FeatureSample::Text},
    {"c2sc", "Small caps from capitals", FeatureSample::Text},
    {"pcap", "Petite caps", FeatureSample::Text},
    {"c2pc", "Petite caps from capitals", FeatureSample::Text},
    {"unic", "Unicase", FeatureSample::Text},
    {"case", "Case-sensitive forms", FeatureSample::Text},
    {"cpsp", "Capital spacing", FeatureSample::Text},
    {"titl", "Titling alternates", FeatureSample::Text},
    {"salt", "Stylistic alternates", FeatureSample::Text},
    {"swsh", "Swash", FeatureSample::Text},
    {"cswh", "Contextual swash", FeatureSample::Text},
    {"dlig", "Discretionary ligatures", FeatureSample::Text},
    {"hlig", "Historical ligatures", FeatureSample::Text},
    {"hist", "Historical forms", FeatureSample::Text},
    {"nalt", "Alternate annotation forms", FeatureSample::Text},
    {"ornm", "Ornaments", FeatureSample::Text},
};
// The numbered tags count on from the table's 27 rows: set n stands at 27 + n, so ss01 is 28 and
// ss20 is 47.
constexpr int setsOrder = int(std::size(entries));

// The number after a two-letter prefix, or 0 when the tag is not of that kind or its number is
// outside 1 to `last`: with "ss" and 20, "ss07" gives 7, "ss00" and "ss21" give 0.
int numbered(const QString &tag, QLatin1StringView prefix, int last)
{
    // The length is checked first, as tag[2] and tag[3] need four characters; "ss1" and "ss1a"
    // both end here.
    if (tag.size() != 4 || !tag.startsWith(prefix) || !tag[2].isDigit() || !tag[3].isDigit())
        return 0;
    const int number = tag.mid(2).toInt();
    return number >= 1 && number <= last ? number : 0;
}

} // namespace

int stylisticSetNumber(const QString &tag) { return numbered(tag, QLatin1StringView("ss"), 20); }
int characterVariantNumber(const QString &tag) { return numbered(tag, QLatin1StringView("cv"), 99); }

// Looks in the table first, then tries the numbered kinds. Case counts: "SMCP" is not found.
std::optional<FeatureWords> switchableFeature(const QString &tag)
{
    // Built once, on the first call, and shared by later ones.
    static const QHash<QString, FeatureWords> named = [] {
        QHash<QString, FeatureWords> table;
        int order = 0;
        for (const Entry &entry : entries)
            table.insert(QString::fromLatin1(entry.tag), {QString::fromLatin1(entry.words), entry.sample, order++});
        return table;
    }();
    if (const auto found = named.constFind(tag); found != named.cend())
        return *found;
    // 0 stands for "not a set", so the test fails and the tag goes on to the character variants.
    if (const int set = stylisticSetNumber(tag))
        return FeatureWords{QStringLiteral("Stylistic set %1").arg(set), FeatureSample::Text, setsOrder + set};
    if (const int variant = characterVariantNumber(tag)) {
        // The 20 leaves room for the stylistic sets: cv01 stands at 27 + 20 + 1 = 48, right after
        // ss20. A higher last set number needs a higher offset here.
        return FeatureWords{QStringLiteral("Character variant %1").arg(variant), FeatureSample::Text,
                            setsOrder + 20 + variant};
    }
    return std::nullopt;
}

// A shorter list than the table above, in an order of its own. The labels are written out again
// here, so a changed wording has to be changed in both places.
const NamedChoices<QString> &featureFilterChoices()
{
    static const NamedChoices<QString> choices = {
        {QString(), QString(), QStringLiteral("Any feature")},
        {QStringLiteral("tnum"), QStringLiteral("tnum"), QStringLiteral("Tabular figures")},
        {QStringLiteral("zero"), QStringLiteral("zero"), QStringLiteral("Slashed zero")},
        {QStringLiteral("smcp"), QStringLiteral("smcp"), QStringLiteral("Small caps")},
        {QStringLiteral("case"), QStringLiteral("case"), QStringLiteral("Case-sensitive forms")},
        {QStringLiteral("frac"), QStringLiteral("frac"), QStringLiteral("Fractions")},
        {QStringLiteral("onum"), QStringLiteral("onum"), QStringLiteral("Old-style figures")},
        {QStringLiteral("ss"), QStringLiteral("ss"), QStringLiteral("Stylistic sets")},
    };
    return choices;
}

bool featureFilterMatches(const QString &filter, const QString &tag)
{
    // "ss" is no tag itself but stands for ss01 to ss20; other filters need the exact tag. The
    // empty "Any feature" filter equals no real tag, so keeping every family is left to the
    // caller.
    return filter == u"ss" ? stylisticSetNumber(tag) > 0 : tag == filter;
}
