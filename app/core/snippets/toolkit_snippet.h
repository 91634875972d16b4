// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "styled_text.h"
#include "toolkit.h"

// The text a copy button puts on the clipboard, in the chosen toolkit's code. Flutter's is the
// line of snippet_composer.h, unchanged; the others name the family's files or styles and so the
// styles the family has (see StyledText::drawn). No text ends in a line feed.

// For a family (`variant` empty) or one of its styles.
QString composeSingle(Toolkit toolkit, const SnippetFamily &family, const SnippetSettings &settings,
                      double letterSpacing, double lineSpacing, const QString &variant);

// For a pairing of `family` (the screen's) and `partner`; unswapped, the partner is the title.
QString composePairing(Toolkit toolkit, const SnippetFamily &family, const SnippetFamily &partner, bool swapped,
                       const SnippetSettings &settings);

// For the type tester: the family at the axis values of `variable`, with the body's size and
// spacings. Flutter's google_fonts serves static styles only: its line names the nearest static
// style, and a comment gives the axes for an app that bundles the variable file.
QString composeVariable(Toolkit toolkit, const SnippetFamily &family, const SnippetSettings &settings,
                        const VariableStyle &variable);

// One family of a list, in one style (a style key) with the OpenType features chosen for it; or,
// with `variable`, at the axis values of its type tester (as composeVariable writes it).
struct ListedFamily {
    SnippetFamily family;
    QString variant;
    QStringList features;
    std::optional<VariableStyle> variable = std::nullopt;

    // A family of the catalogue in its best style (bestVariant).
    static ListedFamily from(const FontInfo &info, const QStringList &features = {});
};

// For a list of families: each in its own style at the body's size and spacings of `settings`,
// in one piece of code. Flutter's is a `final` line for each family ("final latoStyle = " and the
// family's line); the other toolkits' load every family's files or styles at once and style one
// text each (a class, a Text, a TextStyle named after the family).
QString composeList(Toolkit toolkit, const QList<ListedFamily> &families, const SnippetSettings &settings);
