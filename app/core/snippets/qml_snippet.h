// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "styled_text.h"

// Qt Quick: a FontLoader for each font file used (the family's files as "Download family" names
// them, in a "fonts" folder beside the QML file), then a Text for each text: one for a family or a
// style, "titleText" and "bodyText" for a pairing.
QString qmlSnippet(const QList<StyledText> &texts);
// Qt Quick for a list of families, one text each: a FontLoader for each file, then a Text for each
// family, its id the family's method name and "Text" ("openSansText").
QString qmlListSnippet(const QList<StyledText> &texts);
