// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_view.h"

#include "catalogue/language_table.h"

namespace {

// More characters than two lines of the widest window hold.
constexpr qsizetype shownExemplars = 160;

} // namespace

LanguageView::LanguageView(const Language &language)
    : code(language.code),
      name(language.name),
      autonym(language.autonym),
      hasSample(!language.sample.isEmpty())
{
    if (hasSample) {
        shown = language.sample;
        return;
    }
    QStringList lower = language.exemplars.split(u' ', Qt::SkipEmptyParts);
    lower = lower.first(std::min(lower.size(), shownExemplars / 2));
    QStringList upper;
    for (const QString &exemplar : lower)
        upper.append(exemplar.toUpper());
    upper.removeDuplicates();
    shown = lower.join(u' ') + u' ' + upper.join(u' ');
}
