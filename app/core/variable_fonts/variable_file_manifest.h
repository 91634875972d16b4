// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/manifest_lines.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class ScriptRanges;

// One variable file of a family: its script subset ("latin", or "fallback" for the one file the
// service serves without a Unicode range, which holds every character of the family) and its
// address relative to the file server.
struct VariableFontFile {
    QString subset;
    QString address;
    friend bool operator==(const VariableFontFile &, const VariableFontFile &) = default;
};

// The variable files of the catalogue's variable families, upright and italic, one per script
// subset, as the service cuts its web fonts.
//
// Text form, UTF-8, one family a line: the family name, then for each file a tab and
// "subset=address" (an upright file) or "italic:subset=address". Fields that do not follow it, and
// addresses that do not start with "/", are skipped.
class VariableFileManifest {
public:
    static VariableFileManifest parse(QByteArray utf8);
    // The manifest compiled into the program (assets/variablefiles.txt); empty when it is missing.
    static const VariableFileManifest &shipped();

    bool contains(const QString &family) const { return m_lines.contains(family); }
    // A family's upright or italic files, in the manifest's order; empty for a family it does not
    // list or that has no such files.
    QList<VariableFontFile> files(const QString &family, bool italic) const;
    bool hasItalics(const QString &family) const { return !files(family, true).isEmpty(); }

private:
    // The text is kept as it came, and a family's files are read from its line when asked for.
    QByteArray m_text;
    QHash<QString, ManifestLine> m_lines;
};

// The files of `files` that a text needs, by the Unicode ranges of their subsets (`ranges`): those
// holding at least one of its `characters`, the file without a range always, most characters first.
// A character no subset holds needs none.
QList<VariableFontFile> filesForText(const QList<VariableFontFile> &files, const QList<char32_t> &characters,
                                     const ScriptRanges &ranges);
