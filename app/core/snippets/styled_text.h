// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"
#include "fonts/font_style.h"
#include "snippet_composer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A family as code names it: its method for Flutter's package, its name, its category (for a
// generic fallback) and the styles it offers.
struct SnippetFamily {
    QString method;
    QString name;
    QString category;
    QList<FontStyle> offered; // empty: unknown, the wanted style is taken as offered

    static SnippetFamily from(const FontInfo &info);
};

// A variable family's text drawn from its variable files at chosen axis values, as the type
// tester draws it.
struct VariableStyle {
    struct Setting {
        FontAxis axis;
        double value = 0;
        bool isDefault() const { return value == axis.defaultValue; }
    };
    QList<Setting> settings; // one for each of the family's axes, in the catalogue's order
    bool italic = false;     // drawn from the italic files
    // The variable files "Download family…" writes that the text draws from, the one with most of
    // its characters first ("RobotoFlex[GRAD,...,wght]-latin.ttf").
    QStringList files;

    // The setting of an axis; nullptr when the family lacks it.
    const Setting *setting(const QString &tag) const;
    // The value of an axis, or `absent` when the family lacks it.
    double value(const QString &tag, double absent) const;
    // The axes away from their default.
    QList<Setting> moved() const;
    // The nearest weight the static styles have: the weight axis's value to the nearest hundred
    // (halves up), within 100 to 900; 400 without one.
    int staticWeight() const;
};

// One text a snippet styles: a family in a style at a size, with its spacings.
struct StyledText {
    SnippetFamily family;
    double size = 20.0;
    FontStyle wanted;
    double letterSpacing = 0.0; // 0: not set
    double lineSpacing = 0.5;   // 0.5: not set (as FontProperties has it)
    QStringList features;       // the OpenType features switched on (their tags)
    // For the type tester's text: its axes (`wanted` is then the nearest static style).
    std::optional<VariableStyle> variable;

    // The style the previews draw: the offered one nearest the wanted one (CSS font matching), or
    // the wanted one for a variable text. Code that loads a file or asks a server for styles must
    // name one the family has.
    FontStyle drawn() const;
    bool hasLetterSpacing() const { return letterSpacing != 0.0; }
    bool hasLineHeight() const;
    // The line height in pixels, as the Flutter line writes it: line spacing × size.
    double lineHeight() const { return lineSpacing * size; }
    // "Lato has no 600 italic: the nearest style, 700 italic, is used", or empty when the family
    // has the wanted style.
    QString substitutionNote() const;
    // The style the google_fonts package loads for Flutter's line, which names the wanted one.
    FontStyle packageStyle() const;
    // For Flutter's line: "Lato has no 800: the google_fonts package loads 700", or empty when the
    // family has the wanted style.
    QString packageSubstitutionNote() const;
};

// The one text of a family's or a style's snippet, with the features of `settings`.
StyledText singleText(const SnippetFamily &family, const SnippetSettings &settings, double letterSpacing,
                      double lineSpacing, const QString &variant);

// The type tester's text: the family at the axis values of `variable`, at the body's size and
// spacings.
StyledText variableText(const SnippetFamily &family, const SnippetSettings &settings, const VariableStyle &variable);

// The tags of axes in the order the Google Fonts CSS API lists them (lower-case tags first, each
// group alphabetically: "opsz,wdth,wght,GRAD").
QStringList apiAxisOrder(QStringList tags);

// A pairing's two texts, title first. Unswapped, `partner` is the title and `family` the body;
// the features of `settings` are `family`'s.
QList<StyledText> pairingTexts(const SnippetFamily &family, const SnippetFamily &partner, bool swapped,
                               const SnippetSettings &settings);

// "700 italic", "400".
QString styleWords(FontStyle style);

// A name in code for each text of a list of families: its family's method followed by `suffix`
// ("openSansStyle").
QStringList namesAfterFamilies(const QList<StyledText> &texts, const QString &suffix);
