// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/font_style.h"

#include <QString>
#include <QStringList>

// The names the family's files take on disk, in a folder the user chose or among the user's fonts.
//
// A family name comes from the catalogue, but it never forms a path as it is: every character that
// is not a letter, a digit, a space or one of "-_.,+&()" becomes "_" (so "/" and "\" never reach
// the file system), leading and trailing spaces and dots go (no hidden file, no "." or ".."), and
// what remains is cut to 100 characters; an empty result is "Family".

// The folder of a family: "Open Sans".
QString familyFolderName(const QString &family);

// A style's name in file names, as OpenType's weight classes name the weights (OS/2 usWeightClass):
// 100 Thin, 200 ExtraLight, 300 Light, 400 Regular, 500 Medium, 600 SemiBold, 700 Bold,
// 800 ExtraBold, 900 Black, followed by "Italic" for an italic style, except that the italic of
// weight 400 is just "Italic". These are the names the service gives its own static files.
QString styleFileName(FontStyle style);

// A style's file: the family's folder name without spaces, "-", the style's name and ".ttf"
// ("Open Sans" 700 italic: "OpenSans-BoldItalic.ttf").
QString familyFileName(const QString &family, FontStyle style);

// A variable file: the family's folder name without spaces, "-Italic" for the italic files, the
// axes the file varies in brackets, sorted (upper-case tags first, as the service names its own
// variable files), and "-" with the script subset unless the file holds every character of the
// family (`subset` "fallback"): "RobotoFlex[GRAD,opsz,wdth,wght]-latin.ttf".
QString variableFileName(const QString &family, QStringList axisTags, bool italic, const QString &subset);
