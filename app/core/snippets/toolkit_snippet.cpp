// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit_snippet.h"

#include "catalogue/catalogue_style_rules.h"
#include "compose_snippet.h"
#include "css_snippet.h"
#include "qml_snippet.h"
#include "util/number_format.h"

namespace {

// Every toolkit but Flutter, whose line is composed on its own.
QString compose(Toolkit toolkit, const QList<StyledText> &texts)
{
    if (toolkit == Toolkit::Css)
        return cssSnippet(texts);
    if (toolkit == Toolkit::QtQuick)
        return qmlSnippet(texts);
    // Whatever is neither CSS nor Qt Quick ends here, Flutter included, so callers must deal with
    // Flutter before they call.
    return composeSnippet(texts);
}

// A Dart double literal: 75.0, 87.5.
QString dartDouble(double value)
{
    const QString text = formatTrimmed(value, 2);
    // A whole number comes without a point and gets ".0": a text of "400" becomes "400.0", while
    // "87.5" stays as it is.
    return text.contains(u'.') ? text : text + QStringLiteral(".0");
}

// Flutter's line for the tester's text: the style row's line for the nearest static weight; with
// axes away from their defaults, a comment that names the weight the package loads for it (the
// nearest the family offers) and gives dart:ui's FontVariation list (TextStyle's fontVariations)
// that draws the axes from the variable file an app bundles itself.
QString flutterVariable(const StyledText &text, const SnippetSettings &settings)
{
    // The line names the wanted static style, not the axis values: a weight axis at 650 rounds up
    // to 700, and 700 is what the line asks for.
    QString line =
        singleFamilySnippet(text.family.method, settings, text.letterSpacing, text.lineSpacing, styleKey(text.wanted));
    // text.variable must hold a value, as it is read without a check; both callers pass a text
    // built by variableText for a variable style.
    const QList<VariableStyle::Setting> moved = text.variable->moved();
    // With every axis at its default there is nothing to add, so the line goes out without the
    // comment.
    if (moved.isEmpty())
        return line;
    QStringList variations;
    // Each moved axis becomes one list entry with its exact value: a weight of 650 gives
    // FontVariation('wght', 650.0), though the line above names 700.
    for (const VariableStyle::Setting &setting : moved)
        variations.append(QStringLiteral("FontVariation('") + setting.axis.tag + QStringLiteral("', ")
                          + dartDouble(setting.value) + u')');
    // arg() applies to the literal alone, before the pieces are joined, so a percent sign in the
    // line or the variations is never taken for a placeholder. The weight is packageStyle()'s,
    // which can differ from the one the line names when the family lacks that weight.
    return line
        + QStringLiteral(
              "\n// google_fonts serves static styles only: this line draws weight %1 with every other axis at its\n"
              "// default. An app that bundles the variable file draws the axes with:\n"
              "// fontVariations: [")
              .arg(text.packageStyle().weight)
        + variations.join(QStringLiteral(", ")) + u']';
}

} // namespace

QString composeSingle(Toolkit toolkit, const SnippetFamily &family, const SnippetSettings &settings,
                      double letterSpacing, double lineSpacing, const QString &variant)
{
    // Flutter's line needs only the family's method name, so no StyledText is built for it.
    if (toolkit == Toolkit::Flutter)
        return singleFamilySnippet(family.method, settings, letterSpacing, lineSpacing, variant);
    return compose(toolkit, {singleText(family, settings, letterSpacing, lineSpacing, variant)});
}

QString composePairing(Toolkit toolkit, const SnippetFamily &family, const SnippetFamily &partner, bool swapped,
                       const SnippetSettings &settings)
{
    if (toolkit == Toolkit::Flutter)
        return pairingSnippet(family.method, partner.method, swapped, settings);
    return compose(toolkit, pairingTexts(family, partner, swapped, settings));
}

QString composeVariable(Toolkit toolkit, const SnippetFamily &family, const SnippetSettings &settings,
                        const VariableStyle &variable)
{
    // Built before the toolkit is looked at, because Flutter's line needs it too: it carries the
    // nearest static style and the axes away from their defaults.
    const StyledText text = variableText(family, settings, variable);
    if (toolkit == Toolkit::Flutter)
        return flutterVariable(text, settings);
    return compose(toolkit, {text});
}

ListedFamily ListedFamily::from(const FontInfo &info, const QStringList &features)
{
    // `variable` is left at its default, nullopt, so the family is listed in a static style.
    return {SnippetFamily::from(info), bestVariant(info), features};
}

QString composeList(Toolkit toolkit, const QList<ListedFamily> &families, const SnippetSettings &settings)
{
    QStringList lines;
    QList<StyledText> texts;
    for (const ListedFamily &listed : families) {
        // A copy for each family, so that one family's features replace those of `settings` and do
        // not carry over to the next.
        SnippetSettings own = settings;
        own.features = listed.features;
        // The axis values win when both are given: `variant` is then not read.
        const StyledText text = listed.variable
            ? variableText(listed.family, own, *listed.variable)
            : singleText(listed.family, own, settings.letterSpacing, settings.lineSpacing, listed.variant);
        // Each family goes into just one of the two lists: finished lines for Flutter, styled
        // texts for the toolkits that write all families in one piece.
        if (toolkit == Toolkit::Flutter) {
            // A variable family's entry can span several lines and then ends in a Dart comment.
            lines.append(QStringLiteral("final ") + listed.family.method + QStringLiteral("Style = ")
                         + (listed.variable ? flutterVariable(text, own)
                                            : singleFamilySnippet(listed.family.method, own, settings.letterSpacing,
                                                                  settings.lineSpacing, listed.variant)));
        } else {
            texts.append(text);
        }
    }
    // The line feed between entries ends such a comment, so the next `final` stands on a line of
    // its own. An empty list of families gives an empty text.
    if (toolkit == Toolkit::Flutter)
        return lines.join(u'\n');
    if (toolkit == Toolkit::Css)
        return cssListSnippet(texts);
    if (toolkit == Toolkit::QtQuick)
        return qmlListSnippet(texts);
    return composeListSnippet(texts);
}
