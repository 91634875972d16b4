// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How long an example text may be. The editor takes at most `maximumExampleTextLength` characters
// per text, a page of text, which every preview draws in full; previews draw a longer stored
// text (kept by an older version, or written into the preferences by hand) up to that length,
// ended with an ellipsis. So laying out a preview costs at most that many characters, whatever
// the preferences hold: a text item lays out the whole of its text, and one word of 200,000
// characters took seconds per card.
constexpr qsizetype maximumExampleTextLength = 2000;

// The text a preview draws: the text itself up to the length, else its start and an ellipsis
// (never half of a surrogate pair).
QString previewText(const QString &text);

// The text cut to the length, without an ellipsis (never half of a surrogate pair).
QString withinExampleTextLength(const QString &text);
