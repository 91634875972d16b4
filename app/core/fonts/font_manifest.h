// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "font_style.h"
#include "manifest_lines.h"

// The font files of every catalogue family: for each family, each offered style with the address
// of its file relative to the file server ("/s/abeezee/v23/....ttf").
//
// Text form, UTF-8, one family a line: the family name, then for each style a tab and
// "styleKey=address". Lines that do not follow it and styles with an unknown key or an address
// that does not start with "/" are skipped.
class FontManifest {
public:
    struct File {
        FontStyle style;
        QString address;
    };

    static FontManifest parse(QByteArray utf8);
    // The manifest compiled into the program; empty when it is missing.
    static FontManifest shipped();

    bool contains(const QString &family) const { return m_lines.contains(family); }
    // The files of a family, empty for a family the manifest does not list.
    QList<File> files(const QString &family) const;
    qsizetype familyCount() const { return m_lines.size(); }
    // Every family, sorted.
    QStringList families() const;

private:
    // The text is kept as it came, and each family's files are read from their line when asked
    // for: the files of all families at once, as strings, would take several times its size.
    QByteArray m_text;
    QHash<QString, ManifestLine> m_lines;
};
