// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_coverage.h"

#include "catalogue/language_table.h"
#include "coverage/missing_characters.h"
#include "fonts/web_font_loader.h"
#include "util/followed_part.h"

// Keeps a cached list of what the face's file lacks of the chosen languages. A new support or
// language, and the support's own signals, lead to update(), which rebuilds the list from
// LanguageSupport::gap and emits resultChanged only when it differs. missingCount, description and
// lacking just read the cached list, so their answers stay consistent with each other between two
// updates.
void LanguageCoverage::setSupport(LanguageSupport *support)
{
    const auto checked = [this](const QStringList &families) {
        if (m_face && families.contains(m_face->family()))
            update();
    };
    if (!followPart(m_support, support, &LanguageSupport::familiesChecked, this, checked))
        return;
    // Taking a language out or reordering the choice starts no file check, so familiesChecked
    // alone would leave the old result standing.
    if (m_support)
        connect(m_support, &LanguageSupport::languagesChanged, this, &LanguageCoverage::update);
    emit supportChanged();
    update();
}

void LanguageCoverage::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    emit languageChanged();
    update();
}

int LanguageCoverage::missingCount() const
{
    qsizetype count = 0;
    for (const Lack &lack : m_lacks)
        count += lack.gap.count;
    return int(count);
}

QString LanguageCoverage::description() const
{
    QStringList lines;
    for (const Lack &lack : m_lacks)
        lines.append(missingCharacters::description(m_family, lack.gap.first, lack.name, lack.gap.count));
    return lines.join(u'\n');
}

QString LanguageCoverage::lacking() const
{
    QStringList names;
    for (const Lack &lack : m_lacks)
        names.append(lack.name);
    return names.join(QStringLiteral(", "));
}

void LanguageCoverage::update()
{
    QList<Lack> lacks;
    QString family;
    if (m_face && m_face->ready() && m_support) {
        family = m_face->family();
        const QString key = m_face->loader()->fileKeyOf(m_face->resolved());
        for (qsizetype i = 0; i < m_support->languageCount(); ++i) {
            const Language &language = m_support->language(i);
            if (!m_language.isEmpty() && language.code != m_language)
                continue;
            const std::optional<LanguageSupport::Gap> gap = m_support->gap(key, language.code);
            // An unchecked file gives no gap and a complete one a gap of count 0; neither adds a
            // line. When the check ends, familiesChecked leads back here.
            if (gap && gap->count > 0)
                lacks.append({language.name, *gap});
        }
    }
    const auto same = [](const Lack &a, const Lack &b) {
        return a.name == b.name && a.gap.count == b.gap.count && a.gap.first == b.gap.first;
    };
    // The comparison goes by position, so a mere change of the languages' order counts as a new
    // result, as the texts follow that order.
    if (family == m_family && std::equal(lacks.begin(), lacks.end(), m_lacks.begin(), m_lacks.end(), same))
        return;
    m_lacks = lacks;
    m_family = family;
    emit resultChanged();
}
