// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "util/named_choices.h"

#include <QList>
#include <QString>

#include <optional>

// The OpenType features a user can switch, in plain words. Only these are offered: those a shaper
// applies by itself (kern, liga, calt, ccmp, locl, mark, the positional forms of the complex
// scripts, ...) and those that serve other features (numr and dnom serve frac) are not.

// What a feature's sample shows: figures, fractions, or the user's own text.
enum class FeatureSample { Figures, Fractions, Text };

struct FeatureWords {
    QString words; // "Tabular figures", "Stylistic set 1"
    FeatureSample sample = FeatureSample::Text;
    int order = 0; // where it stands in a list of features
};

// The words of a switchable feature tag ("tnum", "ss01", "cv12"); nothing for any other tag.
std::optional<FeatureWords> switchableFeature(const QString &tag);

// The number of a stylistic set (ss01 to ss20) or character variant (cv01 to cv99) tag; 0 for
// any other tag.
int stylisticSetNumber(const QString &tag);
int characterVariantNumber(const QString &tag);

// The features the drawer's "Has feature" filter offers, each by the name it is stored under
// ("tnum", ..., "ss" for any stylistic set) and its label ("Tabular figures"); first the empty
// name, "Any feature", which keeps every family.
const NamedChoices<QString> &featureFilterChoices();
// Whether a font with this feature tag has what the filter of that name asks for.
bool featureFilterMatches(const QString &filter, const QString &tag);
