// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/axis_registry.h"
#include "catalogue/font_info.h"
#include "catalogue/language_table.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// One variable file of data/catalogue/google-fonts-variable.json: a style's file for one script
// subset.
struct VariableFile {
    bool italic = false;
    QString subset; // "latin", or a numbered slice of a CJK family ("[12]")
    QString address;
};

// A variable family: its axes in the order screens list them (without "ital", which says that the
// italics are files of their own) and its files.
struct VariableFamily {
    QList<FontAxis> axes;
    QList<VariableFile> files;
};

// data/catalogue/google-fonts-variable.json: the variable families by name, and the axis registry
// with each name in sentence case.
struct VariableFacts {
    QHash<QString, VariableFamily> families;
    QList<RegisteredAxis> registry;
};

// All return nothing, after printing why to the standard error, when a file cannot be read or
// does not have the expected shape.
std::optional<QList<SourceFamily>> readSourceFamilies(const QString &path);
std::optional<QList<CuratedPair>> readCuratedPairs(const QString &path);
// The subsets' ranges; a Chinese, Japanese or Korean subset that the service cuts into slices
// also holds the Unicode blocks of its own letters and the characters of its languages (given by
// `languages`, from readLanguages).
std::optional<SubsetRanges> readSubsetRanges(const QString &path, const std::vector<Language> &languages);
std::optional<VariableFacts> readVariableFacts(const QString &path);
// data/catalogue/languages.json: the languages with their names, exemplar characters (CLDR's
// escapes such as "\\-" read as the character they escape) and samples, in the file's order. A
// language without an English name is named by its autonym; one with neither is left out, and
// said so on the standard output. An exemplar with white space in it stops the reading.
std::optional<std::vector<Language>> readLanguages(const QString &path);

// A registry name in sentence case: every word after the first starts in lower case unless it is
// all capitals ("Optical Size" gives "Optical size", "AR Retinal Resolution" "AR retinal
// resolution").
QString sentenceCase(const QString &name);
