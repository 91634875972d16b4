// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "css_snippet.h"

#include "feature_code.h"
#include "util/number_format.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The generic family a browser falls back on while the font loads or when it fails (MDN,
// "font-family": serif, sans-serif, monospace, cursive). A handwriting family falls back on
// cursive; a display family on sans-serif, since "fantasy" gives an unforeseeable decorative
// face where a plain one keeps the text readable.
QString genericFamily(const QString &category)
{
    if (category == u"Serif")
        return QStringLiteral("serif");
    if (category == u"Monospace")
        return QStringLiteral("monospace");
    if (category == u"Handwriting")
        return QStringLiteral("cursive");
    return QStringLiteral("sans-serif");
}

// A family name as a CSS string (CSS Syntax: a backslash escapes the quote and itself).
QString quoted(const QString &name)
{
    QString text = name;
    text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + text + u'\'';
}

// One family= value of the css2 API (developers.google.com/fonts/docs/css2): the name with "+"
// for spaces; without axes for the plain style alone; otherwise the axes used, "ital" before
// "wght" (axes are listed alphabetically), "@" and the styles' tuples separated by ";", sorted
// numerically, ital 0 for upright and 1 for italic.
QString familyParameter(const QString &name, QList<FontStyle> styles)
{
    QString parameter = QString::fromLatin1(QUrl::toPercentEncoding(name, " ")).replace(u' ', u'+');
    const bool italics = std::any_of(styles.begin(), styles.end(), [](FontStyle s) { return s.italic; });
    const bool weights = std::any_of(styles.begin(), styles.end(), [](FontStyle s) { return s.weight != 400; });
    if (!italics && !weights)
        return parameter;
    std::sort(styles.begin(), styles.end(),
              [](FontStyle a, FontStyle b) { return std::pair(a.italic, a.weight) < std::pair(b.italic, b.weight); });
    QStringList tuples;
    for (FontStyle style : styles) {
        QStringList values;
        if (italics)
            values.append(style.italic ? QStringLiteral("1") : QStringLiteral("0"));
        if (weights)
            values.append(QString::number(style.weight));
        tuples.append(values.join(u','));
    }
    QStringList axes;
    if (italics)
        axes.append(QStringLiteral("ital"));
    if (weights)
        axes.append(QStringLiteral("wght"));
    return parameter + u':' + axes.join(u',') + u'@' + tuples.join(u';');
}

// A variable text's family= value: the axes it sets, as ranges over the family's whole span (the
// API's "min..max"), so that the style sheet's properties pick the values within them; the weight
// axis always (font-weight is always written), "ital" with 1 for the italic files. Axes left out
// are served at their defaults. Axes are listed in the API's order, lower-case tags first
// (developers.google.com/fonts/docs/css2: axis ranges, and "sort the axes alphabetically").
QString variableFamilyParameter(const QString &name, const VariableStyle &variable)
{
    QHash<QString, QString> values;
    if (variable.italic)
        values.insert(QStringLiteral("ital"), QStringLiteral("1"));
    for (const VariableStyle::Setting &setting : variable.settings) {
        if (setting.axis.tag == u"wght" || !setting.isDefault())
            values.insert(setting.axis.tag,
                          formatTrimmed(setting.axis.min, 2) + QStringLiteral("..")
                              + formatTrimmed(setting.axis.max, 2));
    }
    const QString parameter = QString::fromLatin1(QUrl::toPercentEncoding(name, " ")).replace(u' ', u'+');
    if (values.isEmpty())
        return parameter;
    const QStringList tags = apiAxisOrder(values.keys());
    QStringList tuple;
    for (const QString &tag : tags)
        tuple.append(values.value(tag));
    return parameter + u':' + tags.join(u',') + u'@' + tuple.join(u',');
}

// One stylesheet for every family, each family once with every style it is drawn in; display=swap
// shows the fallback until the font has arrived (the API's display parameter sets the
// stylesheet's font-display).
QString importRule(const QList<StyledText> &texts)
{
    // A variable text's family is asked for with its axes (a list has each family once).
    struct Family {
        QString name;
        QList<FontStyle> styles;
        const VariableStyle *variable = nullptr;
    };
    QList<Family> families;
    for (const StyledText &text : texts) {
        auto it =
            std::find_if(families.begin(), families.end(), [&](const Family &f) { return f.name == text.family.name; });
        if (it == families.end()) {
            families.append({text.family.name, {}, text.variable ? &*text.variable : nullptr});
            it = std::prev(families.end());
        }
        if (!it->styles.contains(text.drawn()))
            it->styles.append(text.drawn());
    }
    QStringList parameters;
    for (const Family &family : families) {
        parameters.append(QStringLiteral("family=")
                          + (family.variable ? variableFamilyParameter(family.name, *family.variable)
                                             : familyParameter(family.name, family.styles)));
    }
    return QStringLiteral("@import url('https://fonts.googleapis.com/css2?") + parameters.join(u'&')
        + QStringLiteral("&display=swap');\n");
}

