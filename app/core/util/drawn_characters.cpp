// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawn_characters.h"

#include <QSet>

QList<char32_t> drawnCharacters(const QString &text)
{
    QList<char32_t> characters;
    QSet<char32_t> seen;
    // A lone surrogate reads as U+FFFD.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format)
            continue;
        if (!seen.contains(c)) {
            seen.insert(c);
            characters.append(c);
        }
    }
    return characters;
}
