// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "family_file_names.h"

#include <QStringList>

#include <algorithm>

namespace {

// Turns family names, styles, axis tags and subsets into folder and file names, without touching
// the disk. Both file-name functions build on the cleaned folder name, so one set of cleaning
// rules serves them all.
constexpr qsizetype longestName = 100;

// Judges single UTF-16 units, so a character stored as a surrogate pair becomes two underscores.
bool isKept(QChar c) { return c.isLetterOrNumber() || c == u' ' || QStringView(u"-_.,+&()").contains(c); }

} // namespace

QString familyFolderName(const QString &family)
{
    QString name;
    name.reserve(family.size());
    for (QChar c : family)
        name.append(isKept(c) ? c : QChar(u'_'));
    // Runs after the replacement, so "/.." becomes "_.." and then "_".
    const auto trimmed = [](QChar c) { return c == u' ' || c == u'.'; };
    while (!name.isEmpty() && trimmed(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && trimmed(name.back()))
        name.chop(1);
    name.truncate(longestName);
    return name.isEmpty() ? QStringLiteral("Family") : name;
}

QString styleFileName(FontStyle style)
{
    static const QStringList weights = {
        QStringLiteral("Thin"),    QStringLiteral("ExtraLight"), QStringLiteral("Light"),
        QStringLiteral("Regular"), QStringLiteral("Medium"),     QStringLiteral("SemiBold"),
        QStringLiteral("Bold"),    QStringLiteral("ExtraBold"),  QStringLiteral("Black")};
    // Integer division rounds down to the hundred, and the clamp keeps the index within the table:
    // 350 gives "Light", 0 "Thin", 1000 "Black".
    const int index = std::clamp(style.weight / 100, 1, 9) - 1;
    if (!style.italic)
        return weights[index];
    return style.weight == 400 ? QStringLiteral("Italic") : weights[index] + QStringLiteral("Italic");
}

QString familyFileName(const QString &family, FontStyle style)
{
    return familyFolderName(family).remove(u' ') + u'-' + styleFileName(style) + QStringLiteral(".ttf");
}

QString variableFileName(const QString &family, QStringList axisTags, bool italic, const QString &subset)
{
    // Sorting the by-value copy gives one name whatever order the caller lists the axes in.
    axisTags.sort();
    QString name = familyFolderName(family).remove(u' ');
    if (italic)
        name += QStringLiteral("-Italic");
    name += u'[' + axisTags.join(u',') + u']';
    // The subset gets the same cleaning, but keeps inner spaces.
    if (subset != u"fallback")
        name += u'-' + familyFolderName(subset);
    return name + QStringLiteral(".ttf");
}
