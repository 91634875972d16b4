// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the font engines of application fonts (the previews' files and the program's own fonts)
// with the rendering settings fontconfig gives their own file, without a match over every font
// installed on the system.
//
// For each new engine (a family at a pixel size), Qt 6.4 asks fontconfig how to draw it: hinting,
// antialiasing, subpixel order, LCD filter. It asks with FcFontMatch, which scores every installed
// font to find the file it was already given, so each preview cost more the more fonts the user
// has (a third of a page's work with 2,600 fonts). For a file with a single face in fontconfig's
// set of application fonts, that match always ends on the file's own face, and fontconfig's
// answer is that face with the configuration's rules applied (FcFontRenderPrepare): this makes the
// same answer from the face directly, and reads it as Qt does, with the desktop's X resources
// where Qt reads them. The system's fonts, and files of several faces, get Qt's own engines.
//
// It reaches into Qt's private font database, whose layout belongs to one Qt version: built
// against another version, or run with another one, Qt makes every engine itself.
namespace ApplicationFontEngines {

// Gives Qt's platform font database this way of making engines. Call it once the application
// object exists, on the GUI thread; later calls change nothing.
void install();

// Whether install() took effect: engines of application fonts are made without a match over the
// system's fonts.
bool installed();

} // namespace ApplicationFontEngines
