// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A stand-in for the fonts a user has installed: a folder of `count` font files laid out from a
// pool, each a copy of a pool file under a family of its own ("Installed 00001", ...), and a
// fontconfig configuration that lists that folder as the only installed fonts, with the system's
// own rules (/etc/fonts/conf.d) for how fonts are drawn. Measured processes given
// FONTCONFIG_FILE=configurationFile() then see exactly those fonts (and no other installed ones).
//
// The folder is laid out once under the system's temporary folder and kept for later runs (a
// 10,000-file one takes about 1.3 GB and a minute to lay out and list); fontconfig's cache of it
// is made at once, so that no measured run pays for it.
class InstalledFonts {
public:
    // Pool files larger than this are left out, to keep large folders small.
    static constexpr qint64 largestPoolFileBytes = 256 * 1024;

    // Lays out (or finds) the folder; stops the program with a message when it cannot.
    InstalledFonts(int count, const QStringList &poolFolders);

    QString configurationFile() const { return m_configuration; }
    QString folder() const { return m_folder; }

    // Gives the processes this one starts from now on these fonts as the installed ones
    // (FONTCONFIG_FILE), and says so on standard output.
    void giveToChildProcesses() const;

private:
    int m_count;
    QString m_folder;
    QString m_configuration;
};
