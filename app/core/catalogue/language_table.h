// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One language (or a script variant of one, such as "sr-Latn") a text can be written in, with
// the characters such a text needs and a sample text in it.
struct Language {
    QString code;    // BCP 47: "pl", "sr-Latn"
    QString name;    // in English: "Polish"
    QString autonym; // the language's name for itself, "polski"; empty when not known
    // The letters (and letters with marks, written as sequences) a text in the language is made
    // of, lower case as CLDR lists them, separated by spaces: "a ą … dž … ẹ́". One text, as a
    // language's few dozen letters (or thousands of syllables) are seldom read one by one.
    QString exemplars;
    // The first article of the Universal Declaration of Human Rights in the language; empty when
    // there is none.
    QString sample;
    bool rightToLeft = false; // the sample's direction
};

// The languages the program offers (assets/languages.txt).
class LanguageTable {
public:
    // Reads the table's text, one language a line, its fields separated by tabs: code, English
    // name, autonym, the sample's direction ("ltr", "rtl", or empty without a sample), the
    // exemplars separated by spaces, and the sample. Returns nothing when a line has another form,
    // a code repeats, or a language has no name or no exemplars.
    static std::optional<LanguageTable> fromText(QByteArrayView text);
    // The table shipped with the program, read at the first call; empty when it cannot be read.
    static const LanguageTable &shipped();

    // In the table's order; their addresses stay for the table's life.
    const std::vector<Language> &languages() const { return m_languages; }
    // The language of a code, or null.
    const Language *find(const QString &code) const;

private:
    std::vector<Language> m_languages;
};
