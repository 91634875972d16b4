// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "catalogue/font_info.h"

#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The Flutter google_fonts package that the copied code lines call, as the source facts list it:
// data/catalogue/flutter-google-fonts-<version>.tsv (family<TAB>method, one family a line) and
// data/catalogue/flutter-google-fonts-removals.tsv (family<TAB>release that removed it). Lines
// starting with '#' and empty lines are comments.
struct FlutterPackage {
    QString version;                   // the release the list describes, from its file name
    QHash<QString, QString> methods;   // family name -> method name
    QHash<QString, QString> removedIn; // family name -> release that removed it
};

// Reads both lists from `folder`. Returns nothing, after saying why on the standard error, when
// there is not exactly one package list, a file cannot be read, or a line is not two fields or
// names a family twice.
std::optional<FlutterPackage> readFlutterPackage(const QDir &folder);

// One line per record whose method name differs from the one the package gives its family:
// "Family: method here, package method there". Families the package lacks are not compared.
QStringList methodMismatches(const std::vector<FontInfo> &records, const FlutterPackage &package);

// Marks the records of the families the package lacks (inFlutterPackage false), each with the
// release that removed it when the removals list names one. Says on the standard error which
// removal entries name no such family, and which such families have no entry.
void markFlutterPackageFamilies(std::vector<FontInfo> &records, const FlutterPackage &package);
