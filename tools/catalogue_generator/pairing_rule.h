// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "source_facts.h"

#include <QList>
#include <QStringList>

// The suggested partners of every family, in the order of `families`:
// 1. the curated partners (either side of a curated pair) that are in `families`, in pair order;
// 2. then, up to five partners in all, popular families of the complementary categories that
//    share a script subset with the family, taking from each complementary category in turn.
//    Candidates sharing more of the family's scripts (symbol sets such as "math" not counted)
//    come first, then the more popular, then by name, so the result is the same on every run.
// A family never partners itself and no partner appears twice.
QList<QStringList> pairingsForFamilies(const QList<SourceFamily> &families, const QList<CuratedPair> &curatedPairs);
