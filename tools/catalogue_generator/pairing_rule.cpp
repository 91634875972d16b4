// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pairing_rule.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

constexpr qsizetype pairingsPerFamily = 5;

// Categories whose families contrast well with a family of the given category, as title over
// body text; the first one is preferred.
QStringList complementaryCategories(const QString &category)
{
    if (category == u"Sans Serif")
        return {QStringLiteral("Serif"), QStringLiteral("Display")};
    if (category == u"Serif" || category == u"Display")
        return {QStringLiteral("Sans Serif"),
                category == u"Serif" ? QStringLiteral("Display") : QStringLiteral("Serif")};
    // Handwriting, Monospace and anything unknown read best beside plain text families.
    return {QStringLiteral("Sans Serif"), QStringLiteral("Serif")};
}

QHash<QString, QStringList> curatedPartners(const QList<SourceFamily> &families, const QList<CuratedPair> &curatedPairs)
{
    QSet<QString> known;
    for (const SourceFamily &family : families)
        known.insert(family.name);

    QHash<QString, QStringList> partners;
    const auto add = [&](const QString &family, const QString &partner) {
        QStringList &list = partners[family];
        if (family != partner && known.contains(partner) && !list.contains(partner))
            list.append(partner);
    };
    for (const CuratedPair &pair : curatedPairs) {
        if (!known.contains(pair.heading) || !known.contains(pair.body))
            continue;
        add(pair.heading, pair.body);
        add(pair.body, pair.heading);
    }
    return partners;
}

// Subsets of symbols rather than of a writing system: sharing them says little about a match.
bool isSymbolSet(const QString &subset)
{
    static const QStringList symbolSets{QStringLiteral("math"), QStringLiteral("symbols"), QStringLiteral("symbols2"),
                                        QStringLiteral("music")};
    return symbolSets.contains(subset);
}

// How well `candidate` covers the scripts of `family`: the number of subsets they share, symbol
// sets not counted. Zero when they share no subset at all.
qsizetype scriptMatch(const SourceFamily &family, const SourceFamily &candidate)
{
    qsizetype shared = 0;
    bool sharesAny = false;
    for (const QString &subset : family.subsets) {
        if (!candidate.subsets.contains(subset))
            continue;
        sharesAny = true;
        if (!isSymbolSet(subset))
            ++shared;
    }
    return sharesAny ? shared + 1 : 0;
}

// Candidates of one category for `family`, best first.
QStringList rankedCandidates(const SourceFamily &family, const QString &category, const QList<SourceFamily> &families)
{
    struct Candidate {
        qsizetype shared;
        qint64 rank;
        const QString *name;
    };
    std::vector<Candidate> candidates;
    for (const SourceFamily &other : families) {
        if (other.category != category || other.name == family.name)
            continue;
        const qsizetype shared = scriptMatch(family, other);
        if (shared > 0)
            candidates.push_back(
                {shared, other.popularityRank.value_or(std::numeric_limits<qint64>::max()), &other.name});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return std::tuple(-a.shared, a.rank, *a.name) < std::tuple(-b.shared, b.rank, *b.name);
    });
    QStringList names;
    for (qsizetype i = 0; i < qsizetype(candidates.size()) && i < pairingsPerFamily; ++i)
        names.append(*candidates[size_t(i)].name);
    return names;
}

QStringList pairingsFor(const SourceFamily &family, QStringList partners, const QList<SourceFamily> &families)
{
    QList<QStringList> queues;
    for (const QString &category : complementaryCategories(family.category))
        queues.append(rankedCandidates(family, category, families));

    // Take the best remaining candidate of each category in turn.
    bool tookAny = true;
    while (partners.size() < pairingsPerFamily && tookAny) {
        tookAny = false;
        for (QStringList &queue : queues) {
            while (!queue.isEmpty() && partners.contains(queue.first()))
                queue.removeFirst();
            if (queue.isEmpty() || partners.size() == pairingsPerFamily)
                continue;
            partners.append(queue.takeFirst());
            tookAny = true;
        }
    }
    return partners;
}

} // namespace

QList<QStringList> pairingsForFamilies(const QList<SourceFamily> &families, const QList<CuratedPair> &curatedPairs)
{
    const QHash<QString, QStringList> curated = curatedPartners(families, curatedPairs);
    QList<QStringList> pairings;
    pairings.reserve(families.size());
    for (const SourceFamily &family : families)
        pairings.append(pairingsFor(family, curated.value(family.name), families));
    return pairings;
}
