// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/downloaded_font_check.h"
#include "static_instance.h"

// A font the program made goes through the checks of every downloaded file before anything draws
// with it (checkFont(): the checksums and "head", the sanitizer, the glyphs as the scene graph
// draws them). Returns the font as the sanitizer wrote it, or why it is refused. Blocks while the
// sanitizer and the glyph checks run: call it on a worker thread.
StaticInstance checkMadeFont(const StaticInstance &made, const FontChecks &checks, qint64 maximumBytes);
