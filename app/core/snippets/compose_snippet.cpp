// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "compose_snippet.h"

#include "feature_code.h"
#include "util/number_format.h"

#include <QStringList>

#include <algorithm>

namespace {

// The provider exactly as Android's downloadable-fonts guide for Compose sets it up
// (developer.android.com, GoogleFont.Provider(providerAuthority, providerPackage, certificates));
// the certificates array is the font_certs.xml resource of that guide.
const QString provider =
    QStringLiteral("// Needs the dependency androidx.compose.ui:ui-text-google-fonts, and the certificates of\n"
                   "// Android's downloadable fonts as res/values/font_certs.xml (R is your app's).\n"
                   "val provider = GoogleFont.Provider(\n"
                   "    providerAuthority = \"com.google.android.gms.fonts\",\n"
                   "    providerPackage = \"com.google.android.gms\",\n"
                   "    certificates = R.array.com_google_android_gms_fonts_certs\n"
                   ")\n");

// A Kotlin string literal: backslash, quote and dollar escaped.
QString kotlinString(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'$', QStringLiteral("\\$"));
    return u'"' + escaped + u'"';
}

// The weight a text is drawn in: a variable text's weight axis, else its style's.
double textWeight(const StyledText &text)
{
    return text.variable ? text.variable->value(QStringLiteral("wght"), 400) : text.drawn().weight;
}

// Compose's FontWeight has a constant for each hundred, W100 ... W900, and takes any weight from 1
// to 1000 (FontWeight(weight: Int)).
QString weight(double value)
{
    const int whole = int(value);
    return whole % 100 == 0 ? QStringLiteral("FontWeight.W") + QString::number(whole)
                            : QStringLiteral("FontWeight(") + QString::number(whole) + u')';
}

// A Kotlin Float literal: 75f, 87.5f, -10f.
QString kotlinFloat(double value) { return formatTrimmed(value, 2) + u'f'; }

// The settings of a variable text's axes beyond its weight and style, which FontVariation.Settings
// takes first (developer.android.com, FontVariation): width and slant by their functions, every
// other axis by its tag. Empty when no other axis is away from its default.
QStringList variationSettings(const StyledText &text)
{
    QStringList settings;
    if (!text.variable)
        return settings;
    for (const VariableStyle::Setting &setting : text.variable->moved()) {
        const QString &tag = setting.axis.tag;
        if (tag == u"wdth")
            settings.append(QStringLiteral("FontVariation.width(") + kotlinFloat(setting.value) + u')');
        else if (tag == u"slnt")
            settings.append(QStringLiteral("FontVariation.slant(") + kotlinFloat(setting.value) + u')');
        else if (tag != u"wght")
            settings.append(QStringLiteral("FontVariation.Setting(\"") + tag + QStringLiteral("\", ")
                            + kotlinFloat(setting.value) + u')');
    }
    return settings;
}

// A TextUnit in sp (androidx.compose.ui.unit: Int.sp and Double.sp; a negative value is the unary
// minus of a TextUnit). sp are Android's scalable pixels, as Flutter's logical pixels follow the
// user's text scale.
QString sp(double value, int decimals) { return formatTrimmed(value, decimals) + QStringLiteral(".sp"); }

// The imports a paste into an empty Kotlin file needs, and no more: Font is the google-fonts
// one (androidx.compose.ui.text.googlefonts.Font), not the resource font of the same name.
QString imports(const QList<StyledText> &texts)
{
    const auto any = [&](auto test) { return std::any_of(texts.begin(), texts.end(), test); };
    QStringList lines = {QStringLiteral("androidx.compose.ui.text.TextStyle"),
                         QStringLiteral("androidx.compose.ui.text.font.FontFamily")};
    if (any([](const StyledText &t) { return t.drawn().italic || !variationSettings(t).isEmpty(); }))
        lines.append(QStringLiteral("androidx.compose.ui.text.font.FontStyle"));
    if (any([](const StyledText &t) { return !variationSettings(t).isEmpty(); }))
        lines.append(QStringLiteral("androidx.compose.ui.text.font.FontVariation"));
    if (any([](const StyledText &t) { return textWeight(t) != 400 || !variationSettings(t).isEmpty(); }))
        lines.append(QStringLiteral("androidx.compose.ui.text.font.FontWeight"));
    lines.append(QStringLiteral("androidx.compose.ui.text.googlefonts.Font"));
    lines.append(QStringLiteral("androidx.compose.ui.text.googlefonts.GoogleFont"));
    if (any([](const StyledText &t) { return t.hasLineHeight(); }))
        lines.append(QStringLiteral("androidx.compose.ui.text.style.LineHeightStyle"));
    lines.append(QStringLiteral("androidx.compose.ui.unit.sp"));
    return QStringLiteral("import ") + lines.join(QStringLiteral("\nimport ")) + u'\n';
}

