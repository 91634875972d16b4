// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "feature_vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// One feature of a font file that a user can switch.
struct FontFeature {
    QString tag;   // "tnum", "ss01"
    QString words; // "Tabular figures"; a numbered set with the font's own name of it,
                   // "Stylistic set 1: single-storey a"
    FeatureSample sample = FeatureSample::Text;
    int order = 0;

    // "Tabular figures (tnum)"
    QString label() const;

    friend bool operator==(const FontFeature &, const FontFeature &) = default;
};
Q_DECLARE_METATYPE(FontFeature)

// The switchable features of a font file (see feature_vocabulary.h), read with HarfBuzz from the
// feature lists of its GSUB and GPOS tables for every script and language, each once, in the
// vocabulary's order. A stylistic set or character variant takes the name the file gives it (its
// feature parameters' name in the name table, shown without invisible characters). Empty for a
// file without any; nothing for data that is no font. Any data gives an answer.
std::optional<QList<FontFeature>> readFontFeatures(const QByteArray &font);

// The features in a few words, for a family's sheet: "Tabular figures, Small caps, 4 stylistic
// sets" (the numbered sets and variants counted rather than named); empty for none.
QString featureSummary(const QList<FontFeature> &features);
