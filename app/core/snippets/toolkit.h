// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/text_placement.h"
#include "util/named_choices.h"

// The toolkits the copy buttons write code for. Flutter's google_fonts call is the default, and
// what any unknown stored name reads as.
//
// SwiftUI is not offered: it has no fixed line height. Its lineSpacing(_:) adds space between the
// bottom of one line and the top of the next (developer.apple.com, View.lineSpacing(_:)), on top of
// the line height the font's own metrics give, so no value written without the font's metrics
// draws the height the other toolkits are given, and heights below the font's own cannot be written
// at all.
enum class Toolkit { Flutter, Css, QtQuick, Compose };

// Every toolkit, in the order the settings list them: its name as stored in the preferences
// ("codeFor") and its label as the settings show it.
const NamedChoices<Toolkit> &toolkitChoices();

// How the toolkit's code draws, which the previews follow. The style drawn for one a family lacks
// is the package's under Flutter, whose code names the style asked for, and CSS's under the
// others, whose code names the style the previews draw (StyledText::drawn).
DrawingRules drawingRules(Toolkit toolkit);
