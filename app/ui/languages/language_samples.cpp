// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_samples.h"

#include "catalogue/language_table.h"
#include "languages/language_texts.h"

LanguageSamples::LanguageSamples(Settings &settings, FontProperties &properties, const LanguageTable &table,
                                 QObject *parent)
    : QObject(parent),
      m_editor(settings, properties),
      m_table(table)
{}

bool LanguageSamples::use(const QString &code)
{
    const Language *language = m_table.find(code);
    if (!language || language->sample.isEmpty())
        return false;
    const languageTexts::ExampleTexts texts = languageTexts::exampleTexts(*language);
    m_editor.save(m_editor.limited(texts.example), m_editor.limited(texts.pairingTitle),
                  m_editor.limited(texts.pairingBody));
    return true;
}