QString textStyle(const QString &name, const StyledText &text)
{
    const FontStyle style = text.drawn();
    QString kotlin;
    if (const QString note = text.substitutionNote(); !note.isEmpty())
        kotlin += QStringLiteral("// ") + note + QStringLiteral(".\n");
    // Font(googleFont, fontProvider, weight = W400, style = Normal) of
    // androidx.compose.ui.text.googlefonts loads one style of a Google Fonts family.
    // Since ui-text-google-fonts 1.12.0 it also takes variationSettings, and then loads the
    // family's variable font when the service has one (applied from Android's API level 26).
    const double drawnWeight = textWeight(text);
    const QString italic = style.italic ? QStringLiteral("FontStyle.Italic") : QStringLiteral("FontStyle.Normal");
    const QStringList variations = variationSettings(text);
    // The provider serves static styles at whole hundreds of weight; anything else is the variable
    // font's.
    if (!variations.isEmpty() || int(drawnWeight) % 100 != 0)
        kotlin += QStringLiteral(
            "// The axes need androidx.compose.ui:ui-text-google-fonts 1.12.0 or later, which loads the\n"
            "// variable font for them; Android applies them from API level 26.\n");
    QString font = QStringLiteral("Font(googleFont = GoogleFont(") + kotlinString(text.family.name)
        + QStringLiteral("), fontProvider = provider");
    if (drawnWeight != 400)
        font += QStringLiteral(", weight = ") + weight(drawnWeight);
    if (style.italic)
        font += QStringLiteral(", style = FontStyle.Italic");
    if (!variations.isEmpty()) {
        const QStringList arguments = QStringList{weight(drawnWeight), italic} + variations;
        font += QStringLiteral(",\n        variationSettings = FontVariation.Settings(\n            ")
            + arguments.join(QStringLiteral(",\n            ")) + QStringLiteral("\n        )");
    }
    font += u')';
    // TextStyle(fontFamily, fontWeight, fontStyle, fontSize, letterSpacing, lineHeight); the
    // weight and style pick the family's one font without synthesising another.
    kotlin += QStringLiteral("val ") + name + QStringLiteral(" = TextStyle(\n");
    kotlin += QStringLiteral("    fontFamily = FontFamily(") + font + QStringLiteral("),\n");
    if (drawnWeight != 400)
        kotlin += QStringLiteral("    fontWeight = ") + weight(drawnWeight) + QStringLiteral(",\n");
    if (style.italic)
        kotlin += QStringLiteral("    fontStyle = FontStyle.Italic,\n");
    kotlin += QStringLiteral("    fontSize = ") + sp(text.size, 1);
    if (text.hasLetterSpacing())
        kotlin += QStringLiteral(",\n    letterSpacing = ") + sp(text.letterSpacing, 1);
    // lineHeight in sp: the line's height, line spacing × size. LineHeightStyle places the line in
    // it: Alignment.Proportional splits the extra space in proportion to the font's ascent and
    // descent, and Trim.None keeps it above the first line and below the last, as Flutter's
    // height does (developer.android.com, LineHeightStyle.Alignment and LineHeightStyle.Trim).
    if (text.hasLineHeight()) {
        kotlin += QStringLiteral(",\n    lineHeight = ") + sp(text.lineHeight(), 1);
        kotlin += QStringLiteral(",\n    lineHeightStyle = LineHeightStyle(\n"
                                 "        alignment = LineHeightStyle.Alignment.Proportional,\n"
                                 "        trim = LineHeightStyle.Trim.None\n"
                                 "    )");
    }
    // TextStyle(fontFeatureSettings = ...): the features in CSS font-feature-settings' form.
    if (!text.features.isEmpty())
        kotlin += QStringLiteral(",\n    fontFeatureSettings = ") + kotlinString(composeFeatureSettings(text.features));
    return kotlin + QStringLiteral("\n)\n");
}

// The imports and the provider, then a TextStyle for each text under its name.
QString kotlinFile(const QList<StyledText> &texts, const QStringList &names)
{
    QStringList styles;
    for (qsizetype i = 0; i < texts.size(); ++i)
        styles.append(textStyle(names[i], texts[i]));
    return imports(texts) + u'\n' + provider + u'\n' + styles.join(u'\n').chopped(1);
}

} // namespace

QString composeSnippet(const QList<StyledText> &texts)
{
    if (texts.size() == 1)
        return kotlinFile(texts, {QStringLiteral("textStyle")});
    return kotlinFile(texts, {QStringLiteral("titleStyle"), QStringLiteral("textStyle")});
}

QString composeListSnippet(const QList<StyledText> &texts)
{
    return kotlinFile(texts, namesAfterFamilies(texts, QStringLiteral("Style")));
}
