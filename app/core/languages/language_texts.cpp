// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language_texts.h"

#include "catalogue/language_table.h"
#include "util/drawn_characters.h"

#include <QTextBoundaryFinder>

namespace languageTexts {

QList<char32_t> characters(const Language &language)
{
    // The spaces between the exemplars draw nothing.
    return drawnCharacters(language.exemplars + language.exemplars.toUpper());
}

ExampleTexts exampleTexts(const Language &language)
{
    QString sample = language.sample.trimmed();
    if (sample.isEmpty())
        return {};
    // Done before the sentences are split, so the title, cut from the start, carries the mark as
    // well. The rest is cut from further on and needs its own test below.
    if (language.rightToLeft && !sample.isRightToLeft())
        sample.prepend(QChar(0x200F));
    QTextBoundaryFinder sentences(QTextBoundaryFinder::Sentence, sample);
    // Gives -1 when there is no further boundary; the whole sample then serves as the title and
    // the rest is empty.
    const qsizetype end = sentences.toNextBoundary();
    const QString title = sample.first(end > 0 ? end : sample.size()).trimmed();
    QString rest = sample.sliced(end > 0 ? end : sample.size()).trimmed();
    if (language.rightToLeft && !rest.isEmpty() && !rest.isRightToLeft())
        rest.prepend(QChar(0x200F));
    return {sample, title, rest.isEmpty() ? sample : rest};
}

// An empty list gives an empty string, as value(0) tolerates a missing entry.
QString joined(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.first(names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

// `settable` is also the index of the first name that fails, so it must be below the number of
// names: 2 takes the third name as the failing one and joins the first two.
QString noFamilyCanSet(const QStringList &names, qsizetype settable)
{
    const QString language = names.value(settable);
    if (settable <= 0)
        return QStringLiteral("No family can set %1.").arg(language);
    return QStringLiteral("No family can set %1 together with %2.").arg(language, joined(names.first(settable)));
}

} // namespace languageTexts
