// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// OpenType features switched on (their tags, in the order the screen lists them) as each
// toolkit's code switches them on.

// Flutter: the value of TextStyle's fontFeatures, a list of dart:ui FontFeatures, which the
// google_fonts methods take as their fontFeatures argument: "[FontFeature.tabularFigures()]".
QString flutterFontFeatures(const QStringList &tags);

// CSS: the declarations of a rule, each on its own line indented by two spaces: the font-variant-*
// properties for the features one names, font-feature-settings for the rest. Empty for none.
QString cssFeatureDeclarations(const QStringList &tags);

// Jetpack Compose: the value of TextStyle's fontFeatureSettings, "tnum, ss01".
QString composeFeatureSettings(const QStringList &tags);

// Qt Quick: the value of font.features, "{ "tnum": 1, "ss01": 1 }".
QString qmlFontFeatures(const QStringList &tags);
