// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chosen_languages.h"

#include "catalogue/language_table.h"
#include "state/settings.h"

#include <algorithm>

// Keeps the user's chosen languages as an ordered list of pointers into the language table, in the
// order they were chosen. The constructor fills it from the settings, skipping unknown and
// repeated codes; codes(), label() and views() are built from it at each call. Changes go through
// setChosen() and clear(), which end in store(). The table's entries must outlive this object,
// since the list does not own them.
ChosenLanguages::ChosenLanguages(Settings &settings, TableSource table, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_table(std::move(table))
{
    for (const QString &code : m_settings.chosenLanguages()) {
        const Language *language = m_table().find(code);
        if (language && !isChosen(code))
            m_languages.push_back(language);
    }
}

QStringList ChosenLanguages::codes() const
{
    QStringList codes;
    for (const Language *language : m_languages)
        codes.append(language->code);
    return codes;
}

QString ChosenLanguages::label() const
{
    QStringList names;
    for (const Language *language : m_languages)
        names.append(language->name);
    return names.join(QStringLiteral(", "));
}

QList<LanguageView> ChosenLanguages::views() const
{
    QList<LanguageView> views;
    for (const Language *language : m_languages)
        views.append(LanguageView(*language));
    return views;
}

bool ChosenLanguages::isChosen(const QString &code) const
{
    return std::any_of(m_languages.begin(), m_languages.end(), [&](const Language *l) { return l->code == code; });
}

void ChosenLanguages::setChosen(const QString &code, bool chosen)
{
    // Asking for the present state neither writes the settings nor signals, and a language cannot
    // enter the list twice.
    if (chosen == isChosen(code))
        return;
    if (chosen) {
        const Language *language = m_table().find(code);
        // An unknown code leaves list and settings untouched.
        if (!language)
            return;
        m_languages.push_back(language);
    } else {
        std::erase_if(m_languages, [&](const Language *l) { return l->code == code; });
    }
    store();
}

void ChosenLanguages::clear()
{
    if (m_languages.empty())
        return;
    m_languages.clear();
    store();
}

void ChosenLanguages::store()
{
    // The settings are updated before the signal, so a listener that reads them finds the new
    // codes.
    m_settings.setChosenLanguages(codes());
    emit changed();
}
