// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer_ranking.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

QStringList rankDesigners(const QList<SourceFamily> &families, const QStringList &required, qsizetype count)
{
    QHash<QString, qsizetype> familyCounts;
    for (const QString &name : required)
        familyCounts.insert(name, 0);
    for (const SourceFamily &family : families) {
        const QSet<QString> designers(family.designers.cbegin(), family.designers.cend());
        for (const QString &designer : designers)
            ++familyCounts[designer];
    }

    const auto byRank = [&](const QString &a, const QString &b) {
        return std::tuple(-familyCounts.value(a), a) < std::tuple(-familyCounts.value(b), b);
    };
    QStringList others;
    for (auto it = familyCounts.cbegin(); it != familyCounts.cend(); ++it) {
        if (!required.contains(it.key()))
            others.append(it.key());
    }
    std::sort(others.begin(), others.end(), byRank);

    QStringList ranked = required;
    ranked.append(others.mid(0, std::max<qsizetype>(0, count - required.size())));
    std::sort(ranked.begin(), ranked.end(), byRank);
    return ranked;
}
