// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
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
    QList<QPair<QString, QString>> files; // style key -> file address, in variants order
};

// One curated heading/body pair of data/catalogue/curated-pairs.json.
struct CuratedPair {
    QString heading;
    QString body;
};

// Both return nothing, after printing why to the standard error, when a file cannot be read or
// does not have the expected shape.
std::optional<QList<SourceFamily>> readSourceFamilies(const QString &path);
std::optional<QList<CuratedPair>> readCuratedPairs(const QString &path);
