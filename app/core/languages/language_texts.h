// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct Language;

// What the program derives from a language's entry: the characters a font needs for it, the
// example texts its sample gives, and the words that name languages.
namespace languageTexts {

// The characters a font needs to set a text in the language: each code point of each exemplar,
// then each of their upper case, each once, in that order. Upper case follows Unicode's full case
// mapping, where a letter may become a sequence ("ß" becomes "SS", "ΐ" an iota with two
// combining marks), whose code points are then all needed, as they are for the exemplars that
// are sequences themselves. What draws nothing of its own (see drawn_characters.h) is left out.
QList<char32_t> characters(const Language &language);

// The example texts a language's sample gives: the whole sample for the cards and styles, its
// first sentence for a pairing's title and the rest (the whole sample when it is one sentence)
// for the pairing's body. A right-to-left sample whose first strong character would set it left
// to right starts with a right-to-left mark, so that it is drawn right to left. Empty without a
// sample.
struct ExampleTexts {
    QString example, pairingTitle, pairingBody;
};
ExampleTexts exampleTexts(const Language &language);

// "Polish", "Polish and Greek", "Polish, Greek and Turkish".
QString joined(const QStringList &names);

// What an empty list says when the families that pass the other filters can set the first
// `settable` of `names` together but none of them the next as well: "No family can set Georgian
// together with Polish and Greek." ("No family can set Georgian." when it is the first).
QString noFamilyCanSet(const QStringList &names, qsizetype settable);

} // namespace languageTexts
