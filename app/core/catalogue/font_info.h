// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

// One axis along which a variable family's files vary, as the catalogue lists it: its tag ("wght",
// "wdth", "GRAD"), the range its files cover, its default, and the step the service's axis
// registry gives it (1, 0.1 or 0.01).
struct FontAxis {
    QString tag;
    double min = 0;
    double max = 0;
    double defaultValue = 0;
    double step = 1;
    friend bool operator==(const FontAxis &, const FontAxis &) = default;
};

// One family of the catalogue. Every member may be absent after reading: absent texts are null
// QStrings (isNull()), absent numbers and lists are empty optionals. Records are never changed
// after loading and are shared by reference, never copied per screen.
struct FontInfo {
    QString name;     // as the web-font loader knows the family, e.g. "Roboto"
    QString method;   // identifier after "GoogleFonts." in code lines; the family's key
    QString url;      // the family's web page
    QString license;  // licence code, e.g. "ofl"
    QString category; // one of categoryList()
    std::optional<qint64> popularity;
    std::optional<QStringList> coverage;  // script subsets, from coverageList()
    std::optional<QStringList> designers; // first one first
    std::optional<QStringList> pairings;  // names of partner families
    std::optional<QStringList> variants;  // style keys, e.g. "regular", "700italic"
    // Every script subset of the family's files where they are more than `coverage` holds (scripts
    // the vocabulary does not list); absent otherwise, and in older catalogues.
    std::optional<QStringList> subsets;
    // When the family last changed on the service, as "YYYY-MM-DD"; null when unknown (older
    // catalogues) or not such a date.
    QString lastModified;
    // Whether the Flutter google_fonts package that code lines call offers the family: false only
    // when the catalogue says so ("inFlutterPackage": false), so older catalogues load as offered.
    bool inFlutterPackage = true;
    QString flutterPackageRemovedIn; // the package release that removed the family, when known
    // The axes of a variable family, in the order screens list them (weight, width, optical size,
    // slant, then the family's own); absent for a family whose files are static, and in older
    // catalogues. Italics are no axis here: a variable family's italics are files of their own.
    std::optional<QList<FontAxis>> axes;
};

// The root of the catalogue file: the records in file order.
struct FontList {
    std::optional<std::vector<FontInfo>> items;

    // Parses catalogue text. Returns nothing when the text fails as a whole: not JSON (including
    // invalid UTF-8), a root that is not an object, "items" that is not an array, an element of it
    // that is not an object, or a member of the wrong type (a "popularity" written with a decimal
    // point or an exponent counts as wrong). A root without "items" gives a list without items.
    static std::optional<FontList> fromRawJson(QByteArrayView text);
};
