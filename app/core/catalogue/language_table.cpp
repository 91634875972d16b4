// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/language_table.h"

#include <QFile>
#include <QSet>

namespace {

// Parses the tab-separated language table and looks languages up by code. fromText() splits the
// text into lines, has languageFrom() check and convert each one, and refuses the whole table at
// the first bad line, so a caller never gets half a table. shipped() runs the same parser over the
// built-in resource and keeps the result.
constexpr qsizetype fieldCount = 6;

std::optional<Language> languageFrom(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split('\t');
    // split() keeps empty fields, so a line without an autonym or a sample still needs all five
    // tabs.
    if (fields.size() != fieldCount)
        return std::nullopt;
    Language language;
    language.code = QString::fromUtf8(fields[0]);
    language.name = QString::fromUtf8(fields[1]);
    language.autonym = QString::fromUtf8(fields[2]);
    const QByteArray &direction = fields[3];
    language.exemplars = QString::fromUtf8(fields[4]);
    language.sample = QString::fromUtf8(fields[5]);
    language.rightToLeft = direction == "rtl";
    // The direction must be empty exactly when the sample is, and otherwise one of the two words:
    // a sample with "RTL" is refused.
    const bool directionFits =
        language.sample.isEmpty() ? direction.isEmpty() : direction == "ltr" || direction == "rtl";
    if (language.code.isEmpty() || language.name.isEmpty() || language.exemplars.trimmed().isEmpty() || !directionFits)
        return std::nullopt;
    return language;
}

} // namespace

std::optional<LanguageTable> LanguageTable::fromText(QByteArrayView text)
{
    LanguageTable table;
    QSet<QString> codes;
    for (const QByteArray &line : QByteArray(text.data(), text.size()).split('\n')) {
        // A final newline leaves an empty last piece, which must not count as a bad line.
        if (line.isEmpty())
            continue;
        std::optional<Language> language = languageFrom(line);
        // A repeated code could never be reached, as find() stops at the first match.
        if (!language || codes.contains(language->code))
            return std::nullopt;
        codes.insert(language->code);
        table.m_languages.push_back(std::move(*language));
    }
    return table;
}

const LanguageTable &LanguageTable::shipped()
{
    static const LanguageTable table = [] {
        QFile file(QStringLiteral(":/assets/languages.txt"));
        std::optional<LanguageTable> read;
        if (file.open(QIODevice::ReadOnly))
            read = fromText(file.readAll());
        return read.value_or(LanguageTable());
    }();
    return table;
}

const Language *LanguageTable::find(const QString &code) const
{
    for (const Language &language : m_languages) {
        if (language.code == code)
            return &language;
    }
    return nullptr;
}
