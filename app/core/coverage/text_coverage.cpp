// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_coverage.h"

#include "fonts/character_maps.h"
#include "fonts/web_font_loader.h"
#include "missing_characters.h"
#include "util/followed_part.h"

// Keeps the list of characters a font lacks in step with the text, the font and the character
// maps. The font is either a face or the files given to setFiles(), and a face takes precedence
// while it is set. Changes end in update(), which picks the source, asks the maps and signals only
// when the result differs. While a map is unknown the result is empty, and the maps' learned
// signal leads back to update().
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

void TextCoverage::setFiles(CharacterMaps *maps, const QString &family, const QStringList &keys)
{
    // update() looks at the files only while no face is set, so the face has to go.
    if (m_face)
        setFace(nullptr);
    m_filesFamily = family;
    m_fileKeys = keys;
    watchMaps(maps);
    update();
}

void TextCoverage::watchMaps(CharacterMaps *maps)
{
    followPart(m_maps, maps, &CharacterMaps::learned, this, [this](const QString &family) {
        // News of another family cannot change this answer, so it costs no update.
        if (family == (m_face ? m_face->family() : m_filesFamily))
            update();
    });
}

QList<char32_t> TextCoverage::missingFromFiles()
{
    QList<char32_t> missing;
    for (qsizetype i = 0; i < m_fileKeys.size(); ++i) {
        const std::optional<QList<char32_t>> lacking = m_maps->missing(m_fileKeys[i], m_text);
        // One unknown map leaves the answer open, as that file might hold what the others lack.
        if (!lacking)
            return {};
        // The first file's gaps are the start, and each further file can only shorten them: ą ę
        // and then ę ł leave ę.
        if (i == 0)
            missing = *lacking;
        else
            missing.removeIf([&](char32_t c) { return !lacking->contains(c); });
    }
    return missing;
}

void TextCoverage::update()
{
    if (m_face) {
        WebFontLoader *loader = m_face->loader();
        // Fetched again at each update, because the face may have had no loader earlier.
        watchMaps(loader ? &loader->characterMaps() : nullptr);
    }
    QList<char32_t> missing;
    QString family;
    if (!m_face && m_maps && !m_fileKeys.isEmpty()) {
        family = m_filesFamily;
        missing = missingFromFiles();
    } else if (m_face && m_face->ready() && m_maps) {
        const QString key = m_face->loader()->fileKeyOf(m_face->resolved());
        family = m_face->family();
        missing = m_maps->missing(key, m_text).value_or(QList<char32_t>());
    }
    // The family is compared too, because description() names it even when the characters stay the
    // same.
    if (missing == m_missing && family == m_family)
        return;
    m_missing = missing;
    m_family = family;
    emit resultChanged();
}
