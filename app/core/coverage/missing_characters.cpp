// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "missing_characters.h"

#include <QStringList>

namespace missingCharacters {

// Words the list and the sentence that say which characters a font lacks. description() settles
// the count and hands it on to list(), which names the leading characters and derives the
// remainder from that same count, so the two numbers agree.
QString list(const QList<char32_t> &characters, qsizetype count)
{
    if (count < 0)
        count = characters.size();
    QStringList shown;
    for (char32_t c : characters.first(std::min(characters.size(), listed))) {
        const QChar::Category category = QChar::category(c);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing;
        shown.append((mark ? QStringLiteral("\u25CC") : QString()) + QString::fromUcs4(&c, 1));
    }
    QString text = shown.join(u' ');
    const qsizetype shownCount = std::min(characters.size(), listed);
    // The rest is measured against the count, not the list: 3 characters with a count of 7 end in
    // "and 4 more".
    if (count > shownCount)
        text += QStringLiteral(" and %1 more").arg(count - shownCount);
    return text;
}

QString description(const QString &family, const QList<char32_t> &characters, const QString &of, qsizetype count)
{
    if (count < 0)
        count = characters.size();
    const QString counted = count == 1 ? QStringLiteral("1 character") : QStringLiteral("%1 characters").arg(count);
    // One arg() call fills all four places together, so a "%2" inside one of the texts is not
    // taken for a place.
    return QStringLiteral("%1 has no glyph for %2 of %3: %4").arg(family, counted, of, list(characters, count));
}

} // namespace missingCharacters
