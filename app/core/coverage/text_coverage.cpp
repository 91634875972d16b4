// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_coverage.h"

#include "fonts/character_maps.h"
#include "fonts/web_font_loader.h"
#include "missing_characters.h"
#include "util/followed_part.h"

void TextCoverage::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    update();
}

QString TextCoverage::description() const
{
    return m_missing.isEmpty() ? QString() : missingCharacters::description(m_family, m_missing);
}

void TextCoverage::watchMaps()
{
    WebFontLoader *loader = m_face ? m_face->loader() : nullptr;
    CharacterMaps *maps = loader ? &loader->characterMaps() : nullptr;
    followPart(m_maps, maps, &CharacterMaps::learned, this, [this](const QString &family) {
        if (m_face && family == m_face->family())
            update();
    });
}

void TextCoverage::update()
{
    watchMaps();
    QList<char32_t> missing;
    QString family;
    if (m_face && m_face->ready() && m_maps) {
        const QString key = m_face->loader()->fileKeyOf(m_face->resolved());
        family = m_face->family();
        missing = m_maps->missing(key, m_text).value_or(QList<char32_t>());
    }
    if (missing == m_missing && family == m_family)
        return;
    m_missing = missing;
    m_family = family;
    emit resultChanged();
}