// The properties of a variable text: each axis it sets through the property CSS has for it, the
// rest in font-variation-settings (MDN): font-weight takes the weight axis's value (1 to 1000),
// font-stretch a percentage that is the width axis's value, and font-style "oblique <angle>" the
// slant, an angle clockwise where the slant axis counts counter-clockwise (so slnt -10 is oblique
// 10deg). Optical size has font-optical-sizing, whose initial "auto" sets it to the font size:
// "none" keeps the font's default, as the tester draws it, and another size is set in
// font-variation-settings, which overrides it, as it does every property above.
QString variableProperties(const VariableStyle &variable)
{
    QString css = QStringLiteral("  font-weight: ") + formatTrimmed(variable.value(QStringLiteral("wght"), 400), 2)
        + QStringLiteral(";\n");
    QStringList settings;
    const double slant = variable.value(QStringLiteral("slnt"), 0);
    QString style = variable.italic ? QStringLiteral("italic") : QStringLiteral("normal");
    for (const VariableStyle::Setting &setting : variable.moved()) {
        const QString &tag = setting.axis.tag;
        if (tag == u"wdth")
            css += QStringLiteral("  font-stretch: ") + formatTrimmed(setting.value, 2) + QStringLiteral("%;\n");
        else if (tag == u"slnt" && !variable.italic)
            style = QStringLiteral("oblique ") + formatTrimmed(-slant, 2) + QStringLiteral("deg");
        else if (tag != u"wght")
            settings.append(u'\'' + tag + QStringLiteral("' ") + formatTrimmed(setting.value, 2));
    }
    css += QStringLiteral("  font-style: ") + style + QStringLiteral(";\n");
    if (const VariableStyle::Setting *opsz = variable.setting(QStringLiteral("opsz")); opsz && opsz->isDefault())
        css += QStringLiteral("  font-optical-sizing: none;\n");
    if (!settings.isEmpty())
        css +=
            QStringLiteral("  font-variation-settings: ") + settings.join(QStringLiteral(", ")) + QStringLiteral(";\n");
    return css;
}

QString rule(const QString &selector, const StyledText &text)
{
    const FontStyle style = text.drawn();
    QString css;
    if (const QString note = text.substitutionNote(); !note.isEmpty())
        css += QStringLiteral("/* ") + note + QStringLiteral(". */\n");
    css += selector + QStringLiteral(" {\n");
    css += QStringLiteral("  font-family: ") + quoted(text.family.name) + QStringLiteral(", ")
        + genericFamily(text.family.category) + QStringLiteral(";\n");
    // MDN: font-size takes a <length>; px are the logical pixels the other toolkits use.
    css += QStringLiteral("  font-size: ") + formatTrimmed(text.size, 1) + QStringLiteral("px;\n");
    // MDN: font-weight takes a <number> from 1 to 1000; font-style normal or italic. Both are
    // inherited, so both are written.
    if (text.variable) {
        css += variableProperties(*text.variable);
    } else {
        css += QStringLiteral("  font-weight: ") + QString::number(style.weight) + QStringLiteral(";\n");
        css += QStringLiteral("  font-style: ") + (style.italic ? QStringLiteral("italic") : QStringLiteral("normal"))
            + QStringLiteral(";\n");
    }
    // MDN: letter-spacing takes a <length> added to the default space between characters.
    if (text.hasLetterSpacing())
        css += QStringLiteral("  letter-spacing: ") + formatTrimmed(text.letterSpacing, 1) + QStringLiteral("px;\n");
    // MDN: a unitless line-height is multiplied by the element's own font size, as the line
    // spacing is.
    if (text.hasLineHeight())
        css += QStringLiteral("  line-height: ") + formatTrimmed(text.lineSpacing, 3) + QStringLiteral(";\n");
    // MDN: font-variant-numeric, font-variant-caps, ... name the features they switch on;
    // font-feature-settings switches on the others.
    css += cssFeatureDeclarations(text.features);
    return css + QStringLiteral("}\n");
}

// The stylesheet, then one rule for each text under its selector.
QString stylesheet(const QList<StyledText> &texts, const QStringList &selectors)
{
    QStringList rules;
    for (qsizetype i = 0; i < texts.size(); ++i)
        rules.append(rule(selectors[i], texts[i]));
    return importRule(texts) + u'\n' + rules.join(u'\n').chopped(1);
}

// A class named after a family, as CSS names are usually written: its words (runs of ASCII letters
// and digits) in lower case joined by hyphens (".open-sans"). A class may not begin with a digit,
// so a name that does would be prefixed ("family-"); the catalogue has none.
QString familyClass(const QString &name)
{
    QStringList words;
    QString word;
    for (QChar c : name.toLower() + u' ') {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    const QString joined = words.join(u'-');
    return joined.isEmpty() || joined.front().isDigit() ? QStringLiteral(".family-") + joined : u'.' + joined;
}

} // namespace

QString cssSnippet(const QList<StyledText> &texts)
{
    if (texts.size() == 1)
        return stylesheet(texts, {QStringLiteral(".text")});
    return stylesheet(texts, {QStringLiteral(".title"), QStringLiteral(".text")});
}

QString cssListSnippet(const QList<StyledText> &texts)
{
    QStringList classes;
    for (const StyledText &text : texts)
        classes.append(familyClass(text.family.name));
    return stylesheet(texts, classes);
}
