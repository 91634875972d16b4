// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// One family of data/catalogue/google-fonts-facts.json, as far as the catalogue needs it.
struct SourceFamily {
    QString name;
    QString category;
    QString license; // null when unknown
    QStringList subsets;
    QStringList variants;
    QStringList designers;
    std::optional<qint64> popularityRank;
    QString lastModified;                 // "YYYY-MM-DD"; null when not given
    QList<QPair<QString, QString>> files; // style key -> file address, in variants order
};

// One curated heading/body pair of data/catalogue/curated-pairs.json.
struct CuratedPair {
    QString heading;
    QString body;
};

// data/catalogue/subset-unicode-ranges.json: script subset key -> its Unicode ranges as the
// service's style sheets write them ("U+0000-00FF,U+0131,...").
using SubsetRanges = QMap<QString, QString>;

// All three return nothing, after printing why to the standard error, when a file cannot be read or
// does not have the expected shape.
std::optional<QList<SourceFamily>> readSourceFamilies(const QString &path);
std::optional<QList<CuratedPair>> readCuratedPairs(const QString &path);
std::optional<SubsetRanges> readSubsetRanges(const QString &path);
