// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "styled_text.h"

#include "catalogue/font_info.h"
#include "state/font_properties.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Describes each text to be written as code: its family with the styles on offer, the style
// wanted, its size, spacings and features. Builder functions make these descriptions from the
// settings for a single family, a pairing or a variable font. The wanted style is then resolved
// against the offered ones on request, by one rule for drawing and another for what the
// google_fonts package loads, and a note results where the outcome differs from the wish. A family
// with no known styles is taken to have the wanted one.
SnippetFamily SnippetFamily::from(const FontInfo &info)
{
    SnippetFamily family{info.method, info.name, info.category, {}};
    // A missing variants list counts as empty, and keys that do not parse are dropped, so the
    // offered list can end up empty.
    for (const QString &key : info.variants.value_or(QStringList())) {
        if (const auto style = parseStyleKey(key))
            family.offered.append(*style);
    }
    return family;
}

FontStyle StyledText::drawn() const
{
    // A variable text is drawn at its own values, not from the static styles.
    if (variable || family.offered.isEmpty())
        return wanted;
    return nearestStyle(family.offered, wanted);
}

bool StyledText::hasLineHeight() const { return lineSpacing != FontProperties::unsetLineSpacing; }

QString StyledText::substitutionNote() const
{
    const FontStyle style = drawn();
    // A variable text is drawn in its wanted style, so it never gets this note.
    if (style == wanted)
        return {};
    return family.name + QStringLiteral(" has no ") + styleWords(wanted) + QStringLiteral(": the nearest style, ")
        + styleWords(style) + QStringLiteral(", is used");
}

FontStyle StyledText::packageStyle() const
{
    // Unlike drawn(), this does not look at the variable style: the package serves static styles,
    // so a variable text is matched by its static weight and slant.
    return family.offered.isEmpty() ? wanted : googleFontsPackageStyle(family.offered, wanted);
}

QString StyledText::packageSubstitutionNote() const
{
    const FontStyle style = packageStyle();
    if (style == wanted)
        return {};
    return family.name + QStringLiteral(" has no ") + styleWords(wanted)
        + QStringLiteral(": the google_fonts package loads ") + styleWords(style);
}

const VariableStyle::Setting *VariableStyle::setting(const QString &tag) const
{
    const auto it = std::find_if(settings.begin(), settings.end(), [&](const Setting &s) { return s.axis.tag == tag; });
    // The pointer leads into this style's own list, so it is valid only while the style lives and
    // the list is unchanged.
    return it == settings.end() ? nullptr : &*it;
}

double VariableStyle::value(const QString &tag, double absent) const
{
    const Setting *found = setting(tag);
    return found ? found->value : absent;
}

QList<VariableStyle::Setting> VariableStyle::moved() const
{
    QList<Setting> away;
    // The order of the settings is kept, and an empty result means that no axis has left its
    // default.
    std::copy_if(settings.begin(), settings.end(), std::back_inserter(away),
                 [](const Setting &s) { return !s.isDefault(); });
    return away;
}

int VariableStyle::staticWeight() const
{
    const double weight = value(QStringLiteral("wght"), 400);
    // Rounds to the nearest hundred, halves upwards, then clamps: 640 gives 600, 650 gives 700 and
    // 1000 gives 900. A font with no wght axis counts as 400.
    return std::clamp(int(std::floor(weight / 100 + 0.5)) * 100, 100, 900);
}

QStringList apiAxisOrder(QStringList tags)
{
    // Tags starting with a lower-case letter come before the rest, and each group is sorted by
    // character: wght, GRAD, opsz becomes opsz, wght, GRAD. Reading the first character requires
    // that no tag is empty.
    std::sort(tags.begin(), tags.end(), [](const QString &a, const QString &b) {
        const bool aLower = a.front().isLower();
        const bool bLower = b.front().isLower();
        return aLower != bLower ? aLower : a < b;
    });
    return tags;
}

StyledText variableText(const SnippetFamily &family, const SnippetSettings &settings, const VariableStyle &variable)
{
    // The wanted style is the nearest static one, for code that cannot set axes, while the
    // variable style travels along with the exact values.
    return {family,
            settings.fontSize,
            {variable.staticWeight(), variable.italic},
            settings.letterSpacing,
            settings.lineSpacing,
            settings.features,
            variable};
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
            letterSpacing, lineSpacing,       settings.features,
            std::nullopt};
}

QList<StyledText> pairingTexts(const SnippetFamily &family, const SnippetFamily &partner, bool swapped,
                               const SnippetSettings &s)
{
    // The finished product is rounded, not the base size: 20.4 at ratio 1.618 is 33.0072 and gives
    // 33, where rounding 20.4 to 20 first would give 32.
    const auto drawnSize = [&](double size) { return s.wholeSizes ? std::round(size) : size; };
    // Swapping exchanges the families but not the settings: the title keeps the second set of
    // weight, slant and spacings. The features follow the screen's family into whichever text it
    // sets.
    const StyledText title{swapped ? family : partner,
                           drawnSize(s.fontSize * s.ratio),
                           {s.fontWeight2, s.italic2},
                           s.letterSpacing2,
                           s.lineSpacing2,
                           swapped ? s.features : QStringList(),
                           std::nullopt};
    const StyledText body{swapped ? partner : family,
                          drawnSize(s.fontSize),
                          {s.fontWeight, s.italic},
                          s.letterSpacing,
                          s.lineSpacing,
                          swapped ? QStringList() : s.features,
                          std::nullopt};
    // Title first is part of the contract, as the QML code assigns its ids titleText and bodyText
    // by position.
    return {title, body};
}

QStringList namesAfterFamilies(const QList<StyledText> &texts, const QString &suffix)
{
    QStringList names;
    // The names keep the order of the texts, because the QML document pairs the two lists by
    // index.
    for (const StyledText &text : texts)
        names.append(text.family.method + suffix);
    return names;
}
