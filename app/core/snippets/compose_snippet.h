// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "styled_text.h"

// Jetpack Compose: the Google Fonts provider of downloadable fonts, then a TextStyle for each
// text: "textStyle" for a family or a style, "titleStyle" and "textStyle" for a pairing.
QString composeSnippet(const QList<StyledText> &texts);
// Jetpack Compose for a list of families, one text each: the provider, then a TextStyle with the
// FontFamily of each family, named after its method ("openSansStyle").
QString composeListSnippet(const QList<StyledText> &texts);
