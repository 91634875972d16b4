// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"
#include "source_facts.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

// assets/fontlist.json: {"items":[...]} with one record per line, members in the catalogue's
// order (name, method, url, popularity, license, category, coverage, designers, pairings,
// variants, subsets, lastModified, then inFlutterPackage and flutterPackageRemovedIn for a family the Flutter package
// lacks); absent members are left out.
QByteArray catalogueJson(const std::vector<FontInfo> &records);

// assets/fontfiles.txt, the web-font loader's manifest: one line per family,
// "Family Name<TAB>styleKey=path<TAB>styleKey=path...", where path is the file's address with the
// file server's base address removed. Returns nothing (after saying why on the standard error)
// when an address is not on `serverBase` or a text would break the line format.
std::optional<QByteArray> fontManifest(const QList<SourceFamily> &families, const QString &serverBase);

// assets/variablefiles.txt, the variable files the type tester draws from: one line per variable
// family, "Family Name<TAB>subset=path<TAB>italic:subset=path...", the upright files first, each
// path without the server's base address. Only subsets of `ranges` are written, and the cut
// "fallback", which the service serves without a range since it holds every character of the
// family; the numbered slices of CJK families are left out, and a family none of whose files is
// left has no line. Returns nothing (after saying why on the standard
// error) when an address is not on `serverBase` or a text would break the line format.
std::optional<QByteArray> variableFileManifest(const QList<SourceFamily> &families, const VariableFacts &facts,
                                               const SubsetRanges &ranges, const QString &serverBase);

// app/core/catalogue/axis_registry_table.cpp: the definitions of axisRegistry() and
// catalogueAxes(), the axes of two families or more of `records`, most families first.
QByteArray axisRegistrySource(const QList<RegisteredAxis> &registry, const std::vector<FontInfo> &records);

// assets/scriptranges.txt: "subset<TAB>U+0000-00FF,..." for each of `subsets`, sorted by name.
// Returns nothing (after saying why on the standard error) when the table lacks one of them or
// the program could not read what would be written.
std::optional<QByteArray> scriptRangesText(const SubsetRanges &ranges, const QStringList &subsets);

// assets/languages.txt, the table LanguageTable reads: one line per language, in the given
// order. Returns nothing (after saying why on the standard error) when a text would break the
// line format (a tab or a line break anywhere) or the program could not read what would be
// written.
std::optional<QByteArray> languagesText(const std::vector<Language> &languages);

// app/core/catalogue/generated.cpp: the definition of designerList().
QByteArray designerListSource(const QStringList &designers);
