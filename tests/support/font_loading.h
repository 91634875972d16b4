// SPDX-FileCopyrightText: 2026 The Letterwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fonts/web_font_loader.h"

// Asks the loader for a style and waits until it has it or gave up on it (at most 20 seconds);
// the font as it resolves then.
ResolvedFont loadStyle(WebFontLoader &loader, const QString &family, int weight = 400, bool italic = false);
