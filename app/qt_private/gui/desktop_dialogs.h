// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the desktop shows file and folder choosers of its own (those of its platform theme, or
// its portal's), which Qt Quick's dialogs then show in place of their own.
//
// The platform theme is reached through Qt GUI's private application class, whose layout belongs
// to one Qt version: built against another version, or run with another one, it answers no, and
// the program shows its own chooser.
namespace DesktopDialogs {

bool offersFileChoosers();
// Whether offersFileChoosers() asks the desktop on this Qt.
bool asksTheDesktop();

} // namespace DesktopDialogs
