// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The fixed vocabularies that catalogue records draw on. Each is built once, on first use, and
// iterated in the order given here; comparisons against them are exact and case-sensitive.

// The five family categories, in the order the filter drawer shows them.
const QStringList &categoryList();

// The 43 script subsets the program knows, in the order the filter drawer shows them.
const QStringList &coverageList();

// A script subset's title: its key with the first character in capitals ("latin-ext" reads
// "Latin-ext").
QString coverageTitle(const QString &coverage);

// The 18 style keys, in order of preference. Weight 400 has no key of its own: upright it is
// "regular", italic it is "italic".
const QStringList &variantsList();
