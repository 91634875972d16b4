// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/script_ranges.h"
#include "fonts/character_maps.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct FontInfo;
struct Language;

// Which families can set each of the chosen languages (see languageTexts::characters): first by
// the scripts the catalogue gives them, before any of their files is at hand, then exactly, by the
// character map of each file the program drew with (see CharacterMaps), which drops a family as
// soon as one of its files lacks a character of a language.
//
// Each file is checked against each chosen language once, on a worker thread: the files known
// when a language is chosen in one go, each file learnt later on its own. What a file lacks is
// kept while its language stays chosen (a count and the first characters, a few hundred bytes).
class LanguageSupport : public QObject {
    Q_OBJECT

public:
    // What a file lacks of a language: how many characters, and the first of them, in the
    // language's order, up to the number a marker names (missingCharacters::listed).
    struct Gap {
        qsizetype count = 0;
        QList<char32_t> first;
    };

    // `maps` must outlive this object.
    explicit LanguageSupport(CharacterMaps &maps, const ScriptRanges &scripts = ScriptRanges::shipped(),
                             QObject *parent = nullptr);

    // The languages to check, in order (the table's entries, which outlive this object). A
    // language kept from before keeps what its files proved.
    void setLanguages(const std::vector<const Language *> &languages);
    qsizetype languageCount() const { return qsizetype(m_checked.size()); }
    const Language &language(qsizetype index) const { return *m_checked[size_t(index)]->language; }
    // Their English names, in order.
    QStringList names() const;

    // How many of the languages, in order, the family can set before the first it cannot: the
    // number of languages when it can set them all.
    qsizetype settable(const FontInfo &family) const;
    bool canSet(const FontInfo &family) const { return settable(family) == languageCount(); }

    // What the file known to CharacterMaps by `key` lacks of the chosen language `code`; nothing
    // while the file is not checked yet, or the language is not chosen.
    std::optional<Gap> gap(const QString &key, const QString &code) const;

signals:
    void languagesChanged();
    // Files of these families were checked against a chosen language.
    void familiesChecked(const QStringList &families);

private:
    struct Checked {
        const Language *language = nullptr;
        std::shared_ptr<const QList<char32_t>> characters;
        ScriptCoverage scripts;
        QSet<QString> asked; // the files checked or being checked
        QHash<QString, Gap> gaps;
        QSet<QString> lacking; // families with a file that lacks a character
    };

    void check(const QList<CharacterMaps::KnownFile> &files);
    Checked *find(const QString &code) const;

    CharacterMaps &m_maps;
    const ScriptRanges &m_scripts;
    std::vector<std::unique_ptr<Checked>> m_checked;
};
