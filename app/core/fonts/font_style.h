// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One style of a family: a weight from 100 to 900 and whether it is italic.
struct FontStyle {
    int weight = 400;
    bool italic = false;

    friend bool operator==(const FontStyle &, const FontStyle &) = default;
};

// Reads a style key ("regular", "italic", "100".."900", "100italic".."900italic").
std::optional<FontStyle> parseStyleKey(QStringView key);

// The style key of a style, in the catalogue's spelling ("regular" for 400, "italic" for 400 italic).
QString styleKey(FontStyle style);

// The offered style that CSS font matching picks for the wanted one: the wanted slant when the
// family has it, then the nearest weight, searching in the direction CSS prescribes (lighter for
// weights below 400, heavier above 500, 400-500 first up to 500 and then down). `offered` must not
// be empty.
FontStyle nearestStyle(const QList<FontStyle> &offered, FontStyle wanted);

// The offered style that Flutter's google_fonts package loads for the wanted one (its
// _closestMatch in google_fonts_base.dart): the smallest difference in hundreds of weight, plus 2
// when the slant differs; on a tie the first in the package's order, every upright style by weight
// and then every italic one. `offered` must not be empty.
FontStyle googleFontsPackageStyle(const QList<FontStyle> &offered, FontStyle wanted);

// Whose rule picks the style drawn for one a family lacks.
enum class StyleMatching {
    Css,                // what a browser draws, and the styles the other toolkits' code names
    GoogleFontsPackage, // what Flutter's google_fonts loads
};

FontStyle matchStyle(const QList<FontStyle> &offered, FontStyle wanted, StyleMatching matching);
