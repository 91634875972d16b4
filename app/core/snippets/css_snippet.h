// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "styled_text.h"

// CSS for a web page: the Google Fonts stylesheet of exactly the styles used, then one rule per
// text: ".text" for a family or a style, ".title" and ".text" for a pairing.
QString cssSnippet(const QList<StyledText> &texts);
// CSS for a list of families, one text each: the one stylesheet of every family's styles, then a
// rule for each family, its class named after the family (".open-sans").
QString cssListSnippet(const QList<StyledText> &texts);
