// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "styled_text.h"

// CSS for a web page: the Google Fonts stylesheet of exactly the styles used, then one rule per
// text: ".text" for a family or a style, ".title" and ".text" for a pairing.
QString cssSnippet(const QList<StyledText> &texts);
