// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// How the marker of a text whose font lacks characters says so.
namespace missingCharacters {

// The most characters a list names before it says how many more there are.
constexpr qsizetype listed = 20;

// The characters, up to `listed` of them, separated by spaces, then "and N more" for the rest of
// `count` (all of them, unless told): "ą ę ł and 4 more". A combining mark is shown on a dotted
// circle, as it has no base of its own.
QString list(const QList<char32_t> &characters, qsizetype count = -1);
// The marker's tooltip and its text for a screen reader: "Lato has no glyph for 3 characters of
// the text: ą ę ł", or of what `of` names ("of Polish"), for `count` characters of which
// `characters` are the first (all of them, unless told).
QString description(const QString &family, const QList<char32_t> &characters,
                    const QString &of = QStringLiteral("the text"), qsizetype count = -1);

} // namespace missingCharacters
