// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Adds font files to Qt's list of application fonts and takes them out again, one file at a time,
// without Qt forgetting every other font it knows.
//
// Qt's own calls (QFontDatabase::addApplicationFont and removeApplicationFont, Qt 6.4) empty the
// whole font database each time: every font engine in use is dropped and made again at its next
// use, each with a fontconfig match, and at the next question about fonts Qt lists the system's
// fonts and parses every application font file again. With a screenful of new fonts a page, that
// was most of what browsing cost. For the Qt it was written against, this adapter changes only the
// entries of the one file: Qt's list of application fonts, its family table and fontconfig's set of
// application fonts. Other fonts keep their engines; a removed file's engines leave Qt's font cache
// (that of the GUI thread) with it, and its face closes as the last text drawn in it lets go.
//
// It reaches into Qt's private font database, whose layout belongs to one Qt version: built
// against another version, or run with another one, it makes Qt's public calls instead.
//
// Call it on the GUI thread only. Each family must come from one file only (the registry names
// each file's family after its address), since removing a file removes its families.
namespace ApplicationFontList {

// Whether add() and remove() keep the rest of Qt's font database; otherwise they are Qt's public
// calls, which rebuild it.
bool keepsTheRest();

// Adds a font file; returns Qt's id for it, or -1 when Qt does not take it for a font.
int add(const QString &file);
// Takes a file added by add() out of Qt's lists; its faces close as their last engine goes.
void remove(int id);

} // namespace ApplicationFontList
