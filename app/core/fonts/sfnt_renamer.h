// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

// Gives a TrueType or OpenType font file a new family name.
//
// Qt registers a font under the family name written inside the file. Two catalogue families can
// carry the same internal name, a system font can share it, and the separate files of one family
// would be merged into one Qt family. Renaming every registered file to a family of its own means
// that drawing with that family always selects exactly that file, whatever else is installed.
//
// The file's "name" table is replaced by one holding only the new family, the given subfamily and
// names derived from them; all other tables are copied unchanged. Returns nothing when the data is
// not a single-font sfnt file whose tables lie within it without overlapping (see
// readTableDirectory; collections and WOFF are not accepted). So the result is never larger than
// the file plus the new names and four bytes of padding per table.
std::optional<QByteArray> renameSfntFamily(const QByteArray &font, const QString &family, const QString &subfamily);

// The same renamed file written to `out` table by table, without being made in memory first.
// False when the data is no such file or a write fails.
bool writeRenamedSfnt(const QByteArray &font, const QString &family, const QString &subfamily, QIODevice &out);
